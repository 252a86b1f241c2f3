#pragma once

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/managers/ads/BuiltInAdPanel.h"
#include "game/views/CoinView.h"
#include "tests/game/views/ViewFixture.h"

namespace rewardtest {

struct Stock {
  int coins = 0;
  int hint = 0;
  int shuffle = 0;
  int freeze = 0;
  bool operator==(const Stock&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Stock& s) {
  return out << "{coins " << s.coins << ", hint " << s.hint << ", shuffle " << s.shuffle
             << ", freeze " << s.freeze << "}";
}

// The real game on the home screen of a save past its first run; the reward pop-ups are
// opened over it as their callers open them.
class RewardsFixture : public viewtest::ViewFixture {
 protected:
  void StartHome(const viewtest::Wallet& wallet = {}) {
    save->SetInt(game::GameManager::FIRST_RUN_KEY, 1);
    save->SetInt(game::GameManager::COIN_KEY, wallet.coins);
    save->SetInt(game::GameManager::HINT_KEY, wallet.hint);
    save->SetInt(game::GameManager::SHUFFLE_KEY, wallet.shuffle);
    save->SetInt(game::GameManager::FREEZE_KEY, wallet.freeze);
    Start();
    Seconds(0.2);
  }

  // The wallet as saved; the game manager's fields must agree with it.
  Stock Saved() {
    Stock s{save->GetInt(game::GameManager::COIN_KEY), save->GetInt(game::GameManager::HINT_KEY),
            save->GetInt(game::GameManager::SHUFFLE_KEY),
            save->GetInt(game::GameManager::FREEZE_KEY)};
    game::GameManager& m = Manager();
    EXPECT_EQ(s, (Stock{m.currentCoin, m.currentHint, m.currentShuffle, m.currentFreeze}));
    return s;
  }
  static Stock Gain(const Stock& from, const Stock& to) {
    return {to.coins - from.coins, to.hint - from.hint, to.shuffle - from.shuffle,
            to.freeze - from.freeze};
  }

  game::BuiltInAdPanel& AdPanel() {
    return *runtime->GetScene().FindObjectOfType<game::BuiltInAdPanel>(true);
  }
  // Lets the advertisement that is up run to its end and its reward arrive.
  void WatchAd() {
    ASSERT_TRUE(AdPanel().IsOpen());
    for (int frame = 0; frame < 600 && AdPanel().IsOpen(); ++frame) harness->Advance(1);
    ASSERT_FALSE(AdPanel().IsOpen());
    harness->Advance(2);
  }
  bool Active(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
  bool Active(const char* path) { return Active(harness->Find(path)); }
};

}  // namespace rewardtest
