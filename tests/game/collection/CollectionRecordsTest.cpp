/*
 * Loads the real stamp and milestone files, then hands the JSON readers broken documents. Apart
 * from an empty object, the bad stamp files are one valid document with a single change, so the
 * refusal can be traced to that change. The message is checked as closely as the refusal, because
 * it tells whoever edits the content which entry and field to mend.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/data/CollectionRecords.h"

namespace {

using nlohmann::json;

TEST(CollectionRecordsTest, TheAuthoredStampsAndMilestonesLoadWithNumbersFromTheirPositions) {
  engine::Resources resources(SHELFWISE_CONTENT_DIR);
  auto stamps = game::LoadStampContent(resources);
  ASSERT_TRUE(stamps.ok()) << stamps.message();
  ASSERT_EQ(stamps->stamps.size(), 8u);
  for (size_t i = 0; i < stamps->stamps.size(); ++i) {
    // The number is the position in the list, and a stamp's saved state and progress are stored
    // under it, so reordering the list would shift them to other stamps.
    EXPECT_EQ(stamps->stamps[i].stampID, static_cast<int>(i));
    if (i > 0) {
      // Strictly rising, so no two stamps open at the same level.
      EXPECT_GT(stamps->stamps[i].levelUnlock, stamps->stamps[i - 1].levelUnlock);
    }
  }
  ASSERT_EQ(stamps->cards.size(), 8u);
  for (size_t i = 0; i < stamps->cards.size(); ++i) {
    EXPECT_EQ(stamps->cards[i].cellID, static_cast<int>(i));
  }

  auto milestones = game::LoadMilestoneContent(resources);
  ASSERT_TRUE(milestones.ok()) << milestones.message();
  ASSERT_FALSE(milestones->milestones.empty());
  for (size_t i = 0; i < milestones->milestones.size(); ++i) {
    EXPECT_EQ(milestones->milestones[i].mileStoneID, static_cast<int>(i));
    EXPECT_GE(milestones->milestones[i].levelUnlock, 1);
  }
}

// Returns a fresh document that the reader accepts, with one stamp and cards numbered 0 to 7, so
// each case can spoil its own copy.
json GoodStamps() {
  json cards = json::array();
  for (int i = 0; i < 8; ++i) cards.push_back({{"cellID", i}, {"rare", 1}});
  // The JSON library turns a braced list of name and value pairs into an object and other lists
  // into arrays, so the extra braces make the stamps an array holding one object.
  return {{"stamps", {{{"stampName", "A"}, {"levelUnlock", 1}}}}, {"cards", cards}};
}

TEST(CollectionRecordsTest, ABadStampFileIsRefusedNamingTheFileAndField) {
  struct Case {
    const char* what;
    json file;
    const char* message;
  };
  json noName = GoodStamps();
  noName["stamps"][0].erase("stampName");
  json levelZero = GoodStamps();
  levelZero["stamps"][0]["levelUnlock"] = 0;
  json sevenCards = GoodStamps();
  sevenCards["cards"].erase(7);
  json twice = GoodStamps();
  // The last card repeats the number of cards[3]. There are still eight cards, so the count check
  // passes, and the message names the later of the two entries.
  twice["cards"][7]["cellID"] = 3;
  json tooRare = GoodStamps();
  tooRare["cards"][2]["rare"] = 4;
  json textLevel = GoodStamps();
  // The wrong type has a message of its own, apart from the range message that level 0 gets.
  textLevel["stamps"][0]["levelUnlock"] = "one";
  const Case cases[] = {
      {"no list", json::object(), "Stamps.json: \"stamps\" is missing"},
      {"no name", noName, "Stamps.json: stamps[0]: \"stampName\" is missing"},
      {"level 0", levelZero, "Stamps.json: stamps[0]: \"levelUnlock\" must be at least 1"},
      {"text level", textLevel, "Stamps.json: stamps[0]: \"levelUnlock\" must be a whole number"},
      {"seven cards", sevenCards, "Stamps.json: \"cards\" must list exactly 8 cards"},
      {"card twice", twice, "Stamps.json: cards[7]: card number 3 is listed twice"},
      {"too rare", tooRare, "Stamps.json: cards[2]: \"rare\" must be at most 3"},
  };
  // The unspoiled document must pass first, or a refusal below could come from the base and say
  // nothing about the change.
  ASSERT_TRUE(game::StampContentFromJson(GoodStamps(), "Stamps.json").ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = game::StampContentFromJson(c.file, "Stamps.json");
    ASSERT_FALSE(read.ok());
    // Searches for a part of the message, so the reader may say more around it.
    EXPECT_NE(read.message().find(c.message), std::string::npos) << read.message();
  }
}

TEST(CollectionRecordsTest, ABadMilestoneFileIsRefusedNamingTheFileAndField) {
  // The first case stops its expected text at the field's name and leaves the rest of the message
  // open.
  const std::pair<json, const char*> cases[] = {
      {{{"milestones", {{{"levelUnlock", 5}}}}}, "Milestones.json: milestones[0]: \"name\""},
      {{{"milestones", {{{"name", "A"}, {"levelUnlock", 0}}}}},
       "Milestones.json: milestones[0]: \"levelUnlock\" must be at least 1"},
      {{{"milestones", 3}}, "Milestones.json: \"milestones\" must be a list"},
  };
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(message);
    auto read = game::MilestoneContentFromJson(file, "Milestones.json");
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.message().find(message), std::string::npos) << read.message();
  }
}

}  // namespace
