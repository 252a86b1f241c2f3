/*
 * Flies three coins to a target one after another and brings the shown total up to date when the
 * third lands. Start records where each coin rests, PlayCoinFly launches them with growing delays,
 * and FlyCoin puts each one back at its rest position afterwards, ready for the next flight.
 */
#include "game/views/CoinView.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"

namespace game {

void CoinView::Start() {
  // Local positions: they stay right when the screen (and so the canvas scale) changes.
  if (coinVfx1) coinStart1_ = coinVfx1->GetTransform().LocalPosition();
  if (coinVfx2) coinStart2_ = coinVfx2->GetTransform().LocalPosition();
  if (coinVfx3) coinStart3_ = coinVfx3->GetTransform().LocalPosition();
}

void CoinView::Update(float) {
  if (GetServices().input->KeyDown(engine::Key::SPACE)) PlayCoinFly();
}

void CoinView::RefreshCoinText() {
  if (coinTxt) coinTxt->text = std::to_string(GameManager::Instance()->currentCoin);
}

void CoinView::PlayCoinFly() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->moreCoinSound) audio->moreCoinSound->Play();
  // The delays are 0, 0.25 and 0.5 seconds, so the third coin lands last and is the one that
  // refreshes the count.
  FlyCoin(coinVfx1, coinStart1_, 0.0f, Landing::SILENT);
  FlyCoin(coinVfx2, coinStart2_, STAGGER_SECONDS, Landing::SILENT);
  FlyCoin(coinVfx3, coinStart3_, 2.0f * STAGGER_SECONDS, Landing::UPDATES_COUNT);
}

void CoinView::FlyCoin(const engine::Handle<engine::RectTransform>& coin, glm::vec3 start,
                       float delay, Landing landing) {
  // Without the coin or the target there is no flight, and so no landing callback either.
  if (!coin || !targetTrs) return;
  engine::GameObject* object = &coin->Owner();
  // Shown before the delay runs, so the later coins are already visible at rest while they wait.
  object->SetActive(true);
  engine::TweenMove(object->GetTransform(), targetTrs->GetTransform().Position(),
                    PlayerSettings::CurrentMotion().Flight(FLIGHT_SECONDS))
      .SetDelay(delay)
      .OnComplete([this, object, start, landing] {
        // Hidden before it moves back, so the jump to the start is not seen. The flight aims at a
        // world position, but the return uses the local one recorded in Start.
        object->SetActive(false);
        object->GetTransform().SetLocalPosition(start);
        if (landing == Landing::UPDATES_COUNT) RefreshCoinText();
      });
}

}  // namespace game
