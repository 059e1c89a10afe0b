#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

// The game binary as a child process that the test can kill at a moment of its choosing, which
// popen (tests/support/run_game.h) cannot: it hides the process id.
namespace crash_test {

struct ChildEnd {
  bool killed = false;  // false: it ended by itself before the kill was due
  int exitCode = -1;    // when it ended by itself
  bool started = false;
};

// Starts ICECREAM_BINARY with these arguments, its stdout and stderr going to outputFile, and
// sends it SIGKILL as soon as `killDue` says so (asked every few tens of microseconds) unless it has
// ended by then.
inline ChildEnd runAndKillWhen(const std::vector<std::string>& arguments, const std::string& outputFile,
                               const std::function<bool()>& killDue) {
  std::vector<std::string> argv{ICECREAM_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  ChildEnd end;
  const pid_t child = fork();
  if (child < 0) return end;
  if (child == 0) {
    int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0) dup2(nothing, STDIN_FILENO);
    execv(pointers[0], pointers.data());
    _exit(127);
  }
  end.started = true;
  int status = 0;
  // Polling rather than one sleep: a child that ends early is noticed at once.
  while (!killDue()) {
    if (waitpid(child, &status, WNOHANG) == child) {
      end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(20));
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!end.killed) end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return end;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace crash_test
