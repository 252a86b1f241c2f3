#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/sight/BoardSight.h"

namespace bot {

// A move: the item in front place `fromPlace` of shelf `fromShelf` goes to the empty front
// place `toPlace` of shelf `toShelf` (indices into BoardSight::shelves).
struct Move {
  int fromShelf = 0;
  int fromPlace = 0;
  int toShelf = 0;
  int toPlace = 0;
  int score = 0;
};

// A greedy player with a look one move ahead: it completes a triple when a third is at hand,
// otherwise gathers pairs beside a free place, empties front rows whose shaded row behind
// looks useful, keeps clear of filling the last free places, and does not walk in circles.
class MovePlanner {
 public:
  // Lines of `depth` moves are looked at; 1 takes the move that looks best at once.
  explicit MovePlanner(int depth = 5) : depth_(depth) {}

  // The best move on what is seen, or none when no item can go anywhere.
  std::optional<Move> Choose(const BoardSight& sight) const;
  // The move was made on the board seen: the board it leaves counts as visited, so that the
  // planner does not walk in circles. A move that could not be made leaves nothing behind.
  void Played(const BoardSight& sight, const Move& move);

 private:
  int depth_;
  std::map<std::vector<int>, int> visits_;  // how often each seen board was left by a move
};

}  // namespace bot
