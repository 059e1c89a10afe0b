#pragma once

// The raw renderers behind synthesize(): each returns its sound before levelling and fading.

#include <vector>

namespace soundgen::sounds {

// chimes.cpp: struck metal
std::vector<float> bell();
std::vector<float> notification();
std::vector<float> coins();

// jingles.cpp: little tunes that tell the player how it went
std::vector<float> good_job();
std::vector<float> try_again();
std::vector<float> nope();
std::vector<float> huff();

// voice.cpp
std::vector<float> greet();

// textures.cpp: noise-based sounds
std::vector<float> grinder();
std::vector<float> pour();
std::vector<float> wipe();
std::vector<float> footsteps();

// taps.cpp: short percussive answers to taps and events
std::vector<float> click();
std::vector<float> pop();
std::vector<float> drop();
std::vector<float> tick_warning();
std::vector<float> tick_tock();

// music.cpp
std::vector<float> music_loop();

}  // namespace soundgen::sounds
