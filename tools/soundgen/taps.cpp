#include <array>
#include <cmath>

#include "dsp.h"
#include "sounds.h"

namespace soundgen::sounds {
namespace {

using dsp::chirp;
using dsp::Partial;

// A clock tick: a tiny bright strike on a small wooden body.
std::vector<float> tick(double pitch, double body_hz, std::uint32_t seed) {
  const std::array kSpring{Partial{1.0, 1.0, 0.006}, Partial{1.7, 0.5, 0.003}};
  const std::array kBody{Partial{1.0, 0.6, 0.012}};
  std::vector<float> out = dsp::strike(pitch, kSpring, 0.08);
  dsp::mix_in(out, 0.0, dsp::strike(body_hz, kBody, 0.08), 1.0);
  dsp::mix_in(out, 0.0, dsp::noise_burst(seed, 5000.0, 1.5, 0.02, 0.002), 0.4);
  dsp::taper_tail(out, 0.02);
  return out;
}

}  // namespace

std::vector<float> click() {
  constexpr std::array kKey{Partial{1.0, 1.0, 0.009}, Partial{2.6, 0.35, 0.004}};
  std::vector<float> out = dsp::strike(1500.0, kKey, 0.06, 0.001);
  dsp::mix_in(out, 0.0, dsp::noise_burst(81, 4000.0, 1.2, 0.02, 0.002), 0.3);
  return out;
}

std::vector<float> pop() {
  // An upward slide is what makes a pop sound bright and happy rather than like a drop.
  std::vector<float> out = chirp(500.0, 1500.0, 0.05, 0.15, 0.035);
  dsp::mix_in(out, 0.0, chirp(1000.0, 3000.0, 0.05, 0.15, 0.02), 0.3);
  dsp::mix_in(out, 0.0, dsp::noise_burst(91, 3000.0, 1.0, 0.02, 0.003), 0.25);
  return out;
}

std::vector<float> drop() {
  // A "plop" rises in pitch as the surface closes over the piece; the thump is it landing.
  const std::array kThump{Partial{1.0, 1.0, 0.025}};
  std::vector<float> out = chirp(180.0, 520.0, 0.06, 0.2, 0.04);
  dsp::mix_in(out, 0.0, dsp::strike(120.0, kThump, 0.2), 0.5);
  return out;
}

std::vector<float> tick_warning() {
  // Higher and harder than the clock's tick, so it reads as "hurry" over the music.
  const std::array kSharp{Partial{1.0, 1.0, 0.012}, Partial{1.58, 0.6, 0.006}};
  const std::array kBody{Partial{1.0, 0.5, 0.015}};
  std::vector<float> out = dsp::strike(2600.0, kSharp, 0.1, 0.001);
  dsp::mix_in(out, 0.0, dsp::strike(900.0, kBody, 0.1), 1.0);
  dsp::mix_in(out, 0.0, dsp::noise_burst(101, 6000.0, 1.5, 0.02, 0.003), 0.4);
  return out;
}

std::vector<float> tick_tock() {
  // Both sounds sit well inside the second and die out before it ends, so the loop joins in
  // silence.
  std::vector<float> out(dsp::sample_count(1.0));
  dsp::mix_in(out, 0.03, tick(2000.0, 800.0, 111), 1.0);
  dsp::mix_in(out, 0.53, tick(1500.0, 600.0, 112), 0.9);
  return out;
}

}  // namespace soundgen::sounds
