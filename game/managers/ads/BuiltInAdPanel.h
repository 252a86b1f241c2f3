#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The full-screen advertisement of the built-in ad provider: a house ad for the game itself
// with a countdown to the reward and a skip button that is there from the start. It sits on
// a canvas of its own above every view. The provider also runs its timed steps (loads,
// initialisation) on this component, so they follow frame time like the rest of the game.
class BuiltInAdPanel : public engine::Component {
 public:
  static constexpr const char* COUNTDOWN_PREFIX = "Reward in ";

  // Set when the scene is built.
  engine::Handle<engine::GameObject> root;  // active only while the ad is up
  engine::Handle<engine::Image> backdrop;   // catches every tap below the card while it blocks
  engine::Handle<engine::Text> countdownTxt;
  engine::Handle<engine::Button> skipButton;

  bool IsOpen() const { return open_; }
  double SecondsLeft() const;

  // Shows the ad for `seconds` of frame time. onWatched runs when the time is up (the panel
  // closes itself first); onSkipped when the player skips before that. blockInput makes the
  // backdrop take every tap meant for the game below and pauses the game's time meanwhile,
  // so nothing below (a countdown, the win view's arrow) moves while the ad is up.
  void Open(double seconds, bool blockInput, std::function<void()> onWatched,
            std::function<void()> onSkipped);
  // The skip button.
  void Skip();
  // Closes without calling anything back (the provider is going away).
  void Close();

 protected:
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  void Finish();
  void Hide();
  void RefreshCountdown();

  bool open_ = false;
  bool pausedGame_ = false;
  double endTime_ = 0.0;
  std::function<void()> onWatched_;
  std::function<void()> onSkipped_;
};

}  // namespace game
