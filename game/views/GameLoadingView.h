#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/views/BaseView.h"

namespace game {

// The loading curtain: two halves that cover the screen at once, wait, and slide apart,
// hiding the change between the home screen and a level.
class GameLoadingView : public BaseView {
 public:
  static constexpr float HALF_OFFSET = 240.0f;  // closed position of each half
  static constexpr float SLIDE = 400.0f;
  static constexpr float HOLD_SECONDS = 0.5f;
  static constexpr float SLIDE_SECONDS = 0.5f;

  engine::Handle<engine::RectTransform> bgLeft;
  engine::Handle<engine::RectTransform> bgRight;
  engine::Handle<engine::RectTransform> titleLeft;
  engine::Handle<engine::RectTransform> titleRight;

  void InitView() override {}
  void ShowView() override;
  void HideView() override;

 private:
  void Close();
  void OnCurtainOpened();

  // The running slides; a new showing replaces them, so an earlier one cannot open it early.
  std::vector<engine::TweenHandle> slides_;
};

}  // namespace game
