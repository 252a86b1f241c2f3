#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace game {

// The countdown of a running level: the time left and its text, the time-out, the freeze, and
// the start-up cover it waits behind. It lives on the in-game view's object.
class LevelClock : public engine::Component {
 public:
  static constexpr int UNTIMED_LEVEL_SECONDS = 200;  // a level record's time -1
  static constexpr float RESUME_SECONDS = 60.0f;
  static constexpr float FREEZE_SECONDS = 10.0f;

  int timerMax = 0;
  float currentTime = 0.0f;

  // Set when the scene is built.
  engine::Handle<engine::Text> timerTxt;
  engine::Handle<engine::GameObject> frozenPanel;  // the frost over the board
  engine::Handle<engine::GameObject> frozenTimer;  // and over the clock
  // The start-up loading screen, where there is one: the countdown waits while it covers the
  // board, so a level's time starts when the player first sees it.
  engine::Handle<engine::GameObject> startupCover;

  // A level starts with its record's time (-1: untimed).
  void StartClock(int levelTime);
  // A level starts unfrozen.
  void ResetFreeze();
  void ResumeAfterTimeOut();
  void Freeze();
  bool IsFrozen() const { return isFrozen_; }
  // Whole seconds rounded up, as minutes and seconds ("03:20").
  static std::string FormatTime(float seconds);

 protected:
  void Update(float deltaTime) override;

 private:
  void ShowTime();

  bool isFrozen_ = false;
};

}  // namespace game
