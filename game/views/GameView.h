#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/views/BaseView.h"
#include "game/views/BoostItem.h"
#include "game/views/BuyBoostView.h"
#include "game/views/ComboMeter.h"
#include "game/views/LevelClock.h"

namespace game {

// The head-up display of a running level and the keeper of its bookkeeping: cleared goods and
// the win test, the level's stars, the rank bar, the booster buttons and the tutorial hint of
// level 1. The countdown (with the time-out and the freeze) is its LevelClock, the combo chain
// its ComboMeter, both on the view's object.
class GameView : public BaseView {
 public:
  static constexpr const char* LEVEL_PREFIX = "Level ";
  static constexpr const char* DAILY_TITLE = "Daily puzzle";
  static constexpr float PROGRESS_BAR_WIDTH = 140.0f;
  static constexpr float PROGRESS_BAR_HEIGHT = 16.0f;
  static constexpr float TUTORIAL_SHOW_AT = 1.0f;
  static constexpr float TUTORIAL_HIDE_AT = 6.0f;
  // An album card is tried when a draw in [0, CARD_ROLL_RANGE) hits CARD_ROLL_HIT.
  static constexpr int CARD_ROLL_RANGE = 20;
  static constexpr int CARD_ROLL_HIT = 10;
  // First level on which each booster can be used.
  static constexpr int HINT_LEVEL = 2;
  static constexpr int SHUFFLE_LEVEL = 3;
  static constexpr int FREEZE_LEVEL = 4;

  int currentCollectWares = 0;
  int collectWaresMax = 0;
  int collectStars = 0;

  // Set when the scene is built.
  engine::Handle<engine::Text> stageProgressTxt;
  engine::Handle<engine::Image> stageProgressBar;
  engine::Handle<engine::Text> currentLevelTxt;
  engine::Handle<engine::Text> collectStarTxt;
  engine::Handle<engine::Text> collectedStarTxt;
  engine::Handle<engine::Text> currentRankTxt;
  engine::Handle<engine::Text> nextRankTxt;
  engine::Handle<engine::Image> rankProcessImg;
  engine::Handle<LevelClock> clock;
  engine::Handle<ComboMeter> combo;
  engine::Handle<BoostItem> hintItem;
  engine::Handle<BoostItem> shuffleItem;
  engine::Handle<BoostItem> freezeItem;
  engine::Handle<engine::GameObject> tutObj;
  // The hand inside tutObj; it sweeps over the tutorial's first move.
  engine::Handle<engine::RectTransform> tutHand;
  // The board's part of the screen between the two bands, a little inside them.
  engine::Handle<engine::RectTransform> boardArea;

  void InitView() override;
  void OnTripleCleared();
  void HideTutorial();
  void AddLevelStars(int count);
  void ResumeAfterTimeOut() { clock->ResumeAfterTimeOut(); }
  void RefreshBoosters();
  void RefreshRankBar();

  // Buttons.
  void PauseGame();
  void UseHint();
  void UseShuffle();
  void UseFreeze();

  void StartCombo() { combo->StartCombo(); }
  void EndCombo() { combo->EndCombo(); }

  bool IsFrozen() const { return clock && clock->IsFrozen(); }

 private:
  void RefreshProgress();
  void CloseLevelPopups();
  void ShowTutorialLater();
  void HideTutorialLater();
  void PlaceTutorialHand();
  // The shared steps of the three booster buttons; `apply` runs only for an available one.
  void UseBooster(BoostItem* item, BuyBoostView::BoostType type, int& stock, const char* saveKey,
                  const std::function<void()>& apply);

  engine::TweenHandle tutorialSweep_;
};

}  // namespace game
