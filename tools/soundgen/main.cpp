// soundgen OUTPUT_FOLDER: renders every sound of the game into OUTPUT_FOLDER as NAME.wav.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "synth.h"

namespace {

// Goes through the catalog in order and returns false if at least one sound failed, even though
// the others were written.
bool render_into(const std::filesystem::path& folder) {
  bool all_written = true;
  for (const soundgen::SoundInfo& sound : soundgen::sound_catalog()) {
    const std::filesystem::path file = folder / (std::string(sound.name) + ".wav");
    // One failing sound must not keep the others from being written.
    try {
      // Rendering and writing share one try block, so a failure in either is reported under the
      // sound's name.
      soundgen::write_wav(file, soundgen::synthesize(sound.name));
    } catch (const std::exception& error) {
      std::cerr << "soundgen: " << sound.name << ": " << error.what() << '\n';
      all_written = false;
    }
  }
  return all_written;
}

}  // namespace

// Exits with 2 for wrong usage, 1 if the folder or a sound failed, and 0 only when every sound was
// written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: soundgen OUTPUT_FOLDER\n"
                 "Renders every sound of the game into OUTPUT_FOLDER as 16-bit mono WAV files.\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Tests the error code, not the return value, which is also false when the folder already
  // exists.
  if (error) {
    std::cerr << "soundgen: cannot create " << folder.string() << ": " << error.message() << '\n';
    return 1;
  }
  if (!render_into(folder)) return 1;
  std::cout << "soundgen: wrote " << soundgen::sound_catalog().size() << " sounds to " << folder.string()
            << '\n';
  return 0;
}
