/*
 * Builds a small content folder on disk for each test and has a BoardGenerator resolve level
 * numbers against it through an engine runtime. The board asks the manager for the current level
 * through a callback, so a test sets that field, clears the board and calls ResolveLevel. The
 * results are read back from the board's loaded record and shelf counts, and from the replay keys
 * in the runtime's store.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Runtime.h"
#include "game/data/ContentRecords.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/scene/GameApp.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// An ofstream does not create folders, so the parents are made first. The temporary stream closes
// at the end of its statement, so the text is on disk when this returns.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A content folder of its own: a few level records and one layout whose shelves are mixed.
class ResolveLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = fs::path(testing::TempDir()) / ("resolve-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Level 6 is left out on purpose, for the test of missing content.
    for (int level : {5, 50, 120, 199, 200}) {
      Write(root / ("Levels/Level" + std::to_string(level) + ".json"),
            LevelDataToJson(LevelData{level, 9, 90, 10, 1, 3, 1}).dump());
    }
    const char* shelf =
        R"({"name": "%s", "components": [{"type": "ShelfController", "shelfType": "%s"}],
                            "children": [{"name": "Container", "components": [{"type": "ShelfContainer"}]}]})";
    auto make = [&](const char* name, const char* type) {
      char buffer[512];
      std::snprintf(buffer, sizeof(buffer), shelf, name, type);
      return std::string(buffer);
    };
    // The SINGLE shelf comes before the two TRIPLE ones, so a count that relied on TRIPLE shelves
    // coming first would be wrong.
    Write(root / "Layouts/Layout9/Layout9.json",
          R"({"name": "Layout9", "children": [{"name": "Shelves", "children": [)" +
              make("A", "SINGLE") + "," + make("B", "TRIPLE") + "," + make("C", "TRIPLE") + "]}]}");
    engine::RuntimeOptions options;
    options.contentRoot = root.string();
    options.seed = 11;
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    // The layout names its components as text, so the game's types are registered before any
    // layout is loaded.
    RegisterGameComponents(runtime->GetResources().Registry());
    manager = runtime->GetScene().CreateObject("Managers")->AddComponent<GameManager>();
    board = runtime->GetScene().CreateObject("Board")->AddComponent<BoardGenerator>();
    // The level is read at each call, so a later change of currentLevel reaches the next
    // ResolveLevel.
    board->levelToPlay = [this] { return manager->currentLevel; };
    board->setting = &manager->gamePlaySetting;
  }
  void TearDown() override {
    // The scene owns manager and board, so both pointers dangle from here on.
    runtime.reset();
    fs::remove_all(root);
  }
  int Resolve(int currentLevel) {
    manager->currentLevel = currentLevel;
    board->ClearBoard();
    engine::Status s = board->ResolveLevel();
    EXPECT_TRUE(s.ok()) << s.message();
    // This is the ID of the record that was loaded, which differs from currentLevel when a replay
    // was drawn.
    return board->currentLv.ID;
  }

  fs::path root;
  std::unique_ptr<engine::Runtime> runtime;
  GameManager* manager = nullptr;
  BoardGenerator* board = nullptr;
};

TEST_F(ResolveLevelTest, CountsShelvesByTypeInAnyOrder) {
  EXPECT_EQ(Resolve(5), 5);
  EXPECT_EQ(board->shelfCount, 2);
  EXPECT_EQ(board->singlePushCount, 1);
  EXPECT_EQ(board->shelfDeepMax, 3);
  ASSERT_TRUE(board->shelfRoot);
  EXPECT_EQ(board->shelfRoot->GetTransform().Parent(), &board->GetTransform());
}

TEST_F(ResolveLevelTest, LevelsAboveTheLastAuthoredOneReplayAStableDraw) {
  EXPECT_EQ(Resolve(200), 200) << "level 200 itself is played as authored";
  EXPECT_EQ(runtime->Store().GetInt(BoardGenerator::REPLAY_FOR_KEY), 0);
  // Only the authored records 50, 120 and 199 exist, so any other draw fails to load;
  // reseed until the draw lands on one of them, as a real table would hold them all.
  std::set<int> seen;
  for (uint64_t seed = 1; seen.size() < 2 && seed < 5000; ++seed) {
    runtime->GetRandom().Seed(seed);
    // With the key left in place, level 201 would reuse its saved draw and the new seed would
    // change nothing.
    runtime->Store().DeleteKey(BoardGenerator::REPLAY_FOR_KEY);
    manager->currentLevel = 201;
    board->ClearBoard();
    if (!board->ResolveLevel().ok()) continue;
    int drawn = board->currentLv.ID;
    EXPECT_GE(drawn, 50);
    EXPECT_LE(drawn, 199);
    EXPECT_EQ(runtime->Store().GetInt(BoardGenerator::REPLAY_FOR_KEY), 201);
    EXPECT_EQ(runtime->Store().GetInt(BoardGenerator::REPLAY_LEVEL_KEY), drawn);
    // The same level number again loads the same replay level, whatever the random source.
    runtime->GetRandom().Seed(seed * 7919 + 3);
    EXPECT_EQ(Resolve(201), drawn);
    seen.insert(drawn);
  }
  EXPECT_FALSE(seen.empty());
}

TEST_F(ResolveLevelTest, MissingContentIsAnErrorNamingTheFile) {
  manager->currentLevel = 6;
  engine::Status s = board->ResolveLevel();
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.message().find("Levels/Level6.json"), std::string::npos) << s.message();
}

}  // namespace
}  // namespace game
