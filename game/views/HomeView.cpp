/*
 * Keeps the wallet and lives texts in step with the GameManager and LivesManager, and passes
 * button taps on to the settings view and the pager. Each refresh reads the current value afresh
 * and skips a text that isn't set. The lives handlers write their own text first and then call the
 * store view, so one call updates both screens. Update turns key releases into calls on the lives
 * manager.
 */
#include "game/views/HomeView.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/views/SettingView.h"
#include "game/views/SliderView.h"
#include "game/views/StoreView.h"

namespace game {

void HomeView::InitView() {
  if (sliderView) sliderView->InitSlider();
  RefreshCoinText();
  RefreshStarText();
  OnLivesChanged();
  OnTimeToNextLifeChanged();
}

void HomeView::ShowView() {
  BaseView::ShowView();
  // InitView has measured the middle page this relies on.
  if (sliderView) sliderView->ShowMiddleNode();
}

void HomeView::HideView() {
  BaseView::HideView();
  // The sound is part of hiding, so a caller need not play it.
  PlayButtonSound();
}

void HomeView::RefreshCoinText() {
  if (coinTxt) coinTxt->text = std::to_string(GameManager::Instance()->currentCoin);
}

void HomeView::RefreshStarText() {
  if (starTxt) starTxt->text = std::to_string(GameManager::Instance()->currentStar);
}

void HomeView::OnLivesChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  // Without a lives manager the text keeps what it last showed, and the store view isn't told
  // either.
  if (!lives) return;
  engine::Log::Debug("lives: " + lives->GetLivesText());
  if (heartTxt) heartTxt->text = lives->GetLivesText();
  if (StoreView* store = GameManager::Instance()->uiManager->storeView.Get()) {
    store->OnLivesChanged();
  }
}

void HomeView::OnTimeToNextLifeChanged() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (!lives) return;
  if (heartFullTxt) heartFullTxt->text = lives->GetRecoveryTimeText();
  if (StoreView* store = GameManager::Instance()->uiManager->storeView.Get()) {
    store->OnTimeToNextLifeChanged();
  }
}

void HomeView::ShowSetting() {
  PlayButtonSound();
  if (SettingView* setting = GameManager::Instance()->uiManager->settingView.Get()) {
    setting->ShowView();
  }
}

void HomeView::ShowShop() {
  PlayButtonSound();
  if (sliderView) sliderView->ShowNodeByIndex(0);
}

void HomeView::ResetLives() {
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (!lives) return;
  lives->ResetLivesData();
  engine::Log::Debug("lives reset, cap " + std::to_string(lives->MaxLives()));
  // The reset can change both the count and the recovery time, so both texts are redrawn.
  OnLivesChanged();
  OnTimeToNextLifeChanged();
}

void HomeView::Update(float) {
  const engine::Input& input = *GetServices().input;
  LivesManager* lives = GameManager::Instance()->livesManager.Get();
  if (!lives) return;
  using engine::Key;
  // Keys act on release, so holding one down doesn't repeat the change every frame.
  if (input.KeyUp(Key::C)) {
    const bool taken = lives->UseLife();
    engine::Log::Debug(taken ? "developer key: a life taken" : "developer key: no life to take");
  }
  if (input.KeyUp(Key::G)) lives->AddLife();
  if (input.KeyUp(Key::F)) lives->FillLives();
  if (input.KeyUp(Key::A)) {
    lives->AddMaxLives(1, LivesManager::Refill::NO);
    engine::Log::Debug("developer key: lives cap " + std::to_string(lives->MaxLives()));
  }
  // Raises the cap by one like the A key, but asks for a refill with it.
  if (input.KeyUp(Key::Z)) lives->AddMaxLives(1, LivesManager::Refill::YES);
  if (input.KeyUp(Key::I)) lives->AddInfiniteLives(30);
}

}  // namespace game
