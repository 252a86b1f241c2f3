#include "game/views/RewardVictoryView.h"

#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/CoinView.h"

namespace game {
namespace {

constexpr float WOBBLE_DEGREES = 8.0f;
constexpr float WOBBLE_SECONDS = 0.125f;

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

  secondItemIndex = GetServices().random->Range(0, static_cast<int>(secondItemArr.size()));
  if (secondItemSpr) secondItemSpr->sprite = secondItemArr[static_cast<size_t>(secondItemIndex)];

  ShowOffer(false);
  if (engine::Animator* chest = boxAnim.Get()) {
    chest->Owner().SetActive(true);
    chest->SetBool(OPEN_PARAMETER, true);
    engine::Transform& t = chest->GetTransform();
    t.SetLocalEulerAngles({0.0f, 0.0f, -WOBBLE_DEGREES});
    wobble_.Kill();
    wobble_ = engine::TweenLocalRotate(t, {0.0f, 0.0f, 2.0f * WOBBLE_DEGREES}, WOBBLE_SECONDS)
                  .SetRelative()
                  .SetEase(engine::Ease::IN_OUT_QUAD)
                  .SetLoops(-1, engine::LoopType::YOYO);
  }
  StartRoutine(OPEN_SECONDS, [this] { FinishOpening(); });
}

void RewardVictoryView::FinishOpening() {
  PlayGiftSound();
  wobble_.Kill();
  if (engine::Animator* chest = boxAnim.Get()) {
    // Closed again while put away, so that the next chest's opening is a change the animation
    // sees; left open, the next showing would find the parameter already set.
    chest->SetBool(OPEN_PARAMETER, false);
    chest->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f));
    chest->Owner().SetActive(false);
  }
  ShowOffer(true);
}

void RewardVictoryView::ShowOffer(bool shown) {
  SetShown(titleTrans, shown);
  SetShown(rewardItemTrans, shown);
  SetShown(btnGroupTrans, shown);
}

void RewardVictoryView::Claim() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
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
  engine::StoreTransaction saving(*GetServices().store);
  manager->AddCoin(CHEST_COINS);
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
  StartRoutine(CLOSE_DELAY, [this] {
    GameManager::Instance()->uiManager->coinView->HideView();
    HideView();
  });
}

}  // namespace game
