#pragma once

#include <array>

namespace bot {

// Booster kinds in the order of the in-game buttons.
enum class Booster { HINT = 0, SHUFFLE = 1, FREEZE = 2 };
constexpr int BOOSTER_KINDS = 3;

// What the bot saw the game pay and charge over a run, counted at each step from what the
// screens showed (the stars on the win view, the amount a reward offered, the price on a
// button), never from the wallet: a run's saved wallet can be checked against it.
struct Ledger {
  int levelsWon = 0;
  int attempts = 0;
  // The win view's stars, times the claimed multiplier where the stars were claimed.
  int starsCommitted = 0;
  int claims = 0;
  int rankRewards = 0;
  int coinsEarned = 0;  // rank rewards taken, at the amount their view offered
  int coinsSpent = 0;   // continues and boosters bought with coins, at the price shown
  int continuesByCoins = 0;
  int continuesFree = 0;
  int givenUp = 0;    // levels given up at the fail view, each of which costs a life
  int lifeWaits = 0;  // times the app went to the background for a life to grow back
  int chestsClosed = 0;
  int wheelsClosed = 0;
  int cardsCollected = 0;
  // Settled boards on which some product's goods were not a multiple of three.
  int unevenBoards = 0;
  std::array<int, BOOSTER_KINDS> boostersUsed{};
  std::array<int, BOOSTER_KINDS> boostersBoughtByAd{};
  std::array<int, BOOSTER_KINDS> boostersBoughtByCoins{};

  int& Used(Booster b) { return boostersUsed[static_cast<size_t>(b)]; }
  int& BoughtByAd(Booster b) { return boostersBoughtByAd[static_cast<size_t>(b)]; }
  int& BoughtByCoins(Booster b) { return boostersBoughtByCoins[static_cast<size_t>(b)]; }
  // Boosters got minus boosters used, for one kind.
  int StockChange(Booster b) const {
    const auto i = static_cast<size_t>(b);
    return boostersBoughtByAd[i] + boostersBoughtByCoins[i] - boostersUsed[i];
  }
};

}  // namespace bot
