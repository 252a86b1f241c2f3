#pragma once

#include <functional>
#include <string>

#include "engine/render/WorldScaleGovernor.h"
#include "engine/web/PointerRouter.h"

namespace engine {

class GatedAudioDevice;
class Renderer;
class Runtime;

// The game in a browser tab: one frame per animation frame of the page, the canvas kept at the
// page's size in device pixels (at most MAX_PIXEL_RATIO of them a CSS pixel), the world drawn
// smaller while frames run long, touches and the mouse as the pointer, keys, the page's
// visibility as the app's pause, and the first gesture starting the sound. Needs the web
// toolchain.
class BrowserHost {
 public:
  // The largest frame step: a tab that stalls does not jump the game ahead.
  static constexpr double MAX_FRAME_SECONDS = 0.1;
  // Past two device pixels a CSS pixel a phone's screen shows no more detail at arm's length,
  // and each one costs a software renderer as much as the first.
  static constexpr double MAX_PIXEL_RATIO = 2.0;
  // Multisampling smooths edges where pixels are large enough to see them; on denser screens
  // it would multiply the cost of every pixel for little.
  static bool Multisampled(double devicePixelRatio) { return devicePixelRatio < 2.0; }

  // `canvas` is a CSS selector; the host must outlive the page's callbacks (keep it for the
  // life of the program). `audio` may be null.
  BrowserHost(std::string canvas, Runtime& runtime, Renderer& renderer, GatedAudioDevice* audio);
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  // A WebGL 2 context on the canvas, made current; false (with the reason) when the browser
  // has none.
  static bool CreateContext(const std::string& canvas, std::string& error);
  // The canvas's size on the page (CSS pixels) and at the screen's pixel ratio (device
  // pixels); false while it has no size.
  static bool MeasureCanvas(const std::string& canvas, double& cssWidth, double& cssHeight,
                            int& width, int& height);

  // Called once, after the first frame has been drawn.
  void OnFirstFrame(std::function<void()> hook) { firstFrame_ = std::move(hook); }
  // After every frame is drawn: what must see a whole frame (a replay saved with its state).
  void AfterFrame(std::function<void()> hook) { afterFrame_ = std::move(hook); }
  // Registers the page's callbacks and hands the loop to the browser; returns at once.
  void Run();

  // The share of the canvas's resolution the world is drawn at.
  float WorldScale() const { return governor_.Scale(); }
  // The page's size on the screen, CSS pixels and device pixels.
  double CssWidth() const { return cssWidth_; }
  double CssHeight() const { return cssHeight_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  static void FrameThunk(void* self);
  void Frame();
  void FitCanvas();
  void SetHidden(bool hidden);
  void Gesture();
  // A fake wall clock follows the system's, read once per frame, so that a recorded session
  // replays with the times each frame saw.
  void SyncClock();
  void RegisterCallbacks();

  std::string canvas_;
  Runtime& runtime_;
  Renderer& renderer_;
  GatedAudioDevice* audio_;
  PointerRouter pointer_;
  WorldScaleGovernor governor_;
  std::function<void()> firstFrame_;
  std::function<void()> afterFrame_;
  double lastMs_ = 0.0;
  double cssWidth_ = 0.0, cssHeight_ = 0.0;
  int width_ = 0, height_ = 0;
  int framesSinceInsets_ = 0;
  bool hidden_ = false;
  bool drawn_ = false;
  bool quitNoted_ = false;

  friend struct BrowserCallbacks;
};

}  // namespace engine
