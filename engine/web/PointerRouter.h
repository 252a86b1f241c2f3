#pragma once

#include <glm/glm.hpp>
#include <span>

namespace engine {

class Input;

// Turns a page's touch and mouse events into the one pointer the game reads. The first finger
// down is the pointer; other fingers are ignored until it lifts. The mouse is a pointer too,
// but not while a finger is down or just after one lifted (a browser may follow a tap with
// mouse events of its own). Event positions are CSS pixels from the canvas's top-left corner;
// the game gets device pixels from the bottom-left.
class PointerRouter {
 public:
  struct Touch {
    long id = 0;
    double x = 0.0, y = 0.0;  // CSS pixels on the canvas
  };
  // A tap's mouse echo arrives within this long of the finger lifting.
  static constexpr double MOUSE_ECHO_MS = 800.0;

  explicit PointerRouter(Input& input) : input_(input) {}

  // The canvas's size on the page (CSS pixels) and its drawing buffer (device pixels).
  void SetCanvas(double cssWidth, double cssHeight, int width, int height);
  glm::vec2 ToScreen(double cssX, double cssY) const;

  // `changed` are the touches this event is about; answers whether the pointer took any.
  bool TouchStart(std::span<const Touch> changed, double nowMs);
  bool TouchMove(std::span<const Touch> changed);
  // A lift or a cancel (the browser took the touch for itself): either ends the finger.
  bool TouchEnd(std::span<const Touch> changed, double nowMs);

  // Only the main button is the pointer.
  bool MouseDown(int button, double x, double y, double nowMs);
  bool MouseMove(double x, double y);
  bool MouseUp(int button, double x, double y);

  bool FingerDown() const { return finger_; }

 private:
  const Touch* Find(std::span<const Touch> changed) const;

  Input& input_;
  double cssWidth_ = 1.0, cssHeight_ = 1.0;
  int width_ = 1, height_ = 1;
  bool finger_ = false;
  long fingerId_ = 0;
  bool mouse_ = false;
  double lastTouchMs_ = -1e300;
};

}  // namespace engine
