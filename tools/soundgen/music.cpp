#include <array>
#include <cmath>

#include "dsp.h"
#include "music_score.h"
#include "sounds.h"

namespace soundgen::sounds {
namespace {

using dsp::mix_in_wrapped;
using dsp::Partial;

static_assert((kSampleRate * 60) % (kMusicBeatsPerMinute * 4) == 0, "a sixteenth must be whole samples");
constexpr std::size_t kSixteenth = kSampleRate * 60 / kMusicBeatsPerMinute / 4;
constexpr std::size_t kEighth = 2 * kSixteenth;
constexpr std::size_t kBeat = 4 * kSixteenth;
constexpr std::size_t kBar = kBeat * kMusicBeatsPerBar;
constexpr std::size_t kLoopLength = kBar * kMusicBars;
static_assert(score::total_beats() == kMusicBars * kMusicBeatsPerBar, "chords must fill the loop");
static_assert(score::total_eighths() == kMusicBars * kMusicBeatsPerBar * 2, "the tune must fill the loop");

constexpr double seconds_of(std::size_t samples) {
  return static_cast<double>(samples) / kSampleRate;
}

// Ends a ringing sound `seconds` in, with a short fade instead of a cut.
std::vector<float> release_after(std::vector<float> sound, double seconds, double release) {
  sound.resize(std::min(sound.size(), dsp::sample_count(seconds + release)));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= static_cast<float>(dsp::smooth_step((seconds + release - dsp::time_of(i)) / release));
  }
  return sound;
}

std::vector<float> melody_note(int pitch, double seconds) {
  // A round, hollow whistle: mostly the fundamental with a touch of the third harmonic.
  constexpr std::array kHarmonics{1.0, 0.12, 0.18, 0.04};
  const double frequency = dsp::note_frequency(pitch);
  constexpr double kRelease = 0.07;
  return dsp::voice(
      seconds + kRelease, kHarmonics, [&](double t) { return frequency * dsp::vibrato(t, 5.5, 0.004, 0.2); },
      [&](double t) { return dsp::gate(t, 0.015, seconds + kRelease, kRelease + 0.03); });
}

std::vector<float> pluck(int pitch) {
  constexpr std::array kString{Partial{1.0, 1.0, 0.12}, Partial{2.0, 0.45, 0.06}, Partial{3.0, 0.2, 0.035},
                               Partial{4.0, 0.1, 0.02}};
  return release_after(dsp::strike(dsp::note_frequency(pitch), kString, 0.4), 0.3, 0.1);
}

std::vector<float> bass_note(int pitch, double seconds) {
  // Upper harmonics so the bass line still reads on small speakers that cannot play its root.
  constexpr std::array kUpright{Partial{1.0, 1.0, 0.4}, Partial{2.0, 0.4, 0.2}, Partial{3.0, 0.2, 0.1}};
  return release_after(dsp::strike(dsp::note_frequency(pitch), kUpright, seconds + 0.05, 0.005), seconds,
                       0.05);
}

std::vector<float> pad_tone(int pitch, double seconds, double detune_cents) {
  constexpr std::array kWarm{Partial{1.0, 1.0, 4.0}, Partial{2.0, 0.25, 2.0}, Partial{3.0, 0.08, 1.0}};
  const double frequency = dsp::note_frequency(pitch) * std::pow(2.0, detune_cents / 1200.0);
  return release_after(dsp::strike(frequency, kWarm, seconds + 0.4, 0.25), seconds, 0.4);
}

std::vector<float> render_melody() {
  std::vector<float> melody(kLoopLength);
  std::size_t at = 0;
  for (const score::MelodyNote& note : score::kMelody) {
    const std::size_t length = kEighth * static_cast<std::size_t>(note.eighths);
    // Slightly detached notes, so repeated pitches are heard as two.
    if (note.pitch != score::kRest)
      dsp::mix_in_wrapped(melody, at, melody_note(note.pitch, 0.85 * seconds_of(length)), 1.0);
    at += length;
  }
  return melody;
}

void add_melody_with_echo(std::vector<float>& mix) {
  const std::vector<float> melody = render_melody();
  constexpr std::size_t kEchoDelay = 3 * kSixteenth;  // a dotted eighth keeps the echo on the beat grid
  for (std::size_t i = 0; i < kLoopLength; ++i) {
    mix[i] += 0.35f * melody[i] + 0.08f * melody[(i + kLoopLength - kEchoDelay) % kLoopLength];
  }
}

void add_chord(std::vector<float>& mix, std::size_t at, const score::Chord& chord) {
  const auto beats = static_cast<std::size_t>(chord.beats);
  for (const int tone : chord.tones) {
    if (tone == 0) continue;
    // Plucks on the off-beats give the tune its bounce; a quiet pad holds the harmony together.
    for (std::size_t beat = 0; beat < beats; ++beat) {
      mix_in_wrapped(mix, at + beat * kBeat + kEighth, pluck(tone), 0.1);
    }
    const double held = seconds_of(beats * kBeat);
    mix_in_wrapped(mix, at, pad_tone(tone, held, -4.0), 0.025);
    mix_in_wrapped(mix, at, pad_tone(tone, held, +4.0), 0.025);
  }
  // Root, fifth, octave, fifth: a walking bounce under the off-beat plucks.
  constexpr std::array kBassSteps{0, 7, 12, 7};
  for (std::size_t beat = 0; beat < beats; ++beat) {
    mix_in_wrapped(mix, at + beat * kBeat,
                   bass_note(chord.bass + kBassSteps[beat % 4], 0.8 * seconds_of(kBeat)), 0.4);
  }
}

void add_harmony(std::vector<float>& mix) {
  std::size_t at = 0;
  for (const score::Chord& chord : score::kChords) {
    add_chord(mix, at, chord);
    at += kBeat * static_cast<std::size_t>(chord.beats);
  }
}

void add_drums(std::vector<float>& mix) {
  const std::vector<float> kick = release_after(dsp::chirp(130.0, 50.0, 0.08, 0.3, 0.09), 0.2, 0.1);
  const std::vector<float> snap = release_after(dsp::noise_burst(121, 1800.0, 1.2, 0.15, 0.035), 0.1, 0.05);
  for (std::size_t bar = 0; bar < kMusicBars; ++bar) {
    for (std::size_t beat = 0; beat < kMusicBeatsPerBar; ++beat) {
      const std::size_t at = bar * kBar + beat * kBeat;
      if (beat % 2 == 0) mix_in_wrapped(mix, at, kick, 0.35);
      if (beat % 2 == 1) mix_in_wrapped(mix, at, snap, 0.12);
      // A shaker on every eighth, leaning on the off-beat like the plucks.
      const auto seed = static_cast<std::uint32_t>(200 + bar * 8 + beat * 2);
      mix_in_wrapped(mix, at, dsp::noise_burst(seed, 7000.0, 1.0, 0.06, 0.012), 0.03);
      mix_in_wrapped(mix, at + kEighth, dsp::noise_burst(seed + 1, 7000.0, 1.0, 0.06, 0.015), 0.05);
    }
  }
}

}  // namespace

std::vector<float> music_loop() {
  // Every part is mixed with wrap-around, so whatever rings past the last bar sounds at the
  // start: the loop has no seam to hear.
  std::vector<float> mix(kLoopLength);
  add_melody_with_echo(mix);
  add_harmony(mix);
  add_drums(mix);
  return mix;
}

}  // namespace soundgen::sounds
