#include "engine/web/BrowserHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/gl/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/web/GatedAudioDevice.h"
#include "engine/web/KeyCodes.h"

// The page's safe-area insets in CSS pixels, side 0 left, 1 right, 2 bottom, 3 top: the padding
// of the page's #safe-area probe, which it sets from env(safe-area-inset-*); 0 without one.
EM_JS(double, sw_safe_inset, (int side), {
  const probe = document.getElementById('safe-area');
  if (!probe) return 0;
  const style = getComputedStyle(probe);
  const value =
      [ style.paddingLeft, style.paddingRight, style.paddingBottom, style.paddingTop ][side];
  const inset = parseFloat(value);
  return isFinite(inset) && inset > 0 ? inset : 0;
});

namespace engine {

// How often the insets are read again while the size stays (the page may change them, as a
// browser's bars come and go).
constexpr int INSET_FRAMES = 30;

// The page's callbacks, kept out of the header so it needs no emscripten types.
struct BrowserCallbacks {
  static std::vector<PointerRouter::Touch> Changed(const EmscriptenTouchEvent& e) {
    std::vector<PointerRouter::Touch> changed;
    for (int i = 0; i < e.numTouches; ++i) {
      const EmscriptenTouchPoint& t = e.touches[i];
      if (!t.isChanged) continue;
      changed.push_back(
          {t.identifier, static_cast<double>(t.targetX), static_cast<double>(t.targetY)});
    }
    return changed;
  }

  // Answering true stops the browser's own handling: no scrolling or zooming, and no mouse
  // events made up after a tap.
  static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto& host = *static_cast<BrowserHost*>(data);
    const auto changed = Changed(*e);
    const double now = emscripten_performance_now();
    switch (type) {
      case EMSCRIPTEN_EVENT_TOUCHSTART:
        host.Gesture();
        host.pointer_.TouchStart(changed, now);
        break;
      case EMSCRIPTEN_EVENT_TOUCHMOVE:
        host.pointer_.TouchMove(changed);
        break;
      case EMSCRIPTEN_EVENT_TOUCHEND:
        // Some browsers count only the lift as the gesture that may start sound.
        host.Gesture();
        host.pointer_.TouchEnd(changed, now);
        break;
      default:
        host.pointer_.TouchEnd(changed, now);
        break;
    }
    return EM_TRUE;
  }

  static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto& host = *static_cast<BrowserHost*>(data);
    // Move and up are heard on the whole window, so a release outside the canvas still ends
    // the press; the canvas fills the window, so window and canvas points are the same.
    const double x = static_cast<double>(e->clientX), y = static_cast<double>(e->clientY);
    switch (type) {
      case EMSCRIPTEN_EVENT_MOUSEDOWN:
        host.Gesture();
        return host.pointer_.MouseDown(e->button, x, y, emscripten_performance_now());
      case EMSCRIPTEN_EVENT_MOUSEMOVE:
        return host.pointer_.MouseMove(x, y);
      default:
        host.Gesture();
        return host.pointer_.MouseUp(e->button, x, y);
    }
  }

  static EM_BOOL Keyboard(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto& host = *static_cast<BrowserHost*>(data);
    Key key = Key::COUNT;
    if (!KeyFromCode(e->code, key)) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN) host.Gesture();
    if (!e->repeat) host.runtime_.GetInput().FeedKey(key, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return EM_TRUE;
  }

  static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    static_cast<BrowserHost*>(data)->SetHidden(e->hidden);
    return EM_FALSE;
  }
};

BrowserHost::BrowserHost(std::string canvas, Runtime& runtime, Renderer& renderer,
                         GatedAudioDevice* audio)
    : canvas_(std::move(canvas)),
      runtime_(runtime),
      renderer_(renderer),
      audio_(audio),
      pointer_(runtime.GetInput()) {}

bool BrowserHost::CreateContext(const std::string& canvas, std::string& error) {
  // The page may have made the context already to check for WebGL 2 (web/boot.js); with the
  // same attributes, the canvas answers that one.
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = Multisampled(emscripten_get_device_pixel_ratio()) ? EM_TRUE : EM_FALSE;
  attributes.premultipliedAlpha = EM_TRUE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  // The renderer keeps to core WebGL 2. Enabling every extension the browser offers costs a
  // round trip to its GPU process each, a good part of the start on a software renderer.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(canvas.c_str(), &attributes);
  if (context <= 0) {
    error = "this browser cannot give the canvas a WebGL 2 context";
    return false;
  }
  if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    error = "the WebGL 2 context cannot be made current";
    return false;
  }
  return true;
}

void BrowserHost::Run() {
  RegisterCallbacks();
  EmscriptenVisibilityChangeEvent visibility;
  if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) {
    SetHidden(visibility.hidden);
  }
  FitCanvas();
  lastMs_ = emscripten_performance_now();
  // 0: at the browser's animation-frame rate. false: main returns and the page keeps running.
  emscripten_set_main_loop_arg(&BrowserHost::FrameThunk, this, 0, false);
}

void BrowserHost::RegisterCallbacks() {
  const char* canvas = canvas_.c_str();
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, &BrowserCallbacks::Touch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, &BrowserCallbacks::Touch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, &BrowserCallbacks::Touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, &BrowserCallbacks::Touch);
  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, &BrowserCallbacks::Mouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                    &BrowserCallbacks::Mouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                  &BrowserCallbacks::Mouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                  &BrowserCallbacks::Keyboard);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE,
                                &BrowserCallbacks::Keyboard);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, &BrowserCallbacks::Visibility);
}

void BrowserHost::FrameThunk(void* self) { static_cast<BrowserHost*>(self)->Frame(); }

void BrowserHost::Frame() {
  const double now = emscripten_performance_now();
  const double intervalMs = now - lastMs_;
  const double seconds = std::clamp(intervalMs / 1000.0, 0.0, MAX_FRAME_SECONDS);
  lastMs_ = now;
  if (hidden_) return;
  // The browser's frames come at the display's rate while the work keeps up; the interval
  // between them is what a player feels, whatever part of the work it went to.
  if (drawn_) renderer_.SetWorldScale(governor_.Frame(intervalMs));
  if (runtime_.App().QuitRequested() && !quitNoted_) {
    // A tab is the player's to close; the game keeps running.
    Log::Info("web: the game asked to quit; a browser tab stays open");
    quitNoted_ = true;
  }
  FitCanvas();
  SyncClock();
  runtime_.Frame(static_cast<float>(seconds));
  renderer_.Draw(runtime_.GetScene(), width_, height_);
  if (!drawn_) {
    drawn_ = true;
    if (firstFrame_) firstFrame_();
  }
  if (afterFrame_) afterFrame_();
}

bool BrowserHost::MeasureCanvas(const std::string& canvas, double& cssWidth, double& cssHeight,
                                int& width, int& height) {
  if (emscripten_get_element_css_size(canvas.c_str(), &cssWidth, &cssHeight) !=
          EMSCRIPTEN_RESULT_SUCCESS ||
      !(cssWidth > 0.0) || !(cssHeight > 0.0)) {
    return false;
  }
  const double ratio =
      std::clamp(emscripten_get_device_pixel_ratio(), 1e-3, BrowserHost::MAX_PIXEL_RATIO);
  width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  return true;
}

void BrowserHost::FitCanvas() {
  double cssWidth = 0.0, cssHeight = 0.0;
  int width = 0, height = 0;
  if (!MeasureCanvas(canvas_, cssWidth, cssHeight, width, height)) return;
  if (width != width_ || height != height_) {
    emscripten_set_canvas_element_size(canvas_.c_str(), width, height);
    width_ = width;
    height_ = height;
    runtime_.SetScreenSize(width, height);
  }
  const bool resized = cssWidth != cssWidth_ || cssHeight != cssHeight_;
  cssWidth_ = cssWidth;
  cssHeight_ = cssHeight;
  pointer_.SetCanvas(cssWidth, cssHeight, width, height);
  if (resized || ++framesSinceInsets_ >= INSET_FRAMES) {
    framesSinceInsets_ = 0;
    ScreenMetrics metrics;
    metrics.pixelsPerPoint = static_cast<float>(width / cssWidth);
    const float scale = metrics.pixelsPerPoint;
    metrics.safeArea = {
        static_cast<float>(sw_safe_inset(0)) * scale, static_cast<float>(sw_safe_inset(1)) * scale,
        static_cast<float>(sw_safe_inset(2)) * scale, static_cast<float>(sw_safe_inset(3)) * scale};
    runtime_.SetScreenMetrics(metrics);
  }
}

void BrowserHost::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // The game reads the clock as it returns: the time spent hidden must be there by then.
  SyncClock();
  runtime_.SetPaused(hidden);
  if (audio_) {
    if (hidden) {
      audio_->Suspend();
    } else if (audio_->Open()) {
      audio_->Resume();
    }
  }
  // The time spent hidden is not a frame step.
  lastMs_ = emscripten_performance_now();
}

void BrowserHost::SyncClock() {
  if (FakeClock* clock = runtime_.GetFakeClock()) clock->Set(SystemClock().NowTicks());
}

void BrowserHost::Gesture() {
  if (audio_) audio_->Resume();
}

}  // namespace engine
