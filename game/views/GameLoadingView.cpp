/*
 * Covers the screen at once, holds, then slides four pieces apart to reveal what changed behind
 * them. ShowView closes the curtain and starts the slides, and the end of the right title's slide
 * runs OnCurtainOpened, which hides the view and resets the pieces. The game state is read at both
 * ends: leaving home is reported to the ads control when the curtain closes, and arriving in a
 * level when it opens.
 */
#include "game/views/GameLoadingView.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/PlayerSettings.h"

namespace game {

void GameLoadingView::ShowView() {
  GameManager* manager = GameManager::Instance();
  AdsControl* ads = AdsControl::instance.Get();
  // The state must still be IN_HOME when this is called, or the departure is not reported.
  if (ads && manager->currentState == GAME_STATE::IN_HOME) {
    engine::Log::Debug("loading curtain: leaving home");
    ads->OnLoadingFromHome();
  }

  if (canvasGroup) canvasGroup->alpha = 1.0f;
  isShow = true;
  for (auto& slide : slides_) slide.Kill();
  slides_.clear();
  // The slides below are relative, so each piece has to stand at its closed place first: the left
  // half goes from -240 to -640, the right from 240 to 640.
  Close();

  AudioManager* audio = AudioManager::instance.Get();
  if (audio && audio->loadingGameSound) audio->loadingGameSound->Play();

  const std::pair<engine::RectTransform*, float> pieces[] = {{bgLeft.Get(), -SLIDE},
                                                             {bgRight.Get(), SLIDE},
                                                             {titleLeft.Get(), -SLIDE},
                                                             {titleRight.Get(), SLIDE}};
  const float seconds = PlayerSettings::CurrentMotion().Flight(SLIDE_SECONDS);
  for (const auto& [piece, by] : pieces) {
    if (!piece) continue;
    engine::TweenHandle slide =
        engine::TweenLocalMoveAxis(piece->GetTransform(), engine::Axis::X, by, seconds)
            .SetRelative()
            .SetEase(engine::Ease::LINEAR)
            .SetDelay(HOLD_SECONDS);
    // All pieces share one delay and duration, so one callback is enough for the set. It hangs on
    // titleRight, which must be set for the curtain to finish opening.
    if (piece == titleRight.Get()) slide.OnComplete([this] { OnCurtainOpened(); });
    slides_.push_back(slide);
  }
}

void GameLoadingView::Close() {
  const std::pair<engine::RectTransform*, float> closed[] = {{bgLeft.Get(), -HALF_OFFSET},
                                                             {bgRight.Get(), HALF_OFFSET},
                                                             {titleLeft.Get(), 0.0f},
                                                             {titleRight.Get(), 0.0f}};
  for (const auto& [piece, x] : closed) {
    // Sets y and z to 0 as well, so the pieces have to be laid out on their parent's centre line.
    if (piece) piece->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
  }
}

void GameLoadingView::OnCurtainOpened() {
  slides_.clear();
  // Hidden first, so the pieces jump back to their closed places unseen.
  HideView();
  Close();
  AdsControl* ads = AdsControl::instance.Get();
  if (ads && GameManager::Instance()->currentState == GAME_STATE::IN_GAME) {
    engine::Log::Debug("loading curtain: opened on a level");
    ads->OnLoadingIntoGame();
  }
}

void GameLoadingView::HideView() {
  if (canvasGroup) canvasGroup->alpha = 0.0f;
  isShow = false;
}

}  // namespace game
