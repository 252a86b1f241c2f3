#include "game/managers/GameManager.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace {

using game::GAME_STATE;
using game::WaresController;

class BoardTutorialTest : public boardtest::BoardFixture {};

// The first launch drops the player into the tutorial: shelf 0 [B, _, A], shelf 1 [A, A, _],
// shelf 2 [B, B, _]. Two drags with real touches win it.
TEST_F(BoardTutorialTest, TwoDragsWinTheFirstLevel) {
  Start();
  ASSERT_EQ(Manager().currentLevel, 1);
  ASSERT_EQ(Manager().currentState, GAME_STATE::IN_GAME);
  Seconds(0.2);
  game::ShelfController& top = Triple(0);
  WaresController& b = *top.FrontItem(0);
  WaresController& a = *top.FrontItem(2);

  Drag(b, Triple(2), 2);
  Seconds(0.5);
  EXPECT_EQ(View().currentCollectWares, 3);
  EXPECT_EQ(Manager().currentState, GAME_STATE::IN_GAME);

  Drag(a, Triple(1), 2);
  Seconds(0.5);
  EXPECT_EQ(View().currentCollectWares, 6);
  EXPECT_EQ(Manager().currentState, GAME_STATE::LEVEL_CLEAR);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(Rows(Triple(s)),
              (std::vector<boardtest::Row>{{boardtest::E, boardtest::E, boardtest::E}}));
  }
}

}  // namespace
