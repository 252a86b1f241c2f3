/*
 * Adds up unscaled frame time while the button is pressed and fires at the threshold; a release
 * clears both fields for the next press.
 */
#include "game/views/LongPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"

namespace game {

void LongPress::Update(float) {
  const engine::Button* button = Owner().GetComponent<engine::Button>();
  if (!button || !button->IsPressed()) {
    held_ = 0.0f;
    fired_ = false;
    return;
  }
  held_ += GetServices().time.unscaledDeltaTime;
  if (fired_ || held_ < seconds) return;
  fired_ = true;
  if (onLongPress) onLongPress();
}

}  // namespace game
