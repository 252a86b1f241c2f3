#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Result.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Writes a session down as a script the script runner replays exactly: a first "session" step
// (what the front end starts the replay with: the seed, the wall clock, the screen, the save,
// whatever the caller adds), then one "frame" step per frame with its frame time and the
// input fed before it, the wall clock's move since the last frame and a new screen size, and
// "pause" and "resume" steps. Runs of idle frames of one frame time share a step ("repeat").
// Attach it before the session's first frame: a script that starts with "session" holds
// every frame, the start-up frame too.
class SessionRecorder final : public RuntimeObserver {
 public:
  SessionRecorder(Runtime& runtime, nlohmann::json session);
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  void OnFrame(float deltaTime) override;
  void OnPaused(bool paused) override;

  // The script so far, every line complete.
  std::string Text() const;
  Status WriteTo(const std::string& path) const;

 private:
  void OnInput(const Input::Event& event);
  void Emit(const nlohmann::json& step);
  void FlushIdle();

  Runtime& runtime_;
  std::string text_;
  nlohmann::json input_ = nlohmann::json::array();
  int64_t lastClock_;
  Screen lastScreen_;
  float idleDeltaTime_ = 0.0f;
  int idleFrames_ = 0;
};

}  // namespace engine
