/*
 * Plays a chest opening, then offers coins and one random extra item for watching an ad. ShowView
 * picks the item, hides the offer and starts two timed routines: BurstOpen swells and fades the
 * chest, and FinishOpening puts it away and shows the offer. Claim pays through PayVictoryReward
 * once the ad calls back, while LoseIt closes without paying. secondItemIndex links the picture
 * shown to the item paid. PlayerSettings decides which movements run, but not when the steps
 * happen.
 */
#include "game/views/RewardVictoryView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/UIManager.h"
#include "game/views/CoinView.h"

namespace game {
namespace {

constexpr float WOBBLE_DEGREES = 8.0f;
constexpr float WOBBLE_SECONDS = 0.125f;
constexpr float POP_FROM = 0.3f;
constexpr float BURST_SCALE = 1.4f;
constexpr float RAYS_TURN_SECONDS = 8.0f;
constexpr float OFFER_POP_FROM = 0.6f;
constexpr float OFFER_POP_SECONDS = 0.25f;

void PlayGiftSound() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->openGiftSound) audio->openGiftSound->Play();
}

void SetShown(const engine::Handle<engine::RectTransform>& element, bool shown) {
  if (element) element->Owner().SetActive(shown);
}

}  // namespace

void RewardVictoryView::ShowView() {
  BaseView::ShowView();
  PlayGiftSound();

  // The result indexes secondItemArr directly, so the upper bound has to be exclusive. The array's
  // order must match the cases in PayVictoryReward: 0 hint, 1 shuffle, 2 freeze.
  secondItemIndex = GetServices().random->Range(0, static_cast<int>(secondItemArr.size()));
  if (secondItemSpr) secondItemSpr->sprite = secondItemArr[static_cast<size_t>(secondItemIndex)];

  ShowOffer(false);
  // Each showing gets its own number, which the routines below carry. If the view is shown again
  // before they fire, those of showing 1 find showing_ at 2 and do nothing, so they cannot open
  // the new chest early.
  const int showing = ++showing_;
  if (engine::Animator* chest = boxAnim.Get()) PlayOpening(*chest);
  raysTurn_.Kill();
  if (raysTrans && PlayerSettings::CurrentMotion().Loops()) {
    // A linear, relative full turn every 8 seconds, or 45 degrees a second, repeated without a
    // visible seam. It has no end of its own, so HideView and the next ShowView kill it.
    raysTurn_ = engine::TweenLocalRotate(raysTrans->GetTransform(), {0.0f, 0.0f, -360.0f},
                                         RAYS_TURN_SECONDS)
                    .SetRelative()
                    .SetEase(engine::Ease::LINEAR)
                    .SetLoops(-1, engine::LoopType::INCREMENTAL);
  }
  StartRoutine(BURST_AT, [this, showing] {
    if (showing == showing_) BurstOpen();
  });
  StartRoutine(OPEN_SECONDS, [this, showing] {
    if (showing == showing_) FinishOpening();
  });
}

void RewardVictoryView::HideView() {
  raysTurn_.Kill();
  BaseView::HideView();
}

void RewardVictoryView::PlayOpening(engine::Animator& chest) {
  // Tweens left from an earlier showing would go on writing to the same transform as the new pop.
  StopOpening();
  chest.Owner().SetActive(true);
  chest.SetBool(OPEN_PARAMETER, true);
  engine::Transform& t = chest.GetTransform();
  // With motion reduced the chest stands still at its size until it opens; the pop's time
  // still passes, so it opens at the same moment.
  const Motion motion = PlayerSettings::CurrentMotion();
  t.SetLocalScale(motion.Bounces() ? glm::vec3(POP_FROM, POP_FROM, 1.0f) : glm::vec3(1.0f));
  t.SetLocalEulerAngles(glm::vec3(0.0f));
  // Runs even when the chest already stands at full size, because the shake starts from its
  // completion.
  pop_ = engine::TweenScale(t, glm::vec3(1.0f), POP_SECONDS)
             .SetEase(engine::Ease::OUT_BACK)
             .OnComplete([this, &t, motion] {
               if (!motion.Shakes()) return;
               // The shake starts from one side so that it swings evenly about upright.
               t.SetLocalEulerAngles({0.0f, 0.0f, -WOBBLE_DEGREES});
               // From -8 degrees, a relative 16 reaches +8, and the yoyo swings back. One swing
               // takes 0.125 seconds, so there and back takes a quarter of a second. It loops
               // until BurstOpen or StopOpening kills it.
               wobble_ =
                   engine::TweenLocalRotate(t, {0.0f, 0.0f, 2.0f * WOBBLE_DEGREES}, WOBBLE_SECONDS)
                       .SetRelative()
                       .SetEase(engine::Ease::IN_OUT_QUAD)
                       .SetLoops(-1, engine::LoopType::YOYO);
             });
}

void RewardVictoryView::BurstOpen() {
  engine::Animator* chest = boxAnim.Get();
  if (!chest) return;
  // The endless shake must stop before the angle is reset, or its next step would tilt the chest
  // again.
  wobble_.Kill();
  engine::Transform& t = chest->GetTransform();
  t.SetLocalEulerAngles(glm::vec3(0.0f));
  // With motion reduced it only fades.
  if (PlayerSettings::CurrentMotion().Bounces()) {
    burstScale_ = engine::TweenScale(t, glm::vec3(BURST_SCALE, BURST_SCALE, 1.0f), BURST_SECONDS)
                      .SetEase(engine::Ease::OUT_QUAD);
  }
  if (auto* picture = chest->Owner().GetComponent<engine::Image>()) {
    // Leaves the picture at alpha 0, which is why FinishOpening sets it back to 1.
    burstFade_ =
        engine::TweenGraphicAlpha(*picture, 0.0f, BURST_SECONDS).SetEase(engine::Ease::IN_QUAD);
  }
}

void RewardVictoryView::StopOpening() {
  for (engine::TweenHandle* tween : {&pop_, &wobble_, &burstScale_, &burstFade_, &offerPop_})
    tween->Kill();
}

void RewardVictoryView::FinishOpening() {
  PlayGiftSound();
  // Comes before the resets below, since a tween still running would overwrite the restored scale
  // and alpha.
  StopOpening();
  if (engine::Animator* chest = boxAnim.Get()) {
    // Closed again while put away, so that the next chest's opening is a change the animation
    // sees; left open, the next showing would find the parameter already set.
    chest->SetBool(OPEN_PARAMETER, false);
    engine::Transform& t = chest->GetTransform();
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    if (auto* picture = chest->Owner().GetComponent<engine::Image>()) picture->color.a = 1.0f;
    chest->Owner().SetActive(false);
  }
  ShowOffer(true);
  // With motion reduced the offer simply appears, as ShowOffer has already made it active.
  if (rewardItemTrans && PlayerSettings::CurrentMotion().Bounces()) {
    engine::Transform& rewards = rewardItemTrans->GetTransform();
    rewards.SetLocalScale(glm::vec3(OFFER_POP_FROM, OFFER_POP_FROM, 1.0f));
    offerPop_ = engine::TweenScale(rewards, glm::vec3(1.0f), OFFER_POP_SECONDS)
                    .SetEase(engine::Ease::OUT_BACK);
  }
}

void RewardVictoryView::ShowOffer(bool shown) {
  SetShown(titleTrans, shown);
  SetShown(rewardItemTrans, shown);
  SetShown(btnGroupTrans, shown);
}

void RewardVictoryView::Claim() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
  // With no ad ready nothing is paid and the offer stays up, so the player can try again or leave.
  if (ads && ads->IsRewardedAdReady()) {
    ads->ShowRewardedAd([this](const AdReward&) { PayVictoryReward(); });
  }
}

void RewardVictoryView::LoseIt() {
  PlayButtonSound();
  HideView();
}

void RewardVictoryView::PayVictoryReward() {
  GameManager* manager = GameManager::Instance();
  CoinView* coins = manager->uiManager->coinView.Get();
  coins->InitView();
  coins->ShowView();
  coins->PlayCoinFly();
  // Covers the coins and the extra item, so both go into the same save.
  engine::StoreTransaction saving(*GetServices().store);
  manager->AddCoin(CHEST_COINS);
  // Pays the item whose picture ShowView chose; an index without a case gives the coins alone.
  switch (secondItemIndex) {
    case 0:
      manager->AddHint(1);
      break;
    case 1:
      manager->AddShuffle(1);
      break;
    case 2:
      manager->AddFreeze(1);
      break;
    default:
      break;
  }
  // The payment is already made; this wait only leaves the flying coins on screen before both
  // views close.
  StartRoutine(CLOSE_DELAY, [this] {
    GameManager::Instance()->uiManager->coinView->HideView();
    HideView();
  });
}

}  // namespace game
