#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bot/MovePlanner.h"

namespace engine {
class GameObject;
class Harness;
}  // namespace engine

namespace game {
class GameApp;
}

namespace bot {

struct LevelResult {
  int level = 0;
  bool won = false;
  std::string outcome;  // "cleared", "time out" or "stuck"
  int moves = 0;
  double seconds = 0.0;  // frame time from the level's start to its end
};

// Plays the game through the harness as a player would: it looks only at what is drawn on the
// board, touches an item where it shows on the screen, drags it over a shelf and lets go.
class Bot {
 public:
  Bot(engine::Harness& harness, game::GameApp& game);

  // Plays the level on the board to its end.
  LevelResult PlayLevel();
  // Plays `count` levels, from the one on the board on.
  std::vector<LevelResult> PlayLevels(int count);
  // One move through touches; false when it could not be played as planned.
  bool PlayMove(const Move& move);
  // Goes on to the next level once a level is won.
  void GoOnAfterWin();
  // Goes on to the next level after a level that was not won, so each level is tried once.
  void GoOnAfterLoss();

  int maxStuckSeconds = 2;

 private:
  // Lets frames pass until nothing on the board moves and no triple is waiting to vanish.
  void WaitUntilSettled();
  // Taps the way out of a pop-up that holds the level (a reward, an unlocked card).
  bool DismissPopup();
  // A finger on the button's centre lands on the button, not on something over it.
  bool Reachable(const engine::GameObject& button);
  bool BoardReady() const;

  engine::Harness& harness_;
  game::GameApp& game_;
  MovePlanner planner_;
  std::map<std::string, int> dismissTries_;  // taps on each pop-up while it has been up
};

// Totals of results per band of levels, as a text table.
std::string WinRateTable(const std::vector<LevelResult>& results);

}  // namespace bot
