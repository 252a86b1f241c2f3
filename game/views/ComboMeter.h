#pragma once

#include <string>
#include <vector>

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
  // The callout over the board: it pops from small to full size, holds, then fades.
  static constexpr float CALLOUT_START_SCALE = 0.4f;
  static constexpr float CALLOUT_POP_SECONDS = 0.25f;
  static constexpr float CALLOUT_HOLD_SECONDS = 0.45f;
  static constexpr float CALLOUT_FADE_SECONDS = 0.4f;

  // Triples in the chain so far; from the second on, the panel shows.
  int comboCount = 0;
  ComboState currentComboState = ComboState::HIDE;

  // Set when the scene is built.
  engine::Handle<engine::Text> comboTxt;
  engine::Handle<engine::Image> comboLoading;
  engine::Handle<engine::CanvasGroup> comboTransform;
  // The big callout over the board and its texts (the words and their shadow).
  engine::Handle<engine::CanvasGroup> callout;
  std::vector<engine::Handle<engine::Text>> calloutTexts;

  // A level starts: no chain, the panel hidden.
  void ResetCombo();
  // A triple was cleared: the chain grows, and the panel shows or its time starts again.
  void AddToCombo();
  void StartCombo();
  void EndCombo();

 private:
  void UpdateComboBar();
  void PopCallout(const std::string& text);
  void HideCallout();

  engine::TweenHandle comboCountdown_;
  engine::TweenHandle calloutPop_;
  engine::TweenHandle calloutFade_;
  float comboValue_ = 0.0f;
  float comboMax_ = COMBO_MAX;
};

}  // namespace game
