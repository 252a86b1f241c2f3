/*
 * Feeds small CSV texts and JSON records to the level, ranking, level record and goods readers and
 * checks both the values and the exact error texts. Each reader returns a result that holds either
 * the data or a message naming the source passed in, so no files are needed. The CSV tests put the
 * same four heading lines before their rows, which fixes the row numbers expected in messages.
 */
#include <gtest/gtest.h>

#include "game/data/ContentRecords.h"
#include "game/data/LevelParser.h"
#include "game/data/RankParser.h"

namespace game {
namespace {

// Rows in messages count from 1 and include these four lines, so the first data row is row 5.
const std::string kHeadings = "title\nnames\nunits\nnotes\n";

// Cells count from 0: ID is 0, sceneID 1, time 3, totalProductCount 6, dynamicProductSet 8,
// singlePush 12 and roundsEmptyPlaceCount 13. The x cells lie in columns that are not read; in a
// column that is read, such text would be an error.
TEST(LevelParserTest, ReadsTheColumnsItUsesAndSkipsTheHeadings) {
  auto levels =
      LevelParser::ParseText(kHeadings +
                                 "7,3,note,90,x,x,12,x,5,x,x,x,4,2|9\n"
                                 "8,2,,-1,,,4,,-,,,,3\n"  // blank marker in cell 8, no cell 13
                                 "9,1,short row,60\n",    // fewer cells: the rest stay 0
                             "levels.csv");
  ASSERT_TRUE(levels.ok()) << levels.message();
  ASSERT_EQ(levels->size(), 3u);
  const LevelDataModel& a = (*levels)[0];
  EXPECT_EQ(a.ID, 7);
  EXPECT_EQ(a.sceneID, 3);
  EXPECT_EQ(a.time, 90);
  EXPECT_EQ(a.totalProductCount, 12);
  EXPECT_EQ(a.dynamicProductSet, 5);
  EXPECT_EQ(a.singlePush, 4);
  EXPECT_EQ(a.roundsEmptyPlaceCount, 2) << "the first piece of cell 13";
  // The parser passes -1 through as it stands and does not turn it into seconds.
  EXPECT_EQ((*levels)[1].time, -1);
  EXPECT_EQ((*levels)[1].dynamicProductSet, 0);
  EXPECT_EQ((*levels)[1].roundsEmptyPlaceCount, 0);
  EXPECT_EQ((*levels)[2].time, 60);
  EXPECT_EQ((*levels)[2].totalProductCount, 0);
  EXPECT_EQ((*levels)[2].singlePush, 0);
}

TEST(LevelParserTest, ABadCellNamesTheTableRowCellAndText) {
  auto levels = LevelParser::ParseText(kHeadings + "1,1,,90,,,6\n2,1,,ninety,,,6\n", "levels.csv");
  ASSERT_FALSE(levels.ok());
  // The bad cell is in the second data row: four headings plus two gives row 6.
  EXPECT_EQ(levels.message(), "levels.csv: row 6, cell 3 (time): \"ninety\" is not a whole number");
  auto unterminated = LevelParser::ParseText(kHeadings + "1,\"open\n", "levels.csv");
  ASSERT_FALSE(unterminated.ok());
  EXPECT_NE(unterminated.message().find("levels.csv: line 5"), std::string::npos)
      << unterminated.message();
}

// Levels 1, 2, 3 and 2 sit in rows 5 to 8, so the pair is rows 6 and 8. The second record's
// different scene and time do not make it another level; the ID alone decides.
TEST(LevelParserTest, ALevelListedTwiceNamesTheRowsOfBoth) {
  auto levels =
      LevelParser::ParseText(kHeadings + "1,1,,90\n2,1,,90\n3,1,,90\n2,2,,80\n", "levels.csv");
  ASSERT_FALSE(levels.ok());
  EXPECT_EQ(levels.message(), "levels.csv: rows 6 and 8: duplicate level 2");
}

TEST(TablesTest, BlankRowsAtTheEndOfATableAreNoRows) {
  // How editors and spreadsheets end a table after its last row.
  const char* endings[] = {"\n", "\n\n", "\r\n\r\n\r\n", "\n,,,,\n", "\n \t\n,\n", "\n\n\n"};
  // Each ending is glued to the last data row, so the first newline ends that row and whatever
  // follows must add nothing, be it commas, spaces, tabs or CRLF pairs.
  for (const char* ending : endings) {
    auto levels = LevelParser::ParseText(kHeadings + "1,1,,90\n2,1,,80" + ending, "levels.csv");
    ASSERT_TRUE(levels.ok()) << levels.message();
    EXPECT_EQ(levels->size(), 2u);
    auto ranks = RankParser::ParseText(kHeadings + "1,a,900\n2,b,800" + ending, "ranking.csv");
    ASSERT_TRUE(ranks.ok()) << ranks.message();
    EXPECT_EQ(ranks->size(), 2u);
  }
  // A blank row with rows after it is still a row with no level number.
  auto gap = LevelParser::ParseText(kHeadings + "1,1,,90\n\n2,1,,80\n", "levels.csv");
  ASSERT_FALSE(gap.ok());
  EXPECT_EQ(gap.message(), "levels.csv: row 6, cell 0 (ID): \"\" is not a whole number");
}

TEST(RankParserTest, ReadsIdNameAndScoreKeepingTheNameAsWritten) {
  // The quoted comma does not split the name, the fourth cell is ignored, and the spaces around
  // the second name are kept.
  auto ranks = RankParser::ParseText(kHeadings + "1,\"Jam, Not Jelly\",900,extra\n2, spaced ,800\n",
                                     "ranking.csv");
  ASSERT_TRUE(ranks.ok()) << ranks.message();
  ASSERT_EQ(ranks->size(), 2u);
  EXPECT_EQ((*ranks)[0].userName, "Jam, Not Jelly");
  EXPECT_EQ((*ranks)[0].score, 900);
  EXPECT_EQ((*ranks)[1].userName, " spaced ");
  EXPECT_FALSE(RankParser::ParseText(kHeadings + "x,name,1\n", "ranking.csv").ok());
}

// A built record edited by hand is checked again by the game as it loads it.
TEST(ContentRecordsTest, LevelRecordsOutOfRangeAreErrorsNotTruncations) {
  // The value 4294967306 is 2^32 + 10, so cutting it to 32 bits would give 10, a valid count; the
  // range check has to come before the narrowing. 2147483647 does fit an int and is refused by the
  // field's own limit instead.
  const std::pair<const char*, nlohmann::json> cases[] = {
      {"Level3.json: \"time\" must be -1 (200 s) or from 5 to 3600 seconds (it is 0)",
       {{"time", 0}}},
      {"Level3.json: \"time\" must be -1 (200 s) or from 5 to 3600 seconds (it is 3601)",
       {{"time", 3601}}},
      {"Level3.json: \"singlePush\" must be from 0 to 100 (it is 100000)",
       {{"singlePush", 100000}}},
      {"Level3.json: \"totalProductCount\" must be from 1 to 10000 (it is 2147483647)",
       {{"totalProductCount", 2147483647}}},
      {"Level3.json: \"totalProductCount\" must be from -2147483648 to 2147483647 (it is "
       "4294967306)",
       {{"totalProductCount", 4294967306LL}}},
      {"Level3.json: \"ID\" must be a whole number", {{"ID", 18446744073709551615ULL}}},
  };
  for (const auto& [message, change] : cases) {
    nlohmann::json level = LevelDataToJson(LevelData{3, 2, 90, 10, 4, 3, 1});
    // Only the one field is replaced in a valid record, so the expected message can come from
    // nothing else.
    level.update(change);
    auto read = LevelDataFromJson(level, "Level3.json");
    ASSERT_FALSE(read.ok()) << change;
    EXPECT_EQ(read.message(), message);
  }
  // A time of -1 is accepted although it lies below the smallest number of seconds.
  EXPECT_TRUE(LevelDataFromJson(LevelDataToJson(LevelData{3, 2, -1, 10, 4, 0, 1}), "L").ok());
}

TEST(ContentRecordsTest, RecordsRejectMissingAndMistypedFields) {
  nlohmann::json level = LevelDataToJson(LevelData{3, 2, 90, 10, 4, 3, 1});
  auto back = LevelDataFromJson(level, "Level3.json");
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->totalProductCount, 10);
  level.erase("sceneID");
  auto missing = LevelDataFromJson(level, "Level3.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.message(), "Level3.json: \"sceneID\" is missing");
  level["sceneID"] = "two";
  EXPECT_EQ(LevelDataFromJson(level, "Level3.json").message(),
            "Level3.json: \"sceneID\" must be a whole number");

  // The two goods differ only in id, name and colour. Shape, accent, mark and size are equal, so a
  // player could tell them apart by colour alone, and the catalog is refused.
  auto goods = GoodsCatalogFromJson(nlohmann::json::parse(R"({"goods": [
        {"id": 1, "name": "a", "shape": "can", "color": [1,0,0], "accent": [1,1,1], "mark": "star", "size": [0.8,1,0.8]},
        {"id": 2, "name": "b", "shape": "can", "color": [0,0,1], "accent": [1,1,1], "mark": "star", "size": [0.8,1,0.8]}]})"),
                                    "goods.json");
  ASSERT_FALSE(goods.ok());
  EXPECT_NE(goods.message().find("colour alone"), std::string::npos) << goods.message();
}

}  // namespace
}  // namespace game
