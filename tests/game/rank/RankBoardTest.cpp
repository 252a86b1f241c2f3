/*
 * Runs the ranking page over a real home screen and reads back what its rows, tabs and player's
 * row show. The page is built first and fills its boards on the next frame, and the tests use that
 * gap to change the table before the rows are made. One authored table feeds both boards: the
 * first 20 entries go to the all-time board and the next 20 to the monthly one. Switching tabs
 * changes canvas groups and leaves the rows in place, so the rows of a hidden board can still be
 * inspected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/ContentPaths.h"
#include "game/data/Sprites.h"
#include "game/scene/HomePages.h"
#include "game/views/RankItem.h"
#include "game/views/RankLayer.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using game::RankItem;
using game::RankLayer;

constexpr const char* PAGE = "UI/RankPage";
constexpr const char* ALL_TIME_TAB = "UI/RankPage/AllTimeTab";
constexpr const char* MONTHLY_TAB = "UI/RankPage/MonthlyTab";
constexpr const char* ALL_TIME_ROWS = "UI/RankPage/AllTimeBoard/Rows";
constexpr const char* MONTHLY_ROWS = "UI/RankPage/MonthlyBoard/Rows";
// Both the number of rows on a full board and the offset in the table at which the monthly block
// begins.
constexpr int RANKING_SIZE = 20;

// The home screen of a save past its first run, with the ranking page built over it as the
// home pager builds it: an object stretched to the canvas, started on the next frame.
class RankBoardTest : public rewardtest::RewardsFixture {
 protected:
  // The star total goes into the save before the home screen starts, so that it is there to be
  // loaded.
  void StartHomeWithStars(int stars) {
    save->SetInt(game::GameManager::STAR_KEY, stars);
    StartHome();
  }
  // Built but not started; a test may swap the table in before the page starts.
  RankLayer& BuildPage() {
    engine::Scene& scene = runtime->GetScene();
    engine::Transform& canvas = scene.Find("UI")->GetTransform();
    game::SceneContext context{*runtime, scene, game::UiKit(scene), &canvas};
    engine::GameObject* page = context.ui.Fill("RankPage", canvas);
    return *game::BuildRankLayer(context, *page);
  }
  // The single frame is what starts the page and creates its rows; before it the boards are empty.
  RankLayer& StartPage() {
    RankLayer& layer = BuildPage();
    harness->Advance(1);
    return layer;
  }

  // Returns the rows in child order, which the tests treat as rank order, and passes over children
  // that carry no RankItem.
  std::vector<RankItem*> Rows(const char* root) {
    std::vector<RankItem*> rows;
    for (engine::Transform* child : harness->Find(root)->GetTransform().Children()) {
      if (auto* item = child->Owner().GetComponent<RankItem>()) rows.push_back(item);
    }
    return rows;
  }
  // A row without a medal has its medal object switched off, so the sprite is read only while the
  // object is active. This works for the hidden board too, because hiding a board leaves its
  // objects active.
  static std::string Medal(const RankItem& row) {
    return row.rankMedal->Owner().ActiveInHierarchy() ? row.rankMedal->sprite : "none";
  }
  // Shown and Hidden each demand all three settings, so a pane that is half faded, or invisible
  // but still taking taps, counts as neither.
  bool Shown(const engine::CanvasGroup& pane) {
    return pane.alpha == 1.0f && pane.interactable && pane.blocksRaycasts;
  }
  bool Hidden(const engine::CanvasGroup& pane) {
    return pane.alpha == 0.0f && !pane.interactable && !pane.blocksRaycasts;
  }
};

TEST_F(RankBoardTest, BoardsShowTheTwoBlocksOfTheTableNumberedFromOne) {
  StartHomeWithStars(0);
  RankLayer& layer = StartPage();
  const auto& table = layer.rankingData.rankDataList;
  ASSERT_GE(table.size(), 2u * RANKING_SIZE) << "the authored table covers both boards";

  const std::vector<RankItem*> allTime = Rows(ALL_TIME_ROWS);
  const std::vector<RankItem*> monthly = Rows(MONTHLY_ROWS);
  ASSERT_EQ(allTime.size(), static_cast<size_t>(RANKING_SIZE));
  ASSERT_EQ(monthly.size(), static_cast<size_t>(RANKING_SIZE));
  // Row i of the monthly board comes from table entry i + 20 but is numbered from one again: entry
  // 20 is shown as rank 1.
  for (int i = 0; i < RANKING_SIZE; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(allTime[i]->userNameTxt->text, table[i].userName);
    EXPECT_EQ(allTime[i]->scoreTxt->text, std::to_string(table[i].score));
    EXPECT_EQ(allTime[i]->rankTxt->text, std::to_string(i + 1));
    EXPECT_EQ(monthly[i]->userNameTxt->text, table[i + RANKING_SIZE].userName);
    EXPECT_EQ(monthly[i]->scoreTxt->text, std::to_string(table[i + RANKING_SIZE].score));
    EXPECT_EQ(monthly[i]->rankTxt->text, std::to_string(i + 1));
    EXPECT_EQ(allTime[i]->GetTransform().LocalScale(), glm::vec3(1.0f));
  }
  // Medals go to the first three of each board only.
  const std::string medals[] = {game::Sprites::MEDAL_GOLD, game::Sprites::MEDAL_SILVER,
                                game::Sprites::MEDAL_BRONZE};
  for (int i = 0; i < RANKING_SIZE; ++i) {
    const std::string expected = i < 3 ? medals[i] : "none";
    EXPECT_EQ(Medal(*allTime[i]), expected) << "all-time row " << i;
    EXPECT_EQ(Medal(*monthly[i]), expected) << "monthly row " << i;
  }
  // The boards order by score, as a leaderboard reads, and the all-time one runs higher.
  for (int i = 1; i < 2 * RANKING_SIZE; ++i) {
    // Entry 20 opens the monthly block, so comparing it with entry 19 would cross from one board
    // to the other. That pair is checked after the loop.
    if (i == RANKING_SIZE) continue;
    EXPECT_GT(table[i - 1].score, table[i].score) << "table row " << i;
  }
  EXPECT_GT(table[RANKING_SIZE - 1].score, table[RANKING_SIZE].score);
}

TEST_F(RankBoardTest, RowShowsItsBoardRankAndMedal) {
  StartHomeWithStars(0);
  RankLayer& layer = StartPage();
  // One row set again and again: a medal hidden for one rank must come back for the next.
  RankItem& row = *layer.rankItemTemplate(harness->Find(PAGE)->GetTransform(), 0);
  struct Case {
    int rankID;
    int rankingSize;
    const char* rank;
    std::string medal;
  };
  // A rank above the board size is shown less that size: 23 on a board of 20 reads 3 and gets
  // bronze, and 11 on a board of 10 reads 1 and gets gold. Rank 20 is still within the board and
  // stays 20, while 0 and -2 are shown unchanged and get no medal. The order alternates rows with
  // and without a medal to catch one left over from the row before.
  const Case cases[] = {
      {1, 20, "1", game::Sprites::MEDAL_GOLD},
      {20, 20, "20", "none"},
      {2, 20, "2", game::Sprites::MEDAL_SILVER},
      {0, 20, "0", "none"},
      {23, 20, "3", game::Sprites::MEDAL_BRONZE},
      {21, 20, "1", game::Sprites::MEDAL_GOLD},
      {24, 20, "4", "none"},
      {3, 20, "3", game::Sprites::MEDAL_BRONZE},
      {-2, 20, "-2", "none"},
      {11, 10, "1", game::Sprites::MEDAL_GOLD},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rankID);
    row.SetData({c.rankID, "Tester", 1234}, c.rankingSize);
    EXPECT_EQ(row.rankTxt->text, c.rank);
    EXPECT_EQ(Medal(row), c.medal);
    EXPECT_EQ(row.userNameTxt->text, "Tester");
    EXPECT_EQ(row.scoreTxt->text, "1234");
  }
}

TEST_F(RankBoardTest, TabsSwapTheBoardsAndSoundAfterTheFirstChoice) {
  StartHomeWithStars(0);
  // Counted before the page exists, so a sound made by its opening choice of tab would show up as
  // a difference.
  const int before = ButtonSounds();
  RankLayer& layer = StartPage();
  // The page opens on the all-time board without a sound.
  EXPECT_EQ(ButtonSounds(), before);
  EXPECT_TRUE(Shown(*layer.allTab));
  EXPECT_TRUE(Hidden(*layer.monthlyTab));
  EXPECT_TRUE(layer.allTabSelectObj->ActiveSelf());
  EXPECT_FALSE(layer.monthlyTabSelectObj->ActiveSelf());

  struct Step {
    const char* tab;
    bool monthlyShown;
  };
  // Each tab is also tapped a second time in a row: the board must stay as it is, yet the sound
  // must play again.
  const Step steps[] = {{MONTHLY_TAB, true},
                        {MONTHLY_TAB, true},
                        {ALL_TIME_TAB, false},
                        {ALL_TIME_TAB, false},
                        {MONTHLY_TAB, true}};
  int sounds = before;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.tab);
    ASSERT_TRUE(harness->Tap(step.tab).ok());
    harness->Advance(1);
    EXPECT_EQ(ButtonSounds(), ++sounds) << "every tap sounds, also on the tab already shown";
    EXPECT_EQ(Shown(*layer.monthlyTab), step.monthlyShown);
    // One flag drives all four checks, because exactly one board and one tab marker may be on at a
    // time.
    EXPECT_EQ(Hidden(*layer.allTab), step.monthlyShown);
    EXPECT_EQ(layer.monthlyTabSelectObj->ActiveSelf(), step.monthlyShown);
    EXPECT_EQ(layer.allTabSelectObj->ActiveSelf(), !step.monthlyShown);
    // The hidden board's rows take no taps.
    EXPECT_EQ(engine::CanvasGroup::AllowsRaycasts(Rows(MONTHLY_ROWS)[0]->Owner()),
              step.monthlyShown);
  }
}

TEST_F(RankBoardTest, PlayersRowFollowsTheStarTotalOnlyAtHomeEntry) {
  StartHomeWithStars(75);
  RankLayer& layer = StartPage();
  // InitNode is what copies the star total into the player's row. The rank and name beside it are
  // fixed texts.
  layer.InitNode();
  EXPECT_EQ(layer.myRankingTxt->text, RankLayer::MY_RANKING);
  EXPECT_EQ(layer.myUserNameTxt->text, RankLayer::MY_USER_NAME);
  EXPECT_EQ(layer.myScoreTxt->text, "75");

  // A star chest opened on the home page spends stars; the page keeps the old total.
  Manager().currentStar = 45;
  Manager().CommitStars();
  // Two frames give the page a chance to pick up the new total by itself; the row must still read
  // 75 until InitNode runs again.
  harness->Advance(2);
  EXPECT_EQ(layer.myScoreTxt->text, "75");
  layer.InitNode();
  EXPECT_EQ(layer.myScoreTxt->text, "45");
  EXPECT_EQ(layer.myRankingTxt->text, RankLayer::MY_RANKING);
}

TEST_F(RankBoardTest, ShortTableBuildsTheRowsItHasAndLogsOneErrorNamingTheTable) {
  struct Case {
    int rows;
    size_t allTime;
    size_t monthly;
  };
  // The all-time board is served first: 25 entries give 20 rows and leave 5 for the monthly board,
  // while 12 leave it with none.
  for (const Case c : {Case{25, 20, 5}, Case{12, 12, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.rows);
    StartHomeWithStars(0);
    RankLayer& layer = BuildPage();
    // The table must be cut after the build and before the first frame, since the rows are made
    // from it on that frame. The entry passed to resize would only be used if the table had to
    // grow.
    layer.rankingData.rankDataList.resize(c.rows, {7, "Someone", 10});
    // Capturing begins after the home screen is up, so only lines logged from the page's start
    // onwards are counted.
    engine::testing_support::LogCapture log;
    // The second frame shows that the error is not logged again on every frame.
    harness->Advance(2);
    EXPECT_EQ(Rows(ALL_TIME_ROWS).size(), c.allTime);
    EXPECT_EQ(Rows(MONTHLY_ROWS).size(), c.monthly);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(game::ContentPaths::RANK_TABLE), std::string::npos)
        << log.Lines()[0];
    // The page still works.
    EXPECT_TRUE(harness->Tap(MONTHLY_TAB).ok());
    harness->Advance(1);
    EXPECT_TRUE(Shown(*layer.monthlyTab));
  }
}

TEST_F(RankBoardTest, TwentyRowsFitBetweenTheHomeCountersAndTheTabBar) {
  StartHomeWithStars(0);
  StartPage();
  // Canvas units at 720 x 1280; the home screen keeps about 200 at the top and the bottom.
  auto bounds = [&](const std::string& path) {
    auto corners = harness->Find(path)->GetComponent<engine::RectTransform>()->WorldCorners();
    return std::pair{corners[0], corners[2]};  // bottom-left, top-right
  };
  const auto [pageMin, pageMax] = bounds(PAGE);
  // World size of one canvas unit, taken from the page's own height, so the limits hold at
  // whatever scale the canvas has.
  const float unit = (pageMax.y - pageMin.y) / 1280.0f;
  const float top = pageMax.y - 200.0f * unit;
  const float bottom = pageMin.y + 200.0f * unit;
  for (const char* root : {ALL_TIME_ROWS, MONTHLY_ROWS}) {
    // Dropping the last path part turns ".../AllTimeBoard/Rows" into the board that holds the
    // rows.
    const auto [boardMin, boardMax] =
        bounds(std::string(root).substr(0, std::string(root).rfind('/')));
    EXPECT_LE(boardMax.y, top);
    const auto [firstMin, firstMax] = bounds(std::string(root) + "/Row1");
    const auto [lastMin, lastMax] = bounds(std::string(root) + "/Row20");
    EXPECT_LE(firstMax.y, boardMax.y);
    EXPECT_GE(lastMin.y, boardMin.y) << "the last row lies inside its board";
    EXPECT_GE(lastMin.x, boardMin.x);
    EXPECT_LE(lastMax.x, boardMax.x);
    const auto [mineMin, mineMax] = bounds("UI/RankPage/MyRank");
    EXPECT_GT(boardMin.y, mineMax.y) << "the player's row stays clear of the board";
    EXPECT_GE(mineMin.y, bottom);
  }
  for (const char* tab : {ALL_TIME_TAB, MONTHLY_TAB}) {
    // The second corner is the top right one, so this keeps the upper edge of each tab below the
    // home counters.
    EXPECT_LE(bounds(tab).second.y, top);
  }
}

}  // namespace
