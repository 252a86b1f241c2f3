#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/GameFixture.h"

namespace timertest {

constexpr int64_t NOW = testsupport::DEFAULT_CLOCK;

inline int64_t MinutesFromNow(double minutes) {
  return NOW + engine::Ticks::FromSeconds(minutes * 60.0);
}

// One timer component alone in a scene on a save that survives Reopen(), with a fake clock.
template <class T>
class TimerFixture : public ::testing::Test {
 protected:
  void TearDown() override { Close(); }

  // Creates the component (its settings set by configure before it wakes) and runs the
  // first frame, which is when it catches up with the clock. That frame takes no time, so the
  // catch-up can be read exactly.
  T& Open(const std::function<void(T&)>& configure = {}) {
    Close();
    engine::RuntimeOptions options;
    options.store = std::make_unique<testsupport::SharedStore>(*save);
    options.clock = std::make_unique<engine::FakeClock>(clockTicks);
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    engine::Scene& scene = runtime->GetScene();
    scene.BeginBuild();
    timer = scene.CreateObject("Timer")->AddComponent<T>();
    if (configure) configure(*timer);
    scene.EndBuild();
    runtime->Frame(0.0f);
    return *timer;
  }
  // Closes the app (the component saves on the way out) and opens it again later.
  T& Reopen(double minutesLater) {
    clockTicks = runtime->Clock().NowTicks() + engine::Ticks::FromSeconds(minutesLater * 60.0);
    return Open();
  }
  // Starts over on an empty save.
  void FreshSave() {
    Close();
    save = engine::MakeMemoryStore();
  }
  void Close() {
    timer = nullptr;
    runtime.reset();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Frame(dt);
  }
  void MoveClockMinutes(double minutes) { runtime->GetFakeClock()->AdvanceMinutes(minutes); }
  // The app away in the background while the wall clock moves.
  void AwayFor(double minutes) {
    runtime->SetPaused(true);
    MoveClockMinutes(minutes);
    runtime->SetPaused(false);
  }
  int64_t Now() { return runtime->Clock().NowTicks(); }

  std::unique_ptr<engine::KeyValueStore> save = engine::MakeMemoryStore();
  int64_t clockTicks = NOW;
  float dt = 1.0f;  // whole seconds keep the countdown arithmetic exact
  std::unique_ptr<engine::Runtime> runtime;
  T* timer = nullptr;
};

}  // namespace timertest
