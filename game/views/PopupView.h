#pragma once

#include "game/views/BaseView.h"

namespace game {

// A pop-up whose full behaviour is not built yet: it shows with the base fade and offers a
// close button, so the flow that opens it never gets stuck behind it.
class PopupView : public BaseView {
 public:
  void InitView() override {}
  // The close button.
  void Close() {
    PlayButtonSound();
    HideView();
  }
};

class RewardVictoryView : public PopupView {};
class LuckyWheelView : public PopupView {};
class RewardAchievementView : public PopupView {};
class SettingView : public PopupView {};

}  // namespace game
