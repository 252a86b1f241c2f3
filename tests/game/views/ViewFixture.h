#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/AdsControl.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"
#include "tests/support/GameFixture.h"

namespace viewtest {

struct Wallet {
  int coins = 100;
  int hint = 1;
  int shuffle = 1;
  int freeze = 1;
  int stars = 0;
};

// The real game, started on a save that is past its first run and stands at `level`, and sent
// straight into that level.
class ViewFixture : public testsupport::GameFixture {
 protected:
  void StartLevel(int level, const Wallet& wallet = {}) {
    save->SetInt(game::GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(game::GameManager::COIN_KEY, wallet.coins);
    save->SetInt(game::GameManager::HINT_KEY, wallet.hint);
    save->SetInt(game::GameManager::SHUFFLE_KEY, wallet.shuffle);
    save->SetInt(game::GameManager::FREEZE_KEY, wallet.freeze);
    save->SetInt(game::GameManager::STAR_KEY, wallet.stars);
    save->SetInt(game::GameManager::LEVEL_KEY, level);
    // A save standing at `level`, with no win of an earlier level left to settle.
    save->DeleteKey(game::GameManager::WON_STARS_KEY);
    save->DeleteKey(game::GameManager::WON_NEXT_LEVEL_KEY);
    Start();
    Manager().PlayLevel();
    Seconds(0.2);  // the fades are over
  }

  void Seconds(double seconds) { harness->AdvanceSeconds(seconds); }
  // The house ad loads a little after start-up.
  bool WaitForRewardedAd() {
    for (int frame = 0; frame < 180; ++frame) {
      if (game::AdsControl::instance && game::AdsControl::instance->IsRewardedAdReady())
        return true;
      harness->Advance(1);
    }
    return false;
  }

  game::GameManager& Manager() { return app->Manager(); }
  game::UIManager& Ui() { return app->Ui(); }
  game::GameView& Hud() { return *app->Ui().gameView; }
  game::GAME_STATE State() { return Manager().currentState; }
  int ButtonSounds() { return app->Audio().btnSound->PlayCount(); }
};

}  // namespace viewtest
