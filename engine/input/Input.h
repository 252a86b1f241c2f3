#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  SPACE,
  ESCAPE,
  ENTER,
  COUNT
};

// Per-frame input as the game reads it: the pointer (one finger, or the main mouse button)
// down, held and up this frame with its screen position, and keys down and up this frame.
// Front ends feed events at any time; BeginFrame latches them for one frame. A press and a
// release that arrive within one frame are spread over two frames, so every tap is seen.
class Input {
 public:
  struct Event {
    enum class Type { DOWN, MOVE, UP, KEY_DOWN, KEY_UP } type;
    glm::vec2 position{0.0f};
    Key key = Key::COUNT;
  };
  // Told of every event as it is fed, before any frame latches it (a session recorder).
  using FeedListener = std::function<void(const Event&)>;
  void SetFeedListener(FeedListener listener) { feedListener_ = std::move(listener); }

  // Feeding (front ends, the harness).
  void FeedPointerDown(glm::vec2 screen);
  void FeedPointerMove(glm::vec2 screen);
  void FeedPointerUp(glm::vec2 screen);
  void FeedKey(Key key, bool down);

  void BeginFrame();

  // What the frame sees.
  bool PointerDown() const { return down_; }
  bool PointerHeld() const { return held_; }
  bool PointerUp() const { return up_; }
  glm::vec2 PointerPosition() const { return position_; }
  bool KeyDown(Key key) const { return keyDown_[static_cast<int>(key)]; }
  bool KeyUp(Key key) const { return keyUp_[static_cast<int>(key)]; }
  bool KeyHeld(Key key) const { return keyHeld_[static_cast<int>(key)]; }

  // The interface took this press: the board sees no down, held or up for it.
  void CaptureByInterface() { capturedByInterface_ = true; }
  bool CapturedByInterface() const { return capturedByInterface_; }
  // The pointer as the 3D world sees it (nothing while the interface holds the press).
  bool WorldPointerDown() const { return down_ && !capturedByInterface_; }
  bool WorldPointerHeld() const { return held_ && !capturedByInterface_; }
  bool WorldPointerUp() const { return up_ && !capturedByInterface_; }

 private:
  void Feed(const Event& event);

  std::vector<Event> queue_;
  FeedListener feedListener_;
  bool down_ = false, held_ = false, up_ = false;
  bool capturedByInterface_ = false;
  glm::vec2 position_{0.0f};
  bool keyDown_[static_cast<int>(Key::COUNT)] = {};
  bool keyUp_[static_cast<int>(Key::COUNT)] = {};
  bool keyHeld_[static_cast<int>(Key::COUNT)] = {};
};

}  // namespace engine
