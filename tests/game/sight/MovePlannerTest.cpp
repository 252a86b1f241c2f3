#include <gtest/gtest.h>

#include <vector>

#include "game/sight/MovePlanner.h"

namespace {

// TRIPLE shelves with nothing behind their front rows, every place in reach.
bot::BoardSight Fronts(const std::vector<std::vector<int>>& rows) {
  bot::BoardSight sight;
  for (const auto& row : rows) {
    bot::SeenShelf shelf;
    for (int product : row) {
      bot::SeenPlace place;
      place.product = product;
      place.touchable = true;
      shelf.front.push_back(place);
    }
    sight.shelves.push_back(shelf);
  }
  return sight;
}

bool Completes(const bot::Move& m) {
  return m.fromShelf == 1 && m.fromPlace == 1 && m.toShelf == 0 && m.toPlace == 1;
}

// The last three goods of a level: the third goes between the other two at once. A move that
// was chosen but never made (the item could not be picked) must not count as a board already
// visited, or the planner shies away from the clear and carries the odd one round the shelves.
TEST(MovePlannerTest, TheClearStaysTheChoiceUntilItIsMade) {
  const bot::BoardSight last = Fronts({{35, 0, 35}, {0, 35, 0}, {0, 0, 0}, {0, 0, 0}});
  bot::MovePlanner planner;
  for (int look = 0; look < 3; ++look) {
    const auto move = planner.Choose(last);
    ASSERT_TRUE(move) << "look " << look;
    EXPECT_TRUE(Completes(*move)) << "look " << look << ": shelf " << move->fromShelf << " place "
                                  << move->fromPlace << " to shelf " << move->toShelf << " place "
                                  << move->toPlace;
  }
}

bool Same(const bot::Move& a, const bot::Move& b) {
  return a.fromShelf == b.fromShelf && a.fromPlace == b.fromPlace && a.toShelf == b.toShelf &&
         a.toPlace == b.toPlace;
}

// A board that a made move left is avoided: on the same sight the planner then takes another
// way, while choosing alone changes nothing.
TEST(MovePlannerTest, ABoardLeftByAMadeMoveIsAvoided) {
  const bot::BoardSight start = Fronts({{1, 2, 0}, {3, 0, 0}, {4, 5, 0}});
  bot::MovePlanner planner;
  const auto first = planner.Choose(start);
  ASSERT_TRUE(first);
  EXPECT_TRUE(Same(*planner.Choose(start), *first));
  planner.Played(start, *first);
  const auto again = planner.Choose(start);
  ASSERT_TRUE(again);
  EXPECT_FALSE(Same(*again, *first));
}

}  // namespace
