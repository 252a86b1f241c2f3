/*
 * Counts a level's time down while the game is in play, not frozen and not behind the start-up
 * cover. StartClock sets the time; when it runs out, Update moves the state to TIME_OUT, which
 * stops the counting until the state is IN_GAME again. Freeze raises a flag that Update checks,
 * and schedules ResetFreeze to lower it.
 */
#include "game/views/LevelClock.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/BuyBoostView.h"

namespace game {

std::string LevelClock::FormatTime(float seconds) {
  // Rounds up, so 59.2 shows 01:00. The small subtraction absorbs float error: 59.00005 shows
  // 00:59 instead of jumping to 01:00.
  const int whole = seconds > 0.0f ? static_cast<int>(std::ceil(seconds - 1e-4f)) : 0;
  const int minutes = whole / 60;
  const int rest = whole % 60;
  char text[32];
  std::snprintf(text, sizeof(text), "%02d:%02d", minutes, rest);
  return text;
}

void LevelClock::ShowTime() {
  if (!timerTxt) return;
  timerTxt->Owner().SetActive(true);
  timerTxt->text = FormatTime(currentTime);
}

void LevelClock::StartClock(int levelTime) {
  timerMax = levelTime == -1 ? UNTIMED_LEVEL_SECONDS : levelTime;
  currentTime = static_cast<float>(timerMax);
  ShowTime();
}

void LevelClock::ResetFreeze() {
  isFrozen_ = false;
  if (frozenPanel) frozenPanel->SetActive(false);
  if (frozenTimer) frozenTimer->SetActive(false);
}

void LevelClock::Update(float deltaTime) {
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->currentState != GAME_STATE::IN_GAME || isFrozen_) return;
  if (startupCover && startupCover->ActiveInHierarchy()) return;
  if (currentTime - deltaTime > 0.0f) {
    currentTime -= deltaTime;
    if (timerTxt) timerTxt->text = FormatTime(currentTime);
    return;
  }
  // The last positive value stays: the fail view's continue starts again from 60 s anyway.
  engine::Log::Info("level " + std::to_string(manager->currentLevel) + ": time is up");
  if (timerTxt) timerTxt->Owner().SetActive(false);
  // The booster offer leaves the clock running; under the fail view it could be neither seen
  // nor closed, and it would outlive the level.
  if (UIManager* ui = manager->uiManager.Get()) {
    if (BuyBoostView* offer = ui->buyBoostView.Get(); offer && offer->IsUp()) offer->HideView();
  }
  // Set before the fail view is shown; the next Update then returns early, so the time-out isn't
  // raised again each frame.
  manager->currentState = GAME_STATE::TIME_OUT;
  manager->ShowFail();
}

void LevelClock::ResumeAfterTimeOut() {
  GameManager::Instance()->currentState = GAME_STATE::IN_GAME;
  currentTime = RESUME_SECONDS;
  // Also reactivates the text, which the time-out hid.
  ShowTime();
}

void LevelClock::Freeze() {
  isFrozen_ = true;
  if (frozenPanel) frozenPanel->SetActive(true);
  if (frozenTimer) frozenTimer->SetActive(true);
  StartRoutine(FREEZE_SECONDS, [this] { ResetFreeze(); });
}

}  // namespace game
