/*
 * Runs a one-shot flash on the owner's sprite: it tilts and grows, holds, then turns, grows on and
 * fades, each stage begun by the end of the one before. Start looks up the sprite and resets it,
 * and the last fade resets it again, so the next flash starts from the same state.
 */
#include "game/gameplay/ClearVfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"

namespace game {

void ClearVfx::Start() {
  spriteRenderer_ = Owner().GetComponent<engine::SpriteRenderer>();
  ResetClearEffect();
}

void ClearVfx::ResetClearEffect() {
  // Drawn mirrored left to right.
  GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  engine::SpriteRenderer* sprite = spriteRenderer_.Get();
  if (!sprite) return;
  // Zero alpha hides the sprite between flashes, so the next picture can be swapped in unseen.
  sprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
  if (!spriteArr.empty()) {
    const int k = GetServices().random->Range(0, static_cast<int>(spriteArr.size()));
    sprite->sprite = spriteArr[static_cast<size_t>(k)];
  }
}

void ClearVfx::PlayClearEffect() {
  if (!Motion::Of(motion).Flashes()) return;
  GetTransform().SetEulerAngles({0.0f, 0.0f, START_TILT});
  if (engine::SpriteRenderer* sprite = spriteRenderer_.Get()) sprite->color.a = 1.0f;
  // x stays negative to keep the mirroring as the size goes from 1 to 1.5.
  engine::TweenScale(GetTransform(), {-1.5f, 1.5f, 1.5f}, GROW_SECONDS)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([this] { FadeOutClearEffect(); });
}

void ClearVfx::FadeOutClearEffect() {
  engine::Transform& t = GetTransform();
  engine::TweenRotate(t, {0.0f, 0.0f, END_TILT}, FADE_SECONDS, engine::RotateMode::SHORTEST)
      .SetDelay(HOLD_SECONDS)
      .SetEase(engine::Ease::LINEAR);
  engine::TweenScale(t, {-2.5f, 2.5f, 2.5f}, FADE_SECONDS)
      .SetDelay(HOLD_SECONDS)
      .SetEase(engine::Ease::OUT_QUART);
  // Captured as a handle, so a sprite that has gone is skipped.
  engine::Handle<engine::SpriteRenderer> sprite = spriteRenderer_;
  engine::TweenFloat(
      GetScene(), [sprite] { return sprite ? sprite->color.a : 0.0f; },
      [sprite](float a) {
        if (sprite) sprite->color.a = a;
      },
      0.0f, FADE_SECONDS)
      .SetDelay(HOLD_SECONDS)
      .SetEase(engine::Ease::LINEAR)
      .SetTarget(&Owner())
      .OnComplete([this] { ResetClearEffect(); });
}

}  // namespace game
