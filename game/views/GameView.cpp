#include "game/views/GameView.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/UIManager.h"
#include "game/views/FailView.h"
#include "game/views/PauseView.h"
#include "game/views/RewardRankView.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

// Level 1's first move: the right-hand item of shelf 0 onto the empty right-hand place of
// shelf 1.
constexpr int TUTORIAL_FROM_SHELF = 0;
constexpr int TUTORIAL_TO_SHELF = 1;
constexpr int TUTORIAL_PLACE = 2;
constexpr float TUTORIAL_SWEEP_SECONDS = 1.2f;
// The hand points at the middle of an item, not at the foot of its place.
constexpr float ITEM_HALF_HEIGHT = 0.45f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void GameView::InitView() {
  GameManager* manager = GameManager::Instance();
  const LevelData& level = manager->gameBoard->currentLv;

  SetActive(tutObj, false);
  if (manager->currentLevel == 1 && !manager->playingDaily) {
    StartRoutine(TUTORIAL_SHOW_AT, [this] { ShowTutorialLater(); });
    StartRoutine(TUTORIAL_HIDE_AT, [this] { HideTutorialLater(); });
  }
  if (combo) combo->ResetCombo();

  currentCollectWares = 0;
  manager->inGameStar = 0;
  collectWaresMax = level.totalProductCount * 3;
  RefreshProgress();
  if (currentLevelTxt) {
    currentLevelTxt->text = manager->playingDaily
                                ? std::string(DAILY_TITLE)
                                : LEVEL_PREFIX + std::to_string(manager->currentLevel);
  }

  collectStars = 0;
  if (collectStarTxt) collectStarTxt->text = std::to_string(collectStars);

  if (clock) clock->StartClock(level.time);
  if (collectedStarTxt) collectedStarTxt->text = std::to_string(manager->inGameStar);

  if (clock) clock->ResetFreeze();

  for (const auto& item : {hintItem, shuffleItem, freezeItem}) {
    if (item) item->SetLocked();
  }
  const int lv = manager->currentLevel;
  if (lv >= HINT_LEVEL && hintItem) hintItem->SetFromStock(manager->currentHint);
  if (lv >= SHUFFLE_LEVEL && shuffleItem) shuffleItem->SetFromStock(manager->currentShuffle);
  if (lv >= FREEZE_LEVEL && freezeItem) freezeItem->SetFromStock(manager->currentFreeze);

  RefreshRankBar();
}

void GameView::OnTripleCleared() {
  GameManager* manager = GameManager::Instance();
  currentCollectWares += 3;

  if (GetServices().random->Range(0, CARD_ROLL_RANGE) == CARD_ROLL_HIT) {
    manager->TryUnlockAlbumCard();
  }

  manager->currentXPRank += 1;
  const int rankStep = manager->gamePlaySetting.rankStep;
  const bool reachesStep = rankStep > 0 && manager->currentXPRank % rankStep == 0;
  RewardRankView& rankReward = *manager->uiManager->rwRankView;
  // Saved as it is earned: the rank reward's coins are saved at once, so experience that only
  // the win view saved could be earned, paid and lost again by closing the app. A step's
  // experience is saved with its reward instead, so closing the app before the reward is
  // taken offers it again rather than losing it.
  if (!reachesStep && !rankReward.IsUp()) {
    GetServices().store->SetInt(GameManager::RANK_XP_KEY, manager->currentXPRank);
  }
  if (reachesStep) rankReward.ShowView();
  RefreshRankBar();
  RefreshProgress();

  if (combo) combo->AddToCombo();

  if (currentCollectWares == collectWaresMax) {
    CloseLevelPopups();
    manager->currentState = GAME_STATE::LEVEL_CLEAR;
    manager->ShowWin();
    engine::Log::Info("level " + std::to_string(manager->currentLevel) + " cleared");
  }
}

void GameView::CloseLevelPopups() {
  // The last triple can finish clearing after the clock ran out or the game was paused; the
  // win replaces those pop-ups rather than leaving them over the next level.
  GameManager* manager = GameManager::Instance();
  UIManager& ui = *manager->uiManager;
  // Also one still fading in.
  auto up = [](const BaseView& view) { return view.canvasGroup && view.canvasGroup->alpha > 0.0f; };
  if (manager->currentState == GAME_STATE::TIME_OUT || up(*ui.failView)) ui.failView->HideView();
  if (up(*ui.pauseView)) ui.pauseView->HideView();
  // The booster offer sits under the win view and would still be up over the next level.
  if (ui.buyBoostView->IsUp()) ui.buyBoostView->HideView();
}

void GameView::RefreshProgress() {
  if (stageProgressTxt) {
    stageProgressTxt->text = std::to_string(currentCollectWares) + UnlockStampView::SEPARATOR +
                             std::to_string(collectWaresMax);
  }
  if (!stageProgressBar) return;
  // An empty level (no goods) shows an empty bar rather than a division by zero.
  const float width = collectWaresMax > 0
                          ? static_cast<float>(currentCollectWares) * PROGRESS_BAR_WIDTH /
                                static_cast<float>(collectWaresMax)
                          : 0.0f;
  if (auto* rect = stageProgressBar->GetRectTransform()) {
    rect->SetSizeDelta({width, PROGRESS_BAR_HEIGHT});
  }
}

void GameView::RefreshRankBar() {
  GameManager* manager = GameManager::Instance();
  const int step = manager->gamePlaySetting.rankStep;
  if (step <= 0) return;
  const int xp = manager->currentXPRank;
  const int rank = xp / step;
  if (currentRankTxt) currentRankTxt->text = std::to_string(rank + 1);
  if (nextRankTxt) nextRankTxt->text = std::to_string(rank + 2);
  if (rankProcessImg) {
    rankProcessImg->SetFillAmount(static_cast<float>(xp - step * rank) / static_cast<float>(step));
  }
}

void GameView::RefreshBoosters() {
  GameManager* manager = GameManager::Instance();
  // A button still locked on this level stays locked: buying one booster must not unlock
  // another.
  const std::pair<BoostItem*, int> buttons[] = {{hintItem.Get(), manager->currentHint},
                                                {shuffleItem.Get(), manager->currentShuffle},
                                                {freezeItem.Get(), manager->currentFreeze}};
  for (const auto& [item, stock] : buttons) {
    if (item && item->currentState != BoostItem::STATE::LOCK) item->SetFromStock(stock);
  }
}

void GameView::AddLevelStars(int count) {
  GameManager* manager = GameManager::Instance();
  manager->inGameStar += count;
  if (collectStarTxt) collectStarTxt->text = std::to_string(manager->inGameStar);
}

void GameView::PauseGame() {
  PlayButtonSound();
  GameManager* manager = GameManager::Instance();
  // Only a running level pauses: resuming a cleared or timed-out level would restart its clock.
  if (manager->currentState != GAME_STATE::IN_GAME) return;
  manager->uiManager->pauseView->ShowView();
}

void GameView::HideTutorial() { SetActive(tutObj, false); }

void GameView::ShowTutorialLater() {
  // The player may have left the tutorial level within its first second.
  GameManager* manager = GameManager::Instance();
  if (manager->currentLevel != 1 || manager->currentState == GAME_STATE::IN_HOME) return;
  SetActive(tutObj, true);
  PlaceTutorialHand();
}

void GameView::HideTutorialLater() { SetActive(tutObj, false); }

void GameView::PlaceTutorialHand() {
  engine::RectTransform* hand = tutHand.Get();
  GameManager* manager = GameManager::Instance();
  BoardGenerator* board = manager->gameBoard.Get();
  engine::Camera* camera = engine::Camera::Main(GetScene());
  engine::Transform* handParent = hand ? hand->GetTransform().Parent() : nullptr;
  if (!hand || !handParent || !board || !board->shelfRoot || !camera) return;
  auto* parentRect = handParent->Owner().GetComponent<engine::RectTransform>();
  engine::Transform* holder = board->shelfRoot->GetTransform().Child(0);
  if (!parentRect || !holder || holder->ChildCount() <= TUTORIAL_TO_SHELF) return;

  const float tileX = manager->gamePlaySetting.tileSizeX;
  auto placeOnScreen = [&](int shelf, glm::vec2& local) {
    engine::Transform* shelfTransform = holder->Child(shelf);
    engine::Transform* container = shelfTransform->Child(0);
    if (!container) return false;
    const glm::vec3 place{(2.0f * TUTORIAL_PLACE + 1.0f) * 0.5f * tileX, 0.0f, 0.0f};
    const glm::vec3 world = container->TransformPoint(place) + glm::vec3(0, ITEM_HALF_HEIGHT, 0);
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *parentRect, glm::vec2(screen), local);
  };
  glm::vec2 from;
  glm::vec2 to;
  if (!placeOnScreen(TUTORIAL_FROM_SHELF, from) || !placeOnScreen(TUTORIAL_TO_SHELF, to)) return;

  tutorialSweep_.Kill();
  engine::Transform& t = hand->GetTransform();
  t.SetLocalPosition({from, 0.0f});
  // With motion reduced the hand shows the move once and then rests on its end.
  const bool loops = PlayerSettings::CurrentMotion().Loops();
  tutorialSweep_ = engine::TweenLocalMove(t, {to, 0.0f}, TUTORIAL_SWEEP_SECONDS)
                       .SetEase(engine::Ease::IN_OUT_QUAD)
                       .SetDelay(0.2f)
                       .SetLoops(loops ? -1 : 1, engine::LoopType::RESTART);
}

void GameView::UseHint() {
  GameManager* manager = GameManager::Instance();
  UseBooster(hintItem.Get(), BuyBoostView::BoostType::HINT, manager->currentHint,
             GameManager::HINT_KEY, [manager] {
               engine::Log::Info("booster: hint");
               manager->gameBoard->ApplyHint();
             });
}

void GameView::UseShuffle() {
  GameManager* manager = GameManager::Instance();
  UseBooster(shuffleItem.Get(), BuyBoostView::BoostType::SHUFFLE, manager->currentShuffle,
             GameManager::SHUFFLE_KEY, [manager] {
               engine::Log::Info("booster: shuffle");
               manager->gameBoard->ShuffleBoard();
             });
}

void GameView::UseFreeze() {
  GameManager* manager = GameManager::Instance();
  UseBooster(freezeItem.Get(), BuyBoostView::BoostType::FREEZE, manager->currentFreeze,
             GameManager::FREEZE_KEY, [this] { clock->Freeze(); });
}

void GameView::UseBooster(BoostItem* item, BuyBoostView::BoostType type, int& stock,
                          const char* saveKey, const std::function<void()>& apply) {
  PlayButtonSound();
  if (!item) return;
  // The bar stays in view after the last triple, through the firework: a booster tapped then
  // would be spent on a level that no longer runs.
  if (GameManager::Instance()->currentState != GAME_STATE::IN_GAME) return;
  if (item->currentState == BoostItem::STATE::UNAVAILABLE) {
    BuyBoostView* offer = GameManager::Instance()->uiManager->buyBoostView.Get();
    offer->currentType = type;
    offer->ShowView();
    return;
  }
  if (item->currentState == BoostItem::STATE::LOCK) return;
  apply();
  stock -= 1;
  GetServices().store->SetInt(saveKey, stock);
  item->SetFromStock(stock);
}

}  // namespace game
