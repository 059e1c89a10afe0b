#pragma once

// The background tune: sixteen bars in C major. Bars 1-8 state the tune and come home to C,
// bars 9-16 climb to the high point and turn around on G7, which leads back into bar 1.

#include <array>

namespace soundgen::score {

struct Chord {
  int bass;                  // MIDI note of the root in the bass register
  std::array<int, 4> tones;  // close voicing around middle C; 0 = unused
  int beats;
};

inline constexpr Chord kC{48, {60, 64, 67, 0}, 4};
inline constexpr Chord kAm{45, {60, 64, 69, 0}, 4};
inline constexpr Chord kF{41, {60, 65, 69, 0}, 4};
inline constexpr Chord kG{43, {59, 62, 67, 0}, 4};
inline constexpr Chord kEm{40, {59, 64, 67, 0}, 4};
inline constexpr Chord kDm{50, {62, 65, 69, 0}, 4};
inline constexpr Chord kG7{43, {59, 62, 65, 67}, 4};

constexpr Chord for_beats(Chord chord, int beats) {
  chord.beats = beats;
  return chord;
}

inline constexpr std::array kChords{
    kC,
    kAm,
    kF,
    kG,  //
    kC,
    kAm,
    for_beats(kF, 2),
    for_beats(kG, 2),
    kC,  //
    kF,
    kG,
    kEm,
    kAm,  //
    kDm,
    kG,
    kC,
    kG7,
};

struct MelodyNote {
  int pitch;  // MIDI note; kRest for silence
  int eighths;
};
inline constexpr int kRest = -1;

inline constexpr auto kMelody = std::to_array<MelodyNote>({
    // 1 C           2 Am          3 F
    {76, 2},
    {79, 1},
    {76, 1},
    {72, 2},
    {74, 2},  //
    {72, 3},
    {69, 1},
    {72, 2},
    {76, 2},  //
    {77, 2},
    {76, 1},
    {74, 1},
    {72, 2},
    {69, 2},  //
    // 4 G           5 C           6 Am
    {71, 2},
    {74, 2},
    {67, 4},  //
    {76, 2},
    {79, 1},
    {76, 1},
    {72, 2},
    {74, 2},  //
    {76, 2},
    {81, 2},
    {79, 2},
    {76, 2},  //
    // 7 F G         8 C           9 F
    {77, 2},
    {81, 2},
    {79, 2},
    {74, 2},  //
    {72, 6},
    {kRest, 2},  //
    {81, 3},
    {79, 1},
    {77, 2},
    {72, 2},  //
    // 10 G          11 Em         12 Am
    {74, 2},
    {79, 2},
    {77, 2},
    {74, 2},  //
    {76, 3},
    {79, 1},
    {83, 2},
    {79, 2},  //
    {81, 4},
    {76, 2},
    {72, 2},  //
    // 13 Dm         14 G          15 C          16 G7
    {74, 2},
    {77, 1},
    {81, 1},
    {77, 2},
    {74, 2},  //
    {71, 2},
    {74, 1},
    {79, 1},
    {77, 2},
    {74, 2},  //
    {84, 4},
    {79, 2},
    {76, 2},  //
    {77, 2},
    {74, 2},
    {71, 2},
    {74, 2},
});

constexpr int total_beats() {
  int beats = 0;
  for (const Chord& chord : kChords) beats += chord.beats;
  return beats;
}

constexpr int total_eighths() {
  int eighths = 0;
  for (const MelodyNote& note : kMelody) eighths += note.eighths;
  return eighths;
}

}  // namespace soundgen::score
