#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing_support {

// Captures every log line with its level (debug included) for the life of the scope.
class LeveledLogCapture {
 public:
  LeveledLogCapture() : previousLevel_(Log::MinimumLevel()) {
    Log::SetMinimumLevel(LogLevel::DEBUG);
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      lines.emplace_back(level, std::string(line));
    });
  }
  ~LeveledLogCapture() {
    Log::SetSink(std::move(previousSink_));
    Log::SetMinimumLevel(previousLevel_);
  }
  LeveledLogCapture(const LeveledLogCapture&) = delete;
  LeveledLogCapture& operator=(const LeveledLogCapture&) = delete;

  std::vector<std::pair<LogLevel, std::string>> lines;

 private:
  LogLevel previousLevel_;
  Log::Sink previousSink_;
};

}  // namespace engine::testing_support
