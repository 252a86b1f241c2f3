#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/harness/Harness.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WallClock.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameApp.h"

namespace testsupport {

// A store that outlives the runtimes using it, so a test can restart the game on one save.
class SharedStore : public engine::KeyValueStore {
 public:
  explicit SharedStore(engine::KeyValueStore& inner) : inner_(inner) {}
  bool HasKey(std::string_view k) const override { return inner_.HasKey(k); }
  int GetInt(std::string_view k, int f) const override { return inner_.GetInt(k, f); }
  std::string GetString(std::string_view k, std::string_view f) const override {
    return inner_.GetString(k, f);
  }
  std::vector<std::string> Keys() const override { return inner_.Keys(); }
  void SetInt(std::string_view k, int v) override { inner_.SetInt(k, v); }
  void SetString(std::string_view k, std::string_view v) override { inner_.SetString(k, v); }
  void DeleteKey(std::string_view k) override { inner_.DeleteKey(k); }
  void Begin() override { inner_.Begin(); }
  engine::Status Commit() override { return inner_.Commit(); }
  engine::Status Flush() override { return inner_.Flush(); }

 private:
  engine::KeyValueStore& inner_;
};

// 2026-12-29 12:00 local time.
constexpr int64_t DEFAULT_CLOCK = 639341424000000000LL;

// Starts the real game headless on an in-memory save that survives Restart(), with a fake
// wall clock, and drives it through the harness like a player.
class GameFixture : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }

  // Builds the game and runs its start-up frame.
  void Start(std::optional<int> testLevel = std::nullopt, uint64_t seed = 7) {
    Stop();
    engine::RuntimeOptions options;
    options.contentRoot = contentRoot;
    options.seed = seed;
    options.store = std::make_unique<SharedStore>(*save);
    options.clock = std::make_unique<engine::FakeClock>(clockTicks);
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    runtime->App().SetCanQuit(canQuit);
    runtime->App().SetPrefersReducedMotion(prefersReducedMotion);
    runtime->App().SetSystemLanguage(systemLanguage);
    game::GameConfig config;
    config.testLevel = testLevel;
    config.openLoading = openLoading;
    auto created = game::GameApp::Create(*runtime, config);
    ASSERT_TRUE(created.ok()) << created.message();
    app = std::move(*created);
    harness = std::make_unique<engine::Harness>(*runtime);
    harness->Advance(1);
  }
  // Closes the app (components save on the way out) and starts it again on the same save.
  void Restart(std::optional<int> testLevel = std::nullopt) {
    if (runtime) clockTicks = runtime->Clock().NowTicks();
    Start(testLevel);
  }
  void Stop() {
    harness.reset();
    app.reset();
    runtime.reset();
  }

  std::unique_ptr<engine::KeyValueStore> save = engine::MakeMemoryStore();
  int64_t clockTicks = DEFAULT_CLOCK;
  std::string contentRoot = SHELFWISE_CONTENT_DIR;
  bool openLoading = false;  // a player's start-up, with the loading bar over the first screen
  bool canQuit = true;       // false: a front end that cannot end the app, as a browser tab
  bool prefersReducedMotion = false;  // the system's own preference, as a browser reports it
  std::string systemLanguage;         // the system's locale, as a front end reports it
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<engine::Harness> harness;
};

}  // namespace testsupport
