/*
 * Runs a showing of the wheel from a shuffled list of segment indices. InitView fills the list;
 * each Spin takes its front entry, hides the buttons, turns the wheel and ends in ShowSpinResult,
 * which grants the reward and brings back the buttons that fit. The outcome is therefore settled
 * before the wheel moves, and the animation merely shows it. A segment can't come twice in a
 * showing, because its index leaves the list when used.
 */
#include "game/views/LuckyWheelView.h"

#include "engine/core/Services.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/views/RewardAchievementView.h"

namespace game {

using RewardType = RewardModel::RewardType;

std::string LuckyWheelView::AmountText(const Segment& segment) {
  return RewardAchievementView::AMOUNT_PREFIX + std::to_string(segment.amount);
}

void LuckyWheelView::InitView() {
  resultIndex_ = 0;
  spinsLeft_ = SEGMENT_COUNT;
  if (resultObject) resultObject->SetActive(false);
  spinOrder_.clear();
  ShowButtons({.free = true, .closeText = true});
  for (const auto& highlight : selectObjList) {
    if (highlight) highlight->SetActive(false);
  }
  std::vector<int> remaining;
  remaining.reserve(SEGMENT_COUNT);
  for (int i = 0; i < SEGMENT_COUNT; ++i) remaining.push_back(i);
  engine::Random& random = *GetServices().random;
  while (!remaining.empty()) {
    // Draws without replacement: from {0,1,2,3,4,5} a k of 2 takes segment 2, and the same k next
    // takes 3 from {0,1,3,4,5}.
    const int k = random.Range(0, static_cast<int>(remaining.size()));
    spinOrder_.push_back(remaining[static_cast<size_t>(k)]);
    remaining.erase(remaining.begin() + k);
  }
}

void LuckyWheelView::ShowButtons(const ButtonsShown& shown) {
  if (freeBtn) freeBtn->SetActive(shown.free);
  if (adsBtn) adsBtn->SetActive(shown.ads);
  if (closeBtn) closeBtn->SetActive(shown.close);
  if (closeTextBtn) closeTextBtn->SetActive(shown.closeText);
}

void LuckyWheelView::FreeSpin() {
  PlayButtonSound();
  Spin();
}

void LuckyWheelView::WatchAdsSpin() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
  // Without a ready ad no spin follows and the buttons stay as they are. Otherwise the spin waits
  // for the reward callback.
  if (ads && ads->IsRewardedAdReady()) {
    ads->ShowRewardedAd([this](const AdReward&) { Spin(); });
  }
}

void LuckyWheelView::Close() {
  PlayButtonSound();
  HideView();
}

void LuckyWheelView::Spin() {
  // A showing has six segments to give; a seventh spin would have nothing to land on.
  if (spinOrder_.empty()) return;
  PlayButtonSound();
  // Hides all four buttons, so neither another spin nor a close can be tapped while the wheel
  // turns.
  ShowButtons({});
  spinsLeft_ -= 1;
  resultIndex_ = spinOrder_.front();
  spinOrder_.erase(spinOrder_.begin());
  // Without a wheel to turn, the result is still given, at once.
  if (!rootItemTrans) {
    ShowSpinResult();
    return;
  }
  // Interpolated as numbers from the resting angle (0 to 360), so the wheel always turns the
  // same way and more than five times; with motion reduced once, and in a shorter time.
  const Motion motion = PlayerSettings::CurrentMotion();
  const float turns = motion.reduced ? REDUCED_TURNS_DEGREES : FULL_TURNS_DEGREES;
  // Segment 2 with full motion ends at 2160 + 2 × 60 = 2280 degrees, which looks the same as 120.
  const float target = turns + SEGMENT_DEGREES * static_cast<float>(resultIndex_);
  engine::TweenLocalRotate(rootItemTrans->GetTransform(), {0.0f, 0.0f, target},
                           motion.Flight(SPIN_SECONDS), engine::RotateMode::BEYOND_360)
      .SetEase(engine::Ease::IN_OUT_EXPO)
      .OnComplete([this] { ShowSpinResult(); });
}

const std::string& LuckyWheelView::PictureOf(RewardType type) const {
  switch (type) {
    case RewardType::HINT:
      return hintSpr;
    case RewardType::SHUFFLE:
      return shuffleSpr;
    case RewardType::FREEZE:
      return freezeSpr;
    // Coins share the return below, which also gives the function a result for a value outside the
    // cases.
    case RewardType::COIN:
      break;
  }
  return coinSpr;
}

void LuckyWheelView::ShowSpinResult() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->openGiftSound) audio->openGiftSound->Play();
  if (resultObject) resultObject->SetActive(true);
  const auto& highlight = selectObjList[static_cast<size_t>(resultIndex_)];
  if (highlight) highlight->SetActive(true);

  const Segment& segment = SEGMENTS[static_cast<size_t>(resultIndex_)];
  if (rewardIcon) rewardIcon->sprite = PictureOf(segment.type);
  if (rewardValueTxt) rewardValueTxt->text = AmountText(segment);
  GameManager::Instance()->AddReward(segment.type, segment.amount);

  const bool spinsRemain = spinsLeft_ > 0;
  // After the first spin 5 remain, so the ad button and the text close button show; after the
  // sixth, 0 remain and the plain close button stands alone.
  ShowButtons({.ads = spinsRemain, .close = !spinsRemain, .closeText = spinsRemain});
}

}  // namespace game
