/*
 * Filters each line by one process-wide minimum level, then hands it to the installed sink or,
 * when there is none, prints it to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogLevel& MinLevel() {
  static LogLevel level = LogLevel::INFO;
  return level;
}

// An empty std::function tests false, which is how Write knows to use stderr.
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::DEBUG:
      return "debug";
    case LogLevel::INFO:
      return "info";
    case LogLevel::WARNING:
      return "warning";
    case LogLevel::ERROR:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view line) {
  if (level < MinLevel()) return;
  if (CurrentSink()) {
    CurrentSink()(level, line);
    return;
  }
  // The view need not end in a zero byte, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetMinimumLevel(LogLevel level) { MinLevel() = level; }
LogLevel Log::MinimumLevel() { return MinLevel(); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

}  // namespace engine
