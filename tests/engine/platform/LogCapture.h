#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing_support {

// Collects warnings and errors for the life of the scope, then restores the previous log setup.
class LogCapture {
 public:
  LogCapture()
      : previousLevel_(Log::MinimumLevel()),
        previousSink_(
            Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); })) {
    Log::SetMinimumLevel(LogLevel::WARNING);
  }
  ~LogCapture() {
    Log::SetSink(std::move(previousSink_));
    Log::SetMinimumLevel(previousLevel_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  LogLevel previousLevel_;
  Log::Sink previousSink_;
  std::vector<std::string> lines_;
};

}  // namespace engine::testing_support
