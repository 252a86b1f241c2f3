#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { DEBUG = 0, INFO = 1, WARNING = 2, ERROR = 3 };

// The one diagnostic log. Lines go to stderr unless a sink is installed (tests capture them).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view line);
  static void Debug(std::string_view line) { Write(LogLevel::DEBUG, line); }
  static void Info(std::string_view line) { Write(LogLevel::INFO, line); }
  static void Warning(std::string_view line) { Write(LogLevel::WARNING, line); }
  static void Error(std::string_view line) { Write(LogLevel::ERROR, line); }

  // Lines below this level are dropped (default INFO; DEBUG with --verbose).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  // Replaces the sink; returns the previous one so a scope can restore it.
  static Sink SetSink(Sink sink);
  static const char* LevelName(LogLevel level);
};

// Builds a text from pieces without std::format (the web toolchain's library lacks it).
template <class... Parts>
std::string Concat(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace engine
