/*
 * Plays a user's actions into the runtime by feeding input and then running frames of the stored
 * frame time. Touches and keys feed one event and advance one frame, and Drag and Tap are built
 * from those touches. Tap works out its point from the object's path first, so a path that cannot
 * be used fails before any input is fed. Pausing and clock moves run no frame by themselves.
 */
#include "engine/harness/Harness.h"

#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Harness::Harness(Runtime& runtime, float deltaTime) : runtime_(runtime), deltaTime_(deltaTime) {}

void Harness::Advance(int frames) {
  for (int i = 0; i < frames; ++i) runtime_.Frame(deltaTime_);
}

// The 1e-6 keeps rounding from adding a frame: 0.1 s at a frame time of 0.01f divides to about
// 10.0000002, which would round up to 11 but gives 10.
void Harness::AdvanceSeconds(double seconds) {
  if (!(seconds > 0.0)) return;
  // Capped before the cast: a count beyond an int would be undefined, not just long.
  const double frames = std::ceil(seconds / deltaTime_ - 1e-6);
  Advance(frames < static_cast<double>(INT_MAX) ? static_cast<int>(frames) : INT_MAX);
}

Status Harness::MoveClockMinutes(double minutes) {
  FakeClock* clock = runtime_.GetFakeClock();
  if (!clock) return Error{"the wall clock can be moved only in runs with a fake clock"};
  const double ticks = static_cast<double>(clock->NowTicks()) + minutes * Ticks::PER_MINUTE;
  // NaN fails this test too, and a refused move leaves the clock as it was.
  if (!(ticks >= 0.0 && ticks <= static_cast<double>(Ticks::MAX_VALUE))) {
    return Error{"the move takes the wall clock outside the years 1 to 9999"};
  }
  clock->AdvanceMinutes(minutes);
  return Status::Ok();
}

void Harness::Background() { runtime_.SetPaused(true); }
void Harness::Foreground() { runtime_.SetPaused(false); }

void Harness::TouchDown(glm::vec2 screen) {
  runtime_.GetInput().FeedPointerDown(screen);
  Advance();
}

void Harness::TouchMove(glm::vec2 screen) {
  runtime_.GetInput().FeedPointerMove(screen);
  Advance();
}

void Harness::TouchUp(glm::vec2 screen) {
  runtime_.GetInput().FeedPointerUp(screen);
  Advance();
}

// With 6 frames from x 0 to 60 the moves land on 10, 20 and so on to 60; with the press and the
// release, 8 frames run.
void Harness::Drag(glm::vec2 from, glm::vec2 to, int frames) {
  TouchDown(from);
  for (int i = 1; i <= frames; ++i) {
    TouchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
  }
  TouchUp(to);
}

Result<glm::vec2> Harness::ScreenPointOf(std::string_view path) {
  GameObject* object = Find(path);
  if (!object) return Error{"no object at \"" + std::string(path) + "\""};
  if (!object->ActiveInHierarchy()) return Error{"\"" + std::string(path) + "\" is not active"};
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return Error{"\"" + std::string(path) + "\" is not an interface element"};
  // The interface is a screen overlay: its world points are screen pixels.
  auto corners = rect->WorldCorners();
  glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
  return glm::vec2(centre.x, centre.y);
}

Status Harness::Tap(std::string_view path) {
  auto point = ScreenPointOf(path);
  if (!point) return Error{point.message()};
  // The release uses the point found before the press, even if the element moves in between.
  TouchDown(*point);
  TouchUp(*point);
  return Status::Ok();
}

void Harness::PressKey(Key key) {
  runtime_.GetInput().FeedKey(key, true);
  Advance();
  runtime_.GetInput().FeedKey(key, false);
  Advance();
}

}  // namespace engine
