/*
 * Touch and mouse events pass through one small state, finger_ and mouse_, of which at most one is
 * true, so Input gets one press, its moves and one release at a time. Positions go through
 * ToScreen, which relies on the sizes last accepted by SetCanvas.
 */
#include "engine/web/PointerRouter.h"

#include "engine/input/Input.h"

namespace engine {

void PointerRouter::SetCanvas(double cssWidth, double cssHeight, int width, int height) {
  // A canvas without a size keeps the previous one, so ToScreen never divides by zero.
  if (cssWidth <= 0.0 || cssHeight <= 0.0 || width <= 0 || height <= 0) return;
  cssWidth_ = cssWidth;
  cssHeight_ = cssHeight;
  width_ = width;
  height_ = height;
}

glm::vec2 PointerRouter::ToScreen(double cssX, double cssY) const {
  // Scaled by the buffer's own size over the CSS size, so rounding the buffer to whole pixels
  // never shifts a touch off what it covers.
  const double x = cssX * width_ / cssWidth_;
  // Y is flipped: with 300 CSS pixels over a 600 pixel buffer, cssY 100 becomes 600 - 200 = 400.
  const double y = height_ - cssY * height_ / cssHeight_;
  return {static_cast<float>(x), static_cast<float>(y)};
}

const PointerRouter::Touch* PointerRouter::Find(std::span<const Touch> changed) const {
  for (const Touch& t : changed) {
    if (t.id == fingerId_) return &t;
  }
  return nullptr;
}

bool PointerRouter::TouchStart(std::span<const Touch> changed, double nowMs) {
  // Noted even for fingers that are ignored, since their taps can be echoed too.
  lastTouchMs_ = nowMs;
  if (finger_ || changed.empty()) return false;
  if (mouse_) {
    // A finger takes over from a mouse button still held.
    input_.FeedPointerUp(input_.PointerPosition());
    mouse_ = false;
  }
  finger_ = true;
  fingerId_ = changed.front().id;
  input_.FeedPointerDown(ToScreen(changed.front().x, changed.front().y));
  return true;
}

bool PointerRouter::TouchMove(std::span<const Touch> changed) {
  if (!finger_) return false;
  const Touch* t = Find(changed);
  if (!t) return false;
  input_.FeedPointerMove(ToScreen(t->x, t->y));
  return true;
}

bool PointerRouter::TouchEnd(std::span<const Touch> changed, double nowMs) {
  lastTouchMs_ = nowMs;
  if (!finger_) return false;
  const Touch* t = Find(changed);
  if (!t) return false;
  finger_ = false;
  input_.FeedPointerUp(ToScreen(t->x, t->y));
  return true;
}

bool PointerRouter::MouseDown(int button, double x, double y, double nowMs) {
  // After a lift at 1000 ms a press at 1500 is refused, and one at 1800 is taken.
  if (button != 0 || finger_ || mouse_ || nowMs - lastTouchMs_ < MOUSE_ECHO_MS) return false;
  mouse_ = true;
  input_.FeedPointerDown(ToScreen(x, y));
  return true;
}

bool PointerRouter::MouseMove(double x, double y) {
  if (!mouse_) return false;
  input_.FeedPointerMove(ToScreen(x, y));
  return true;
}

bool PointerRouter::MouseUp(int button, double x, double y) {
  // When a finger has taken over, mouse_ is already false, so the button's later release sends no
  // second pointer-up.
  if (button != 0 || !mouse_) return false;
  mouse_ = false;
  input_.FeedPointerUp(ToScreen(x, y));
  return true;
}

}  // namespace engine
