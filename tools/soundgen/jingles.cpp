#include <array>
#include <cmath>
#include <span>

#include "dsp.h"
#include "sounds.h"

namespace soundgen::sounds {
using dsp::glide;
using dsp::Partial;
using dsp::vibrato;
using dsp::voice;

std::vector<float> good_job() {
  constexpr std::array kMallet{Partial{1.0, 1.0, 0.25}, Partial{2.0, 0.35, 0.1}, Partial{3.0, 0.12, 0.05}};
  constexpr std::array kRinging{Partial{1.0, 1.0, 0.55}, Partial{2.0, 0.3, 0.2}, Partial{3.0, 0.1, 0.08}};
  constexpr std::array kArpeggio{72, 76, 79, 84};  // C5 E5 G5 C6: up the C major chord
  constexpr std::array kFinalChord{72, 76, 79, 84, 88};
  constexpr double kLength = 1.8;
  constexpr double kNoteGap = 0.11;
  constexpr double kChordAt = 0.5;
  std::vector<float> out(dsp::sample_count(kLength));
  for (std::size_t n = 0; n < kArpeggio.size(); ++n) {
    dsp::mix_in(out, kNoteGap * static_cast<double>(n),
                dsp::strike(dsp::note_frequency(kArpeggio[n]), kMallet, 0.6), 0.8);
  }
  for (const int note : kFinalChord) {
    dsp::mix_in(out, kChordAt, dsp::strike(dsp::note_frequency(note), kRinging, kLength - kChordAt), 0.4);
  }
  dsp::mix_in(out, kChordAt, dsp::strike(dsp::note_frequency(60), kRinging, kLength - kChordAt), 0.4);
  dsp::taper_tail(out, 0.35);
  return out;
}

std::vector<float> try_again() {
  // G4 down to E4, a minor third. One voice gliding between the notes and sagging a little at the
  // end sounds like a kind "aww", not a buzzer.
  const double high = dsp::note_frequency(67);
  const double low = dsp::note_frequency(64);
  constexpr double kSecondNoteAt = 0.42;
  constexpr double kLength = 1.2;
  constexpr std::array kHarmonics{1.0, 0.2, 0.08};
  const auto pitch_at = [&](double t) {
    const double note = glide(t, kSecondNoteAt - 0.02, 0.04, high, low);
    const double sag = glide(t, 0.8, 0.4, 1.0, std::pow(2.0, -25.0 / 1200.0));
    const double since_note = t < kSecondNoteAt ? t : t - kSecondNoteAt;
    return note * sag * vibrato(since_note, 5.0, 0.0035, 0.15);
  };
  const auto level_at = [&](double t) {
    const double first = dsp::gate(t, 0.03, kSecondNoteAt, 0.06);
    const double second = dsp::gate(t - kSecondNoteAt, 0.03, kLength - kSecondNoteAt, 0.45);
    return first + second * std::exp(-(t - kSecondNoteAt) / 1.2);
  };
  return voice(kLength, kHarmonics, pitch_at, level_at);
}

std::vector<float> nope() {
  // Two quick low notes with a fast wobble: "uh-uh". Odd harmonics give the low notes enough
  // edge to be heard on a phone speaker.
  const double first = dsp::note_frequency(57);
  const double second = dsp::note_frequency(53);
  constexpr double kSecondNoteAt = 0.12;
  constexpr std::array kHarmonics{1.0, 0.0, 0.33, 0.0, 0.15, 0.0, 0.07};
  const auto pitch_at = [&](double t) {
    return (t < kSecondNoteAt ? first : second) * vibrato(t, 16.0, 0.025, 0.0);
  };
  const auto level_at = [&](double t) {
    return dsp::gate(t, 0.006, 0.1, 0.025) + dsp::gate(t - kSecondNoteAt, 0.006, 0.12, 0.04);
  };
  return voice(0.25, kHarmonics, pitch_at, level_at);
}

std::vector<float> huff() {
  // A customer who gives up: a low "hmph" that slides down a fifth and trails off, softer and
  // rounder than the "uh-uh" of a wrong tap so that the two are told apart.
  const double start = dsp::note_frequency(52);
  const double end = dsp::note_frequency(45);
  constexpr double kLength = 0.55;
  constexpr std::array kHarmonics{1.0, 0.45, 0.25, 0.1};
  const auto pitch_at = [&](double t) {
    return glide(t, 0.05, 0.4, start, end) * vibrato(t, 7.0, 0.012, 0.1);
  };
  const auto level_at = [&](double t) { return dsp::gate(t, 0.02, 0.2, 0.3); };
  return voice(kLength, kHarmonics, pitch_at, level_at);
}

}  // namespace soundgen::sounds
