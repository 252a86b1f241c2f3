#include "game/views/ComboMeter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void ComboMeter::ResetCombo() {
  if (comboTransform) comboTransform->alpha = 0.0f;
  comboCount = 0;
  currentComboState = ComboState::HIDE;
}

void ComboMeter::AddToCombo() {
  const int previous = comboCount;
  comboCount += 1;
  if (previous == 0) return;
  if (comboTxt) comboTxt->text = COMBO_PREFIX + std::to_string(comboCount - 1);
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

void ComboMeter::EndCombo() {
  currentComboState = ComboState::HIDE;
  comboCount = 0;
  if (comboTransform) comboTransform->alpha = 0.0f;
}

}  // namespace game
