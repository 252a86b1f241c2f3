/*
 * Counts triples cleared in a row and shows them in a panel with a draining bar and in a callout
 * that pops and fades. AddToCombo drives both: it starts the countdown when the panel is hidden
 * and restarts it while the panel shows. When the countdown reaches zero, EndCombo hides the panel
 * and clears the count, so the next triple begins a new chain.
 */
#include "game/views/ComboMeter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/managers/PlayerSettings.h"

namespace game {

void ComboMeter::ResetCombo() {
  if (comboTransform) comboTransform->alpha = 0.0f;
  HideCallout();
  comboCount = 0;
  currentComboState = ComboState::HIDE;
}

void ComboMeter::AddToCombo() {
  const int previous = comboCount;
  comboCount += 1;
  // The first triple is only counted: no panel, callout or countdown. The second makes comboCount
  // 2 and shows "Combo x1", the third "Combo x2".
  if (previous == 0) return;
  const std::string label = COMBO_PREFIX + std::to_string(comboCount - 1);
  if (comboTxt) comboTxt->text = label;
  PopCallout(label);
  switch (currentComboState) {
    case ComboState::HIDE:
      StartCombo();
      break;
    case ComboState::SHOWING:
      comboMax_ = COMBO_MAX;
      comboCountdown_.Restart();
      break;
    case ComboState::MOVING_BACK:
      if (comboTransform) comboTransform->alpha = 1.0f;
      break;
    case ComboState::MOVING_FORWARD:
      break;
  }
}

void ComboMeter::StartCombo() {
  currentComboState = ComboState::SHOWING;
  comboMax_ = COMBO_MAX;
  if (comboTransform) comboTransform->alpha = 1.0f;
  // Runs evenly from comboMax_ to 0 over 7.5 seconds, so after 3.75 seconds the value is 50 and
  // the bar is half full.
  comboCountdown_ = engine::TweenFloat(
                        GetScene(), [this] { return comboMax_; },
                        [this](float v) { comboValue_ = v; }, 0.0f, COMBO_SECONDS)
                        .SetEase(engine::Ease::LINEAR)
                        .SetTarget(&Owner())
                        .OnUpdate([this] { UpdateComboBar(); })
                        .OnComplete([this] { EndCombo(); });
}

void ComboMeter::UpdateComboBar() {
  if (comboLoading) comboLoading->SetFillAmount(comboValue_ / comboMax_);
}

void ComboMeter::PopCallout(const std::string& text) {
  engine::CanvasGroup* group = callout.Get();
  if (!group) return;
  for (const auto& label : calloutTexts) {
    if (label) label->text = text;
  }
  // An earlier fade still running would go on lowering the alpha of the new callout, and an
  // earlier pop would fight over its scale.
  calloutPop_.Kill();
  calloutFade_.Kill();
  engine::Transform& t = group->GetTransform();
  group->alpha = 1.0f;
  // With motion reduced the callout shows at its size; it still holds and fades as long.
  if (PlayerSettings::CurrentMotion().Bounces()) {
    t.SetLocalScale(glm::vec3(CALLOUT_START_SCALE, CALLOUT_START_SCALE, 1.0f));
    calloutPop_ = engine::TweenScale(t, glm::vec3(1.0f), CALLOUT_POP_SECONDS)
                      .SetEase(engine::Ease::OUT_BACK)
                      .SetTarget(&group->Owner());
  } else {
    t.SetLocalScale(glm::vec3(1.0f));
  }
  // The fade waits 0.25 + 0.45 = 0.7 seconds and takes 0.4, so the callout is gone 1.1 seconds
  // after the triple.
  calloutFade_ = engine::TweenFloat(
                     GetScene(), [group] { return group->alpha; },
                     [group](float alpha) { group->alpha = alpha; }, 0.0f, CALLOUT_FADE_SECONDS)
                     .SetEase(engine::Ease::LINEAR)
                     .SetDelay(CALLOUT_POP_SECONDS + CALLOUT_HOLD_SECONDS)
                     .SetTarget(&group->Owner());
}

void ComboMeter::HideCallout() {
  // Both tweens stop before the alpha is cleared, as a live fade would write its own value over
  // the zero.
  calloutPop_.Kill();
  calloutFade_.Kill();
  if (callout) callout->alpha = 0.0f;
}

// Leaves the callout alone: its 1.1 seconds are long over when the 7.5 second countdown ends.
void ComboMeter::EndCombo() {
  currentComboState = ComboState::HIDE;
  comboCount = 0;
  if (comboTransform) comboTransform->alpha = 0.0f;
}

}  // namespace game
