/*
 * Filters each line by level, then hands it to stderr, the open file and the sinks, in that order.
 * LogRecorder attaches itself as such a sink and keeps the text without its level for later
 * searches.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

struct Log::FileOut {
  std::ofstream stream;
};

Log::Log() = default;
// Defined here, where FileOut is complete, because unique_ptr needs the full type to delete it.
Log::~Log() = default;

std::string_view Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view line) {
  if (level < minimum_) return;
  if (toStderr_) {
    std::cerr << '[' << levelName(level) << "] " << line << '\n';
  }
  if (file_) {
    file_->stream << '[' << levelName(level) << "] " << line << '\n';
    // Flushing per line keeps a later crash from losing text still in the stream's buffer.
    file_->stream.flush();
  }
  for (auto& sink : sinks_) sink(level, line);
}

bool Log::openFile(const std::string& path) {
  auto out = std::make_unique<FileOut>();
  out->stream.open(path, std::ios::app);
  if (!out->stream) {
    error("cannot open the log file '" + path + "'; logging to stderr only");
    return false;
  }
  file_ = std::move(out);
  return true;
}

LogRecorder::LogRecorder(Log& log) {
  // The sink holds this recorder's address, so the recorder must stay in place while the log can
  // still write.
  log.addSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

bool LogRecorder::contains(std::string_view text) const {
  for (const auto& line : lines_) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogRecorder::count(std::string_view exactLine) const {
  int n = 0;
  for (const auto& line : lines_) n += line == exactLine ? 1 : 0;
  return n;
}

}  // namespace engine
