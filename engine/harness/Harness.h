#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Drives a runtime frame by frame at a fixed frame time, as a player and a clock would:
// touches at screen points (through the real interface hit test and the real ray casts),
// taps on interface elements by object path, keys, the wall clock, and the app going to the
// background. Every end-to-end test and the command-line script runner play through this.
class Harness {
 public:
  explicit Harness(Runtime& runtime, float deltaTime = 1.0f / 60.0f);

  Runtime& GetRuntime() { return runtime_; }
  float DeltaTime() const { return deltaTime_; }
  void SetDeltaTime(float deltaTime) { deltaTime_ = deltaTime; }

  void Advance(int frames = 1);
  // As many whole frames as the seconds need (the last one may run past them).
  void AdvanceSeconds(double seconds);
  // Moves the fake wall clock; an error when the runtime has the system clock.
  Status MoveClockMinutes(double minutes);
  void Background();
  void Foreground();

  // Each touch call feeds the event and runs one frame, so its effect can be read at once.
  void TouchDown(glm::vec2 screen);
  void TouchMove(glm::vec2 screen);
  void TouchUp(glm::vec2 screen);
  // Down at from, moves over `frames` frames, up at to.
  void Drag(glm::vec2 from, glm::vec2 to, int frames = 6);
  // Presses and releases at the centre of an interface element, found by its object path.
  Status Tap(std::string_view path);
  // The screen point at the centre of an interface element.
  Result<glm::vec2> ScreenPointOf(std::string_view path);
  // Down in one frame, up in the next.
  void PressKey(Key key);

  GameObject* Find(std::string_view path) { return runtime_.GetScene().Find(path); }
  template <class T>
  T* Get(std::string_view path) {
    GameObject* object = Find(path);
    return object ? object->GetComponent<T>() : nullptr;
  }

 private:
  Runtime& runtime_;
  float deltaTime_;
};

}  // namespace engine
