/*
 * Runs one ad showing from Open until it is watched, skipped or closed. Update drives the
 * countdown and calls Finish at the end time. Finish, Skip and Close all go through Hide, which
 * releases the pause and drops both callbacks.
 */
#include "game/managers/ads/BuiltInAdPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Services.h"
#include "engine/platform/AppServices.h"

namespace game {

double BuiltInAdPanel::SecondsLeft() const {
  if (!open_) return 0.0;
  return std::max(0.0, endTime_ - GetServices().time.unscaledTime);
}

void BuiltInAdPanel::Open(double seconds, bool blockInput, std::function<void()> onWatched,
                          std::function<void()> onSkipped) {
  open_ = true;
  onWatched_ = std::move(onWatched);
  onSkipped_ = std::move(onSkipped);
  // The ad counts down on frame time that runs while the game below it is paused; it ends
  // `seconds` after this frame.
  endTime_ = GetServices().time.unscaledTime + seconds;
  pausedGame_ = blockInput;
  if (pausedGame_) GetServices().app->PauseGameTime(true);
  if (backdrop) backdrop->raycastTarget = blockInput;
  if (root) root->SetActive(true);
  RefreshCountdown();
}

void BuiltInAdPanel::Skip() {
  if (!open_) return;
  // Moved out first because Hide clears it, and called last so that the callback finds the panel
  // already closed.
  std::function<void()> skipped = std::move(onSkipped_);
  Hide();
  if (skipped) skipped();
}

void BuiltInAdPanel::Close() {
  if (open_) Hide();
}

void BuiltInAdPanel::Update(float) {
  if (!open_) return;
  if (GetServices().time.unscaledTime >= endTime_ - 1e-6) {
    Finish();
    return;
  }
  RefreshCountdown();
}

void BuiltInAdPanel::OnDestroy() {
  // A panel destroyed while its ad is up must still release the pause; after Hide the flag is
  // false, so it is not released twice.
  if (pausedGame_) GetServices().app->PauseGameTime(false);
}

void BuiltInAdPanel::Finish() {
  std::function<void()> watched = std::move(onWatched_);
  Hide();
  if (watched) watched();
}

void BuiltInAdPanel::Hide() {
  open_ = false;
  if (pausedGame_) GetServices().app->PauseGameTime(false);
  pausedGame_ = false;
  onWatched_ = nullptr;
  onSkipped_ = nullptr;
  if (root) root->SetActive(false);
}

void BuiltInAdPanel::RefreshCountdown() {
  if (!countdownTxt) return;
  // Rounded up, so 2.3 seconds left shows 3; the small tolerance keeps 5.0000001 at 5 instead of
  // 6.
  const int whole = static_cast<int>(std::ceil(SecondsLeft() - 1e-6));
  countdownTxt->text = COUNTDOWN_PREFIX + std::to_string(std::max(whole, 0));
}

}  // namespace game
