/*
 * Fills the home page's texts and bars from the GameManager and handles its play, daily puzzle and
 * star chest taps. InitNode draws everything; afterwards Update redraws the daily button when the
 * day changes, and opening a chest redraws the chest progress. Both ways into a level call the
 * GameManager first and then show the loading view. Opening a chest spends the stars in memory at
 * once, while the saving of the new count travels with the rewards as a callback.
 */
#include "game/views/HomeLayer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/BaseView.h"
#include "game/views/GameLoadingView.h"
#include "game/views/HomeView.h"
#include "game/views/RewardAchievementView.h"
#include "game/views/SliderView.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"

namespace game {
namespace {

// The casts keep the fraction: 5 of 20 fills 0.25 of the bar, where integer division would give 0.
void ShowProgress(engine::Text* text, engine::Image* bar, int value, int max) {
  if (text) text->text = HomeLayer::ProgressText(value, max);
  // The bar stays full past the threshold while the text shows the real count.
  if (bar) bar->SetFillAmount(static_cast<float>(value) / static_cast<float>(max));
}

}  // namespace

std::string HomeLayer::ProgressText(int value, int max) {
  return std::to_string(value) + UnlockStampView::SEPARATOR + std::to_string(max);
}

void HomeLayer::InitNode() {
  if (levelTxt) levelTxt->text = "Level " + std::to_string(GameManager::Instance()->currentLevel);
  RefreshChestProgress();
  RefreshLuckySpinProgress();
  RefreshDaily();
}

// The streak counts days before today's win, so 3 reads "Day 4" while today's puzzle is open.
std::string HomeLayer::DailyStatus(bool available, int streakShown) {
  return available ? "Day " + std::to_string(streakShown + 1) : DAILY_DONE;
}

void HomeLayer::Update(float) {
  const GameManager* manager = GameManager::Instance();
  // -1 means the daily button was never refreshed, so nothing happens here before the first
  // RefreshDaily.
  if (manager && dailyShownFor_ != -1 && manager->Today() != dailyShownFor_) RefreshDaily();
}

void HomeLayer::RefreshDaily() {
  const GameManager& manager = *GameManager::Instance();
  const int64_t today = manager.Today();
  // Recorded before the early return below; otherwise a page without the button would refresh
  // again on every frame after a change of day.
  dailyShownFor_ = today;
  const bool available = manager.daily.IsAvailable(today);
  if (dailyStatusTxt)
    dailyStatusTxt->text = DailyStatus(available, manager.daily.StreakShown(today));
  if (!dailyButton) return;
  dailyButton->interactable = available;
  if (auto* background = dailyButton->Owner().GetComponent<engine::Image>()) {
    background->color = available ? dailyColor : dailyDoneColor;
  }
}

void HomeLayer::RefreshChestProgress() {
  const GameManager& manager = *GameManager::Instance();
  ShowProgress(openChestProgressTxt.Get(), openChestProgressBar.Get(), manager.currentStar,
               manager.gamePlaySetting.ChestCost(manager.currentLevel));
}

void HomeLayer::RefreshLuckySpinProgress() {
  const GameManager& manager = *GameManager::Instance();
  ShowProgress(luckySpinProgressTxt.Get(), luckySpinProgressBar.Get(),
               manager.currentLuckySpinProgress, manager.gamePlaySetting.luckySpinProgressMax);
}

void HomeLayer::PlayGame() {
  GameManager* manager = GameManager::Instance();
  UIManager& ui = *manager->uiManager;
  LivesManager* lives = manager->livesManager.Get();
  // Without a lives manager the level starts anyway. With no life left the pager goes to page 0,
  // the one HomeView::ShowShop opens.
  if (lives && lives->lives <= 0) {
    if (ui.homeView && ui.homeView->sliderView) ui.homeView->sliderView->ShowNodeByIndex(0);
    return;
  }
  engine::Log::Info("play level " + std::to_string(manager->currentLevel));
  manager->PlayLevel();
  ui.gameLoadingView->ShowView();
}

void HomeLayer::PlayDaily() {
  GameManager* manager = GameManager::Instance();
  // A refused start stays on this page and redraws the button, whose status may be out of date.
  if (!manager->PlayDaily()) {
    RefreshDaily();
    return;
  }
  manager->uiManager->gameLoadingView->ShowView();
}

void HomeLayer::OpenChest() {
  BaseView::PlayButtonSound();
  GameManager* manager = GameManager::Instance();
  // The cost depends on the current level, and a count equal to it is enough: 50 stars at a cost
  // of 50 leave 0.
  const int threshold = manager->gamePlaySetting.ChestCost(manager->currentLevel);
  if (manager->currentStar < threshold) return;
  UIManager& ui = *manager->uiManager;
  // A second tap while the rewards fade in (they take no taps yet) would spend a chest's stars
  // and replace the first chest's rewards.
  if (ui.rewardAchievementView->IsUp()) return;
  manager->currentStar -= threshold;
  // The home and store views each have their own star text, so both must be refreshed after the
  // spending.
  ui.homeView->RefreshStarText();
  ui.storeView->RefreshStarText();
  RefreshChestProgress();
  // The stars are saved spent with the chest's rewards, when they are claimed.
  ui.rewardAchievementView->SetRewards(
      manager->gamePlaySetting.openChestReward, [](engine::KeyValueStore& store) {
        // Reads the star count when the callback runs, not when the chest opens, so it stores the
        // balance of that moment.
        store.SetInt(GameManager::STAR_KEY, GameManager::Instance()->currentStar);
      });
  ui.rewardAchievementView->ShowView();
  if (AudioManager* audio = AudioManager::instance.Get(); audio && audio->openGiftSound) {
    audio->openGiftSound->Play();
  }
}

}  // namespace game
