/*
 * Builds one JSON snapshot of the running game, read from the live objects at the moment of the
 * call. The game manager's counters come first, then what is on screen, then the board, and last
 * the services that write their own part. The manager, the audio and UI managers, the board and
 * the "UI" object are read without a check, so they must exist before the first call. Parts that
 * may be absent leave their key out, except "level", which is then null.
 */
#include "game/data/ContentRecords.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/FreeAdsTimer.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/GameApp.h"
#include "game/views/BaseView.h"
#include "game/views/BoostItem.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/OpenLoading.h"
#include "game/views/SliderView.h"
#include "game/views/StoreLayer.h"

namespace game {

nlohmann::json GameApp::DumpState() const {
  const GameManager& m = *manager_;
  nlohmann::json state;
  state["frame"] = runtime_.GetServices().time.frameCount;
  state["time"] = runtime_.GetServices().time.time;
  state["currentState"] = GameStateName(m.currentState);
  state["currentLevel"] = m.currentLevel;
  state["currentCoin"] = m.currentCoin;
  state["currentStar"] = m.currentStar;
  state["inGameStar"] = m.inGameStar;
  state["currentHint"] = m.currentHint;
  state["currentShuffle"] = m.currentShuffle;
  state["currentFreeze"] = m.currentFreeze;
  state["currentXPRank"] = m.currentXPRank;
  state["currentLuckySpinProgress"] = m.currentLuckySpinProgress;
  state["currentRewardVictoryProgress"] = m.currentRewardVictoryProgress;
  // The day is read once, so that "available" and "streak" speak of the same day even if midnight
  // passes during the dump.
  const int64_t today = m.Today();
  state["daily"] = {{"playing", m.playingDaily},
                    {"available", m.daily.IsAvailable(today)},
                    {"streak", m.daily.StreakShown(today)}};
  state["audio"] = {{"musicState", audio_->musicState},
                    {"soundState", audio_->soundState},
                    {"hapticState", audio_->hapticState}};

  // Made an array from the start: a default json value is null, and with no view shown the dump
  // has to say [] instead.
  nlohmann::json shown = nlohmann::json::array();
  // Looks at the direct children of "UI" only. A child without a BaseView is passed over, and a
  // view nested deeper is not listed.
  for (engine::Transform* view : runtime_.GetScene().Find("UI")->GetTransform().Children()) {
    auto* base = view->Owner().GetComponent<BaseView>();
    if (base && base->isShow) shown.push_back(view->Owner().name);
  }
  state["shownViews"] = shown;
  // Either the home view or its slider may be missing; "homePage" is then left out, so a reader
  // has to test for the key.
  if (const SliderView* slider = ui_->homeView ? ui_->homeView->sliderView.Get() : nullptr) {
    state["homePage"] = slider->currentNodeIndex;
  }
  // These are the label texts as displayed, not the numbers behind them. A store without its
  // labels gives empty strings.
  if (const StoreLayer* store = ui_->storeLayer.Get()) {
    state["store"] = {{"freeAds", store->freeAdsValueTxt ? store->freeAdsValueTxt->text : ""},
                      {"freeAdsTimer", store->freeAdsTimerTxt ? store->freeAdsTimerTxt->text : ""}};
  }
  // The start-up loading bar takes every tap until it closes.
  const auto* loading = runtime_.GetScene().FindObjectOfType<OpenLoading>();
  state["openLoading"] = loading != nullptr;

  // The shelf root stands for a built board. With one, the in-game view, its clock and its combo
  // meter are read unchecked and must be there too.
  if (board_->shelfRoot) {
    nlohmann::json level;
    level["record"] = LevelDataToJson(board_->currentLv);
    level["shelfCount"] = board_->shelfCount;
    level["singlePushCount"] = board_->singlePushCount;
    level["shelfDeepMax"] = board_->shelfDeepMax;
    const GameView& view = *ui_->gameView;
    level["currentTime"] = view.clock->currentTime;
    level["timerMax"] = view.clock->timerMax;
    level["currentCollectWares"] = view.currentCollectWares;
    level["collectWaresMax"] = view.collectWaresMax;
    level["comboCount"] = view.combo->comboCount;
    // True in any combo state other than HIDE.
    level["comboShown"] = view.combo->currentComboState != ComboMeter::ComboState::HIDE;
    level["isFrozen"] = view.IsFrozen();
    nlohmann::json boosters;
    const std::pair<const char*, const BoostItem*> items[] = {{"hint", view.hintItem.Get()},
                                                              {"shuffle", view.shuffleItem.Get()},
                                                              {"freeze", view.freezeItem.Get()}};
    for (const auto& [name, item] : items) {
      // A booster without its item keeps its key and gets "?", so "boosters" has the same three
      // keys in each dump.
      boosters[name] = item ? BoostItem::StateName(item->currentState) : "?";
    }
    level["boosters"] = boosters;
    state["level"] = level;
  } else {
    // Written as an explicit null, so "no board" can be told by value without testing for the key.
    state["level"] = nullptr;
  }
  if (m.livesManager) state["lives"] = m.livesManager->DumpState();
  if (m.freeAdsTimer) state["freeAds"] = m.freeAdsTimer->DumpState();
  // Reached through its own static instance, unlike the two above, which hang on the game manager.
  if (AdsControl* ads = AdsControl::instance.Get()) state["ads"] = ads->DumpState();
  if (!m.LastContentError().empty()) state["contentError"] = m.LastContentError();
  return state;
}

}  // namespace game
