#include <array>

#include "dsp.h"
#include "sounds.h"

namespace soundgen::sounds {

using dsp::Partial;

std::vector<float> bell() {
  constexpr double kLength = 1.9;
  constexpr double kPitch = 1318.5;  // E6: bright enough to cut through the music
  // Two sines three hertz apart beat slowly against each other; that shimmer is what makes it a
  // bell and not a beep. The inharmonic upper partials die early, as on a real counter bell.
  constexpr std::array kBody{Partial{1.0, 1.0, 0.32}, Partial{1.0023, 0.8, 0.36}, Partial{2.76, 0.22, 0.07},
                             Partial{5.40, 0.07, 0.025}};
  std::vector<float> out = dsp::strike(kPitch, kBody, kLength);
  dsp::mix_in(out, 0.0, dsp::noise_burst(11, 3800.0, 1.5, 0.05, 0.006), 0.35);
  // The game may ring it again right away, so it must be silent before it ends.
  dsp::taper_tail(out, 0.4);
  return out;
}

std::vector<float> notification() {
  constexpr std::array kChime{Partial{1.0, 1.0, 0.16}, Partial{2.0, 0.25, 0.05}, Partial{2.76, 0.12, 0.03}};
  std::vector<float> out(dsp::sample_count(0.55));
  // A rising fifth, A5 then E6: reads as "someone is here", not as a warning.
  dsp::mix_in(out, 0.0, dsp::strike(880.0, kChime, 0.55), 0.8);
  dsp::mix_in(out, 0.13, dsp::strike(1318.5, kChime, 0.42), 1.0);
  dsp::taper_tail(out, 0.12);
  return out;
}

std::vector<float> coins() {
  struct Ping {
    double at;
    double pitch;
    double level;
  };
  // Irregular spacing and pitches, so it sounds like a handful of coins rather than a rhythm.
  constexpr std::array kPings{Ping{0.00, 3100.0, 1.0}, Ping{0.05, 3720.0, 0.8}, Ping{0.11, 2870.0, 0.9},
                              Ping{0.17, 4230.0, 0.6}, Ping{0.26, 3380.0, 0.5}};
  constexpr std::array kMetal{Partial{1.0, 1.0, 0.09}, Partial{1.48, 0.6, 0.05}, Partial{2.15, 0.35, 0.03}};
  std::vector<float> out(dsp::sample_count(0.55));
  std::uint32_t seed = 21;
  for (const Ping& ping : kPings) {
    dsp::mix_in(out, ping.at, dsp::strike(ping.pitch, kMetal, 0.3, 0.001), ping.level);
    dsp::mix_in(out, ping.at, dsp::noise_burst(seed++, 6000.0, 2.0, 0.02, 0.003), 0.3 * ping.level);
  }
  dsp::taper_tail(out, 0.1);
  return out;
}

}  // namespace soundgen::sounds
