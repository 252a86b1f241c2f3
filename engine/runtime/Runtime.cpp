/*
 * Builds the services one running game shares, hands them to its scene through the pointers in
 * services_, and drives that scene frame by frame. The pointers lead into this object's own
 * members. The screen setters store only usable values there, and Canvas::Refresh reads them.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Runtime::Runtime(RuntimeOptions options)
    : store_(options.store ? std::move(options.store) : MakeMemoryStore()),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<SystemClock>()),
      random_(options.seed),
      audio_(options.audio ? std::move(options.audio) : MakeSilentAudioDevice()),
      resources_(options.contentRoot) {
  services_.screen = options.screen;
  services_.input = &input_;
  services_.store = store_.get();
  services_.clock = clock_.get();
  services_.random = &random_;
  services_.audio = audio_.get();
  services_.haptics = &haptics_;
  services_.app = &app_;
  services_.resources = &resources_;
  RegisterEngineComponents(resources_.Registry());
  scene_ = std::make_unique<Scene>(services_);
  Scene::SetActive(scene_.get());
}

Runtime::~Runtime() {
  // The scene goes first: its components save their state through the store on the way out.
  scene_.reset();
  // Flushing after the scene is gone takes in what its components wrote last. A failure can only
  // be logged, since a destructor returns nothing.
  Status flushed = store_->Flush();
  if (!flushed) Log::Error("saving on exit failed: " + flushed.message());
}

void Runtime::Frame(float deltaTime) {
  if (observer_) observer_->OnFrame(deltaTime);
  services_.time.unscaledDeltaTime = deltaTime;
  services_.time.unscaledTime += deltaTime;
  input_.BeginFrame();
  events_.Process(*scene_, input_);
  // While game time is paused the scene still runs, with a step of zero, and unscaledTime keeps
  // growing.
  scene_->Frame(app_.GameTimePaused() ? 0.0f : deltaTime);
  audio_->Update();
}

void Runtime::SetPaused(bool paused) {
  if (paused == paused_) return;
  // The observer is told first, so Paused() still gives the old state during its call.
  if (observer_) observer_->OnPaused(paused);
  paused_ = paused;
  scene_->SetPaused(paused);
}

void Runtime::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  services_.screen.width = width;
  services_.screen.height = height;
}

void Runtime::SetScreenMetrics(const ScreenMetrics& metrics) {
  ScreenMetrics& kept = services_.metrics;
  kept.pixelsPerPoint = metrics.pixelsPerPoint > 0.0f ? metrics.pixelsPerPoint : 1.0f;
  // An inset is at most half the screen, so the safe part never turns inside out.
  const float w = 0.5f * static_cast<float>(services_.screen.width);
  const float h = 0.5f * static_cast<float>(services_.screen.height);
  // NaN fails the comparison and becomes 0. On a screen 400 wide the limit is 200, so an inset of
  // 300 is kept as 200.
  auto clean = [](float inset, float most) { return inset > 0.0f ? std::min(inset, most) : 0.0f; };
  kept.safeArea = {clean(metrics.safeArea.left, w), clean(metrics.safeArea.right, w),
                   clean(metrics.safeArea.bottom, h), clean(metrics.safeArea.top, h)};
}

}  // namespace engine
