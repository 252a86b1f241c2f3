#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Motion.h"

namespace game {

// The flash shown where a triple vanishes: one sprite, drawn at random from a few, that pops
// up, turns, grows and fades out in 0.85 s.
class ClearVfx : public engine::Component {
 public:
  static constexpr float GROW_SECONDS = 0.25f;
  static constexpr float HOLD_SECONDS = 0.25f;
  static constexpr float FADE_SECONDS = 0.35f;
  static constexpr float START_TILT = 5.0f;  // degrees about z
  static constexpr float END_TILT = -20.0f;

  std::vector<std::string> spriteArr;
  // Set by the scene; with motion reduced the flash is not shown.
  const Motion* motion = nullptr;

  void PlayClearEffect();
  void ResetClearEffect();
  void FadeOutClearEffect();

 protected:
  void Start() override;

 private:
  engine::Handle<engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace game
