#include "game/views/WinView.h"

#include "engine/core/Scene.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/UIManager.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

struct Zone {
  float low;   // exclusive, except for the first zone
  float high;  // inclusive
  int multiplier;
};
// Tested in order; the first match wins, so a boundary belongs to the zone on its left.
constexpr Zone ZONES[] = {{-200.0f, -150.0f, 2}, {-150.0f, -75.0f, 3}, {-75.0f, -20.0f, 4},
                          {-20.0f, 20.0f, 5},    {20.0f, 75.0f, 4},    {75.0f, 150.0f, 3},
                          {150.0f, 200.0f, 2}};

void SetAlpha(const engine::Handle<engine::CanvasGroup>& group, float alpha) {
  if (group) group->alpha = alpha;
}

std::string ProgressText(int value, int max) {
  return std::to_string(value) + UnlockStampView::SEPARATOR + std::to_string(max);
}

float Fill(int value, int max) {
  return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}

}  // namespace

int WinView::MultiplierAt(float x, int current) {
  for (const Zone& zone : ZONES) {
    const bool first = &zone == &ZONES[0];
    if ((first ? x >= zone.low : x > zone.low) && x <= zone.high) return zone.multiplier;
  }
  return current;
}

std::string WinView::MultiplierLabel(int multiplier) { return "x" + std::to_string(multiplier); }

void WinView::Start() {
  // Local positions: they stay right when the screen (and so the canvas scale) changes.
  if (starVfx1) starStart1_ = starVfx1->GetTransform().LocalPosition();
  if (starVfx2) starStart2_ = starVfx2->GetTransform().LocalPosition();
  if (starVfx3) starStart3_ = starVfx3->GetTransform().LocalPosition();
}

void WinView::InitView() {
  GameManager* manager = GameManager::Instance();
  const GamePlaySetting& setting = manager->gamePlaySetting;
  if (gotStarTxt) gotStarTxt->text = std::to_string(manager->inGameStar);

  int& victory = manager->currentRewardVictoryProgress;
  int& spin = manager->currentLuckySpinProgress;
  const int victoryMax = setting.rewardVictoryProgressMax;
  const int spinMax = setting.luckySpinProgressMax;
  if (victory < victoryMax) victory += 1;
  if (spin < spinMax) spin += 1;

  if (rewardVictoryProgressTxt) rewardVictoryProgressTxt->text = ProgressText(victory, victoryMax);
  if (rewardVictoryProgressImg) rewardVictoryProgressImg->SetFillAmount(Fill(victory, victoryMax));
  if (luckySpinProgressTxt) luckySpinProgressTxt->text = ProgressText(spin, spinMax);
  if (luckySpinProgressImg) luckySpinProgressImg->SetFillAmount(Fill(spin, spinMax));

  UIManager& ui = *manager->uiManager;
  if (victory == victoryMax) {
    QueueReward(*ui.rewardVictoryView);
    victory = 0;
  }
  if (spin == spinMax) {
    QueueReward(*ui.luckyWheelView);
    spin = 0;
  }
  ShowNextReward();

  engine::KeyValueStore& store = *GetServices().store;
  engine::StoreTransaction saving(store);
  store.SetInt(GameManager::LUCKY_SPIN_KEY, spin);
  store.SetInt(GameManager::VICTORY_KEY, victory);
  // A rank reward still up saves the experience with its coins.
  if (!ui.rwRankView->IsUp()) store.SetInt(GameManager::RANK_XP_KEY, manager->currentXPRank);
  // Closed on this view, the app settles the win at its next start instead of losing its stars.
  manager->KeepUnsettledWin();
}

void WinView::QueueReward(BaseView& reward) { pendingRewards_.emplace_back(&reward); }

bool WinView::RewardPopupOnScreen() const {
  const UIManager& ui = *GameManager::Instance()->uiManager;
  const BaseView* popups[] = {ui.rewardVictoryView.Get(), ui.luckyWheelView.Get(),
                              ui.rwRankView.Get(), ui.unlockStampView.Get()};
  for (const BaseView* popup : popups) {
    // Still fading out counts: two dimmed pop-ups must never overlap.
    if (popup && (popup->IsUp() || popup->isShow)) return true;
  }
  return false;
}

void WinView::ShowNextReward() {
  if (RewardPopupOnScreen()) return;
  if (pendingRewards_.empty()) {
    if (heldForRewards_ && canvasGroup) canvasGroup->interactable = true;
    heldForRewards_ = false;
    return;
  }
  BaseView* next = pendingRewards_.front().Get();
  pendingRewards_.erase(pendingRewards_.begin());
  if (!next) return;
  next->InitView();
  next->ShowView();
}

void WinView::Update(float) {
  if (!pendingRewards_.empty() || heldForRewards_) ShowNextReward();
}

void WinView::ShowView() {
  // Under a reward pop-up the view's buttons wait until the last of its rewards is closed.
  heldForRewards_ = !pendingRewards_.empty() || RewardPopupOnScreen();
  if (engine::CanvasGroup* group = canvasGroup.Get()) {
    group->alpha = 1.0f;
    group->interactable = !heldForRewards_;
    group->blocksRaycasts = true;
  }
  isShow = true;
  SetButtonsInteractable(true);

  if (contentTrans) contentTrans->Owner().SetActive(false);
  // With motion reduced the banner and the content show at their size, at the same steps.
  const Motion motion = PlayerSettings::CurrentMotion();
  if (victoryBanner) {
    victoryBanner->GetTransform().SetLocalScale({motion.Bounces() ? 0.5f : 1.0f, 1.0f, 1.0f});
  }

  // One endless turn at a time, however many wins show this view; none with motion reduced.
  lightTurn_.Kill();
  if (lightTrans && motion.Loops()) {
    lightTurn_ = engine::TweenLocalRotate(lightTrans->GetTransform(), {0.0f, 0.0f, -360.0f},
                                          LIGHT_TURN_SECONDS)
                     .SetRelative()
                     .SetEase(engine::Ease::LINEAR)
                     .SetLoops(-1, engine::LoopType::INCREMENTAL);
  }

  for (const auto& group : {propBg, adsMulti, btnGroup, nextBtn}) SetAlpha(group, 0.0f);

  if (!victoryBanner) return;
  engine::TweenScaleAxis(victoryBanner->GetTransform(), engine::Axis::X, 1.0f, OPEN_STEP_SECONDS)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([this] { OpenContent(); });
}

void WinView::HideView() {
  // Leaving, the view must not take taps again when its last reward closes.
  heldForRewards_ = false;
  BaseView::HideView();
}

void WinView::OpenContent() {
  if (!contentTrans || !propBg || !adsMulti || !btnGroup || !nextBtn) return;
  engine::Transform& content = contentTrans->GetTransform();
  contentTrans->Owner().SetActive(true);
  content.SetLocalScale({1.0f, PlayerSettings::CurrentMotion().Bounces() ? 0.5f : 1.0f, 1.0f});
  engine::TweenScaleAxis(content, engine::Axis::Y, 1.0f, OPEN_STEP_SECONDS)
      .SetEase(engine::Ease::LINEAR)
      .OnComplete([this] {
        engine::TweenFade(*propBg, 1.0f, OPEN_STEP_SECONDS)
            .SetEase(engine::Ease::LINEAR)
            .OnComplete([this] {
              engine::TweenFade(*adsMulti, 1.0f, OPEN_STEP_SECONDS)
                  .SetEase(engine::Ease::LINEAR)
                  .OnComplete([this] {
                    if (moveArrowTween.IsActive()) {
                      moveArrowTween.Resume();
                    } else if (arrowTrans) {
                      moveArrowTween =
                          engine::TweenLocalMoveAxis(arrowTrans->GetTransform(), engine::Axis::X,
                                                     ARROW_SWEEP, ARROW_SWEEP_SECONDS)
                              .SetRelative()
                              .SetEase(engine::Ease::LINEAR)
                              .SetLoops(-1, engine::LoopType::YOYO)
                              .OnUpdate([this] { UpdateMultiplier(); });
                    }
                    engine::TweenFade(*btnGroup, 1.0f, OPEN_STEP_SECONDS)
                        .SetEase(engine::Ease::LINEAR)
                        .OnComplete([this] {
                          engine::TweenFade(*nextBtn, 1.0f, OPEN_STEP_SECONDS)
                              .SetEase(engine::Ease::LINEAR)
                              .SetDelay(NEXT_BUTTON_DELAY);
                        });
                  });
            });
      });
}

void WinView::UpdateMultiplier() {
  if (!arrowTrans) return;
  multiAdsCount = MultiplierAt(arrowTrans->GetTransform().LocalPosition().x, multiAdsCount);
  if (claimTxt && multiAdsCount > 0) claimTxt->text = MultiplierLabel(multiAdsCount);
}

void WinView::ClaimRW() {
  PlayButtonSound();
  AdsControl* ads = AdsControl::instance.Get();
  if (ads && ads->IsRewardedAdReady()) {
    ads->ShowRewardedAd([this](const AdReward& reward) { OnClaimReward(reward); });
  }
}

void WinView::OnClaimReward(const AdReward&) {
  GameManager* manager = GameManager::Instance();
  // An ad watched before the arrow first moved still pays the smallest multiplier, never
  // zero stars.
  const int multiplier = multiAdsCount < 2 ? 2 : multiAdsCount;
  manager->inGameStar *= multiplier;
  {
    // The stars and the level they were won on are saved as one: a kill during the flight
    // must not leave the level to be won, and paid, again.
    engine::StoreTransaction saving(*GetServices().store);
    manager->CommitStars();
    manager->SaveNextLevel();
    manager->ForgetUnsettledWin();
  }
  moveArrowTween.Pause();
  SetButtonsInteractable(false);
  PlayStarFlight();
  // The buttons come back with the next showing: enabled now, they would take taps during the
  // fade-out and a tap on next would skip a level.
  StartRoutine(CLAIM_TO_NEXT_LEVEL, [] { GameManager::Instance()->NextLevel(); });
}

void WinView::PlayStarFlight() {
  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->moreCoinSound) audio->moreCoinSound->Play();
  FlyStar(starVfx1, starStart1_, 0.0f, Landing::SILENT);
  FlyStar(starVfx2, starStart2_, STAR_STAGGER_SECONDS, Landing::SILENT);
  FlyStar(starVfx3, starStart3_, 2.0f * STAR_STAGGER_SECONDS, Landing::UPDATES_COUNT);
}

void WinView::FlyStar(const engine::Handle<engine::GameObject>& star, glm::vec3 start, float delay,
                      Landing landing) {
  if (!star || !starVfxTarget) return;
  engine::GameObject* object = star.Get();
  object->SetActive(true);
  engine::TweenMove(object->GetTransform(), starVfxTarget->GetTransform().Position(),
                    PlayerSettings::CurrentMotion().Flight(STAR_FLIGHT_SECONDS))
      .SetDelay(delay)
      .OnComplete([this, object, start, landing] {
        object->SetActive(false);
        object->GetTransform().SetLocalPosition(start);
        if (landing == Landing::UPDATES_COUNT && gotStarTxt)
          gotStarTxt->text = std::to_string(GameManager::Instance()->inGameStar);
      });
}

void WinView::NextLevel() {
  PlayButtonSound();
  // The buttons stay interactable through the fade-out: a second tap must not skip a level.
  if (nextButton && !nextButton->interactable) return;
  SetButtonsInteractable(false);
  GameManager* manager = GameManager::Instance();
  moveArrowTween.Pause();
  engine::StoreTransaction saving(*GetServices().store);
  manager->CommitStars();
  manager->ForgetUnsettledWin();
  manager->NextLevel();
}

void WinView::SetButtonsInteractable(bool interactable) {
  if (claimButton) claimButton->interactable = interactable;
  if (nextButton) nextButton->interactable = interactable;
}

}  // namespace game
