#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

void Input::Feed(const Event& event) {
  queue_.push_back(event);
  if (feedListener_) feedListener_(event);
}

void Input::FeedPointerDown(glm::vec2 screen) { Feed({Event::Type::DOWN, screen}); }
void Input::FeedPointerMove(glm::vec2 screen) { Feed({Event::Type::MOVE, screen}); }
void Input::FeedPointerUp(glm::vec2 screen) { Feed({Event::Type::UP, screen}); }
void Input::FeedKey(Key key, bool down) {
  if (key == Key::COUNT) return;
  Feed({down ? Event::Type::KEY_DOWN : Event::Type::KEY_UP, {}, key});
}

void Input::BeginFrame() {
  // A press that ended last frame releases the interface's hold.
  if (up_ || !held_) capturedByInterface_ = false;
  down_ = false;
  up_ = false;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);

  size_t consumed = 0;
  bool pointerChanged = false;
  bool keyChanged[static_cast<int>(Key::COUNT)] = {};
  for (; consumed < queue_.size(); ++consumed) {
    const Event& e = queue_[consumed];
    if (e.type == Event::Type::DOWN || e.type == Event::Type::UP) {
      // One pointer transition per frame; later ones wait for the next frame.
      if (pointerChanged) break;
      bool down = e.type == Event::Type::DOWN;
      if (down == held_) continue;  // a repeated down or a stray up changes nothing
      pointerChanged = true;
      position_ = e.position;
      held_ = down;
      (down ? down_ : up_) = true;
      if (down) capturedByInterface_ = false;
    } else if (e.type == Event::Type::MOVE) {
      if (pointerChanged && !held_) break;  // moves after a release belong to the next frame
      position_ = e.position;
    } else {
      int k = static_cast<int>(e.key);
      if (keyChanged[k]) break;
      bool down = e.type == Event::Type::KEY_DOWN;
      if (down == keyHeld_[k]) continue;
      keyChanged[k] = true;
      keyHeld_[k] = down;
      (down ? keyDown_[k] : keyUp_[k]) = true;
    }
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(consumed));
}

}  // namespace engine
