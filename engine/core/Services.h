#pragma once

namespace engine {

class Input;
class KeyValueStore;
class WallClock;
class Random;
class AudioDevice;
class Haptics;
class AppServices;
class Resources;
class TextLocalizer;

struct FrameTime {
  float deltaTime = 0.0f;  // seconds of game time in the frame being run
  double time = 0.0;       // seconds of game time since start
  int frameCount = 0;
  // The same, counted also while game time is paused (a full-screen ad counts down on it).
  float unscaledDeltaTime = 0.0f;
  double unscaledTime = 0.0;
};

// The screen in pixels; screen points have their origin at the bottom left, y up.
struct Screen {
  int width = 720;
  int height = 1280;
};

// What the page tells about the screen beyond its size.
struct ScreenMetrics {
  // Pixels per point of the page's layout (a CSS pixel on the web): a thumb's size in pixels
  // follows from it. 1 on the desktop and headless.
  float pixelsPerPoint = 1.0f;
  // How far in from each edge a notch, rounded corners or a home indicator may cover, in
  // pixels; none on the desktop and headless.
  struct Insets {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
  } safeArea;
};

// The platform services a scene's components use. Owned by the runtime, replaceable in tests.
struct Services {
  FrameTime time;
  Screen screen;
  ScreenMetrics metrics;
  Input* input = nullptr;
  KeyValueStore* store = nullptr;
  WallClock* clock = nullptr;
  Random* random = nullptr;
  AudioDevice* audio = nullptr;
  Haptics* haptics = nullptr;
  AppServices* app = nullptr;
  Resources* resources = nullptr;
  // The player's text size: every text is laid out at its font size times this.
  float textScale = 1.0f;
  // The player's language for every shown text; texts are shown as written without one.
  const TextLocalizer* localizer = nullptr;
};

}  // namespace engine
