#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The debug log. The game writes at Info; the engine reports bad input (broken settings file,
// missing asset, bad script line) at Warning or Error. Lines go to stderr (unless silenced) and
// optionally to a file; tests attach a sink to read what was written.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  Log();
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void write(LogLevel level, std::string_view line);
  void debug(std::string_view line) { write(LogLevel::Debug, line); }
  void info(std::string_view line) { write(LogLevel::Info, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }

  // Lines below this level are dropped everywhere (sinks included).
  void setMinimumLevel(LogLevel level) { minimum_ = level; }
  void setStderrEnabled(bool enabled) { toStderr_ = enabled; }
  // Appends every line to this file; returns false (and logs why) when it cannot be opened.
  bool openFile(const std::string& path);
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  static std::string_view levelName(LogLevel level);

 private:
  struct FileOut;
  LogLevel minimum_ = LogLevel::Info;
  bool toStderr_ = true;
  std::unique_ptr<FileOut> file_;
  std::vector<Sink> sinks_;
};

// Collects log lines in memory; handy in tests.
class LogRecorder {
 public:
  explicit LogRecorder(Log& log);
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  int count(std::string_view exactLine) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace engine
