#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// What a bounded read of an outside file found. Files the game reads (settings, scripts, pictures,
// sounds, fonts, language tables) come from folders a player or another program can change, so a
// read must neither wait on a pipe nor fill memory from a device or a runaway file.
enum class FileReadResult {
  Read,        // the whole file, within the cap
  Missing,     // nothing under that name
  NotRegular,  // a pipe, device, socket or folder (a link is followed to what it names)
  TooLarge,    // larger than the cap; only the first `maxBytes` bytes were read
  Failed,      // there, but the system refused to open or read it
};

struct FileRead {
  FileReadResult result = FileReadResult::Failed;
  std::string problem;  // a sentence naming the file and what was wrong; empty when Read

  bool ok() const { return result == FileReadResult::Read; }
};

// Reads a regular file into `out` (replacing its contents), at most `maxBytes` bytes. A longer file
// gives TooLarge with its first `maxBytes` bytes in `out`, so a caller may still use its start.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::string& out);
FileRead readRegularFile(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& out);

// "3 MiB", "1.5 KiB", "120 bytes": sizes in messages.
std::string describeSize(std::size_t bytes);

}  // namespace engine
