#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"

namespace engine {

struct RuntimeOptions {
  std::string contentRoot;
  uint64_t seed = 1;
  Screen screen;
  // Supplied by the front end or the test; a memory store, the system clock and the silent
  // audio device are used when left empty.
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<WallClock> clock;
  std::unique_ptr<AudioDevice> audio;
};

// Told of what drives a session from outside, in order: each frame (before its input is
// latched) and each move to the background and back. A session recorder is one.
class RuntimeObserver {
 public:
  virtual ~RuntimeObserver() = default;
  virtual void OnFrame(float deltaTime) = 0;
  virtual void OnPaused(bool paused) = 0;
};

// Everything one running game needs: the platform services, the scene, and the frame.
// The front end (desktop, web, headless) owns one, feeds its input and calls Frame.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  ~Runtime();

  // One frame: latch input, let the interface take its presses, then run the scene.
  void Frame(float deltaTime);
  // The app going to the background and returning.
  void SetPaused(bool paused);
  void SetScreenSize(int width, int height);
  // One observer at a time; null stops it.
  void SetObserver(RuntimeObserver* observer) { observer_ = observer; }
  // What the page reports beside the size; nonsense values read as none.
  void SetScreenMetrics(const ScreenMetrics& metrics);

  Scene& GetScene() { return *scene_; }
  Services& GetServices() { return services_; }
  Input& GetInput() { return input_; }
  KeyValueStore& Store() { return *store_; }
  WallClock& Clock() { return *clock_; }
  // The fake clock when the runtime was given one, else null.
  FakeClock* GetFakeClock() { return dynamic_cast<FakeClock*>(clock_.get()); }
  Random& GetRandom() { return random_; }
  AudioDevice& Audio() { return *audio_; }
  Haptics& GetHaptics() { return haptics_; }
  AppServices& App() { return app_; }
  Resources& GetResources() { return resources_; }
  EventSystem& Events() { return events_; }
  bool Paused() const { return paused_; }

 private:
  Services services_;
  Input input_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<WallClock> clock_;
  Random random_;
  std::unique_ptr<AudioDevice> audio_;
  Haptics haptics_;
  AppServices app_;
  Resources resources_;
  EventSystem events_;
  std::unique_ptr<Scene> scene_;
  bool paused_ = false;
  RuntimeObserver* observer_ = nullptr;
};

}  // namespace engine
