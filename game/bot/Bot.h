#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "game/bot/Ledger.h"
#include "game/bot/ViewDriver.h"
#include "game/scene/UiPaths.h"
#include "game/sight/MovePlanner.h"

namespace engine {
class Harness;
}  // namespace engine

namespace game {
class GameApp;
}

namespace bot {

// How the bot answers the fail view when a level's time runs out.
enum class FailAnswer { GIVE_UP, BY_COINS, FREE };

struct BotOptions {
  // After a win, the claim button: the level's stars multiplied, for watching the ad.
  bool claim = false;
  // Boosters: a hint (else a shuffle) when no move is seen or no triple has cleared for a
  // while, a freeze when the clock runs low; an empty booster is got from its offer, by ad
  // first, else for coins.
  bool boosters = false;
  // No moves at all, so every level runs out of time.
  bool lose = false;
  // The answers to one level's time-outs, in order; once they are used up the bot gives up.
  // A continue for coins that the wallet cannot pay opens the store; the bot closes it and
  // takes the next answer.
  std::vector<FailAnswer> continues;
  // With no life left: send the app to the background until a life has grown back, instead
  // of ending the run.
  bool waitForLives = false;
  // After the last level of PlayLevels is won, go on through the win view to the next level.
  bool goOnAfterLastWin = false;
  // A run ends when one level has been given up this many times in a row.
  int maxTriesPerLevel = 5;
  // A person's pace: before each move the bot thinks for about this many seconds of game time
  // (each move's time drawn from paceSeed between half and one and a half times it, and twice
  // it to take in a new board). 0 plays as fast as the board settles.
  double paceSeconds = 0.0;
  uint64_t paceSeed = 1;
  // Off: a casual player, who judges a move by the board it leaves and the one move after it
  // instead of looking five moves deep.
  bool lookahead = true;
};

struct LevelResult {
  int level = 0;
  bool won = false;
  // "cleared", "gave up", or "stuck" (the flow did not go on; the run stops).
  std::string outcome;
  int moves = 0;
  double seconds = 0.0;  // frame time from the level's start to its end
  int stars = 0;         // committed at the win view, multiplied when claimed
  int multiplier = 1;    // the claimed multiplier, 1 when the stars were collected plainly
  int continues = 0;
  int boostersUsed = 0;
  int coinsAfter = 0;         // the wallet once the level's flow is over
  int unevenBoards = 0;       // settled boards whose goods were not whole threes
  int levelSeconds = 0;       // the level's own countdown
  double clockSeconds = 0.0;  // countdown time that ran down, over every continue
  bool firstTry = false;      // the run's first attempt at this level
  // Album packages with every card, once the level's flow is over.
  std::vector<int> stampsFull;
};

// What the win view gave when the bot went on.
struct WinStep {
  bool wentOn = false;
  int starsSeen = 0;   // the win view's star count when it opened
  int multiplier = 1;  // claimed, or 1
  int starsCommitted = 0;
};

// Plays the game through the harness as a player would: it looks only at what is drawn, drags
// items where they show on the screen, and goes on through the real views (the win view's
// buttons, the fail view's answers, the home screen's play button, every pop-up on the way).
class Bot {
 public:
  static constexpr const char* NEXT_BUTTON = game::UiPaths::WIN_NEXT;
  static constexpr const char* CLAIM_BUTTON = game::UiPaths::WIN_CLAIM;
  static constexpr const char* PLAY_BUTTON = game::UiPaths::HOME_PLAY;
  static constexpr const char* COIN_CONTINUE_BUTTON = game::UiPaths::FAIL_COIN_CONTINUE;
  static constexpr const char* FREE_CONTINUE_BUTTON = game::UiPaths::FAIL_FREE_CONTINUE;
  static constexpr const char* GIVE_UP_BUTTON = game::UiPaths::FAIL_GIVE_UP;

  Bot(engine::Harness& harness, game::GameApp& game, BotOptions options = {});

  // Plays on, level after level, until `count` levels are won; a level given up is played
  // again from the home screen while a life is left. One result per level attempt.
  std::vector<LevelResult> PlayLevels(int count);
  // Plays the level on the board to its end: cleared, or given up at a time-out (the home
  // screen is then up).
  LevelResult PlayLevel();
  // One move through touches on the board as `sight` saw it this frame; false when it could
  // not be played as planned.
  bool PlayMove(const Move& move, const BoardSight& sight);
  // After a win: waits for the win view, closes the pop-ups over it, taps claim (and watches
  // the ad) or next, and waits until the next level has started.
  WinStep GoOnAfterWin();
  // On the home screen: taps play if a life is left (after waiting for one, with
  // waitForLives) and waits until the level has started; false when no life is left.
  bool PlayFromHome();

  const BotOptions& Options() const { return options_; }
  // Everything paid and charged so far, as the bot saw it.
  const Ledger& Seen() const { return ledger_; }

 private:
  // Lets frames pass until nothing on the board moves and no triple is waiting to vanish,
  // then checks that the goods on it are still whole threes.
  void WaitUntilSettled();
  void CheckGoodsInThrees();
  // The level on the board has started and is in view, the curtain gone.
  bool LevelInView() const;
  bool WaitForLevelStart();
  // Takes the way out of a pop-up that is up (a reward, a card, an offer): true when it
  // tapped something or waits for a pop-up to become tappable.
  bool HandlePopup();
  // The fail view at a time-out: true when the level goes on, false once it was given up.
  bool AnswerTimeOut(LevelResult& result, size_t& answer);
  // Boosters by the policy; true when one was used.
  bool UseBoosters(bool noMove, double stalledSeconds, LevelResult& result);
  bool UseBooster(Booster kind, LevelResult& result);
  // Refills an empty booster through its offer; true when the button has stock again.
  bool GetBooster(Booster kind);
  bool BoardReady() const;
  std::vector<int> StampsFull();
  double Now() const;
  // With a pace: lets game time pass until this move's thinking time since `since` is over,
  // or the level leaves play.
  void Think(double since, double factor);

  engine::Harness& harness_;
  game::GameApp& game_;
  BotOptions options_;
  ViewDriver view_;
  MovePlanner planner_;
  Ledger ledger_;
  // When a booster whose offer gave nothing may be tried again.
  std::array<double, BOOSTER_KINDS> retryBoosterAt_{};
  // The pace's own draws, apart from the game's random source so that its draws stay the same.
  std::mt19937_64 paceRandom_;
};

}  // namespace bot
