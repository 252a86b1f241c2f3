#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The combo chain of a running level: triples cleared one after another within the combo time,
// its panel ("Combo xN") and the bar that runs down until the chain ends. It lives on the
// in-game view's object.
class ComboMeter : public engine::Component {
 public:
  enum class ComboState { HIDE = 0, SHOWING = 1, MOVING_FORWARD = 2, MOVING_BACK = 3 };

  static constexpr const char* COMBO_PREFIX = "Combo x";
  static constexpr float COMBO_MAX = 100.0f;
  static constexpr float COMBO_SECONDS = 7.5f;

  // Triples in the chain so far; from the second on, the panel shows.
  int comboCount = 0;
  ComboState currentComboState = ComboState::HIDE;

  // Set when the scene is built.
  engine::Handle<engine::Text> comboTxt;
  engine::Handle<engine::Image> comboLoading;
  engine::Handle<engine::CanvasGroup> comboTransform;

  // A level starts: no chain, the panel hidden.
  void ResetCombo();
  // A triple was cleared: the chain grows, and the panel shows or its time starts again.
  void AddToCombo();
  void StartCombo();
  void EndCombo();

 private:
  void UpdateComboBar();

  engine::TweenHandle comboCountdown_;
  float comboValue_ = 0.0f;
  float comboMax_ = COMBO_MAX;
};

}  // namespace game
