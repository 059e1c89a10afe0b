#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

// Runs the game binary as a separate process with a shell-quoted argument string and collects
// what it printed, so tests see exactly what a player or a CI job sees.
struct GameRun {
  int exitCode = -1;
  std::string out;  // stdout and stderr together
};

// The same for a copy of the game binary elsewhere (relocation tests).
inline GameRun runProgram(const std::string& binary, const std::string& arguments,
                          const std::string& input = "") {
  std::string command = "'" + binary + "' " + arguments + " 2>&1";
  std::string inputFile;
  if (!input.empty()) {
    char name[] = "/tmp/icecream-input-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) {
      FILE* f = fdopen(fd, "w");
      std::fputs(input.c_str(), f);
      std::fclose(f);
      inputFile = name;
      command += " < " + inputFile;
    }
  }
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (!inputFile.empty()) std::filesystem::remove(inputFile);
  return run;
}

inline GameRun runGame(const std::string& arguments, const std::string& input = "") {
  return runProgram(ICECREAM_BINARY, arguments, input);
}
