/*
 * Runs the content build as a separate process on a private copy of the authored content and
 * checks its exit code, its messages and the files it writes. The failure tests follow one path:
 * copy the sources, edit them as plain text, build, then look for the expected message in the
 * captured output. These edits depend on the exact text of the authored files, so a change to the
 * content may need a change here. The rebuild and link tests prepare the output folder beforehand
 * and check what is removed, replaced or left alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// exitCode is -1 when popen fails or the process did not exit normally, for instance when a signal
// ended it, so such a run never passes for a good build.
struct Outcome {
  int exitCode;
  std::string output;
};

// The quotes keep a path with spaces in one piece, and 2>&1 joins the error stream to the one
// popen reads, so messages from both end up in `output`.
Outcome RunContentBuild(const fs::path& source, const fs::path& output) {
  std::string command = std::string(SHELFWISE_CONTENT_TOOL) + " '" + source.string() + "' '" +
                        output.string() + "' 2>&1";
  Outcome outcome{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (fgets(buffer, sizeof(buffer), pipe)) outcome.output += buffer;
  int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Copies the authored content, lets the test break one file, and runs the content build.
class ContentBuildTest : public ::testing::Test {
 protected:
  // Also called by hand by a test that needs fresh content for each case, so it must work more
  // than once. The process id keeps test processes running at the same time apart; remove_all
  // clears what an earlier one may have left under the same id.
  void SetUp() override {
    base = fs::path(testing::TempDir()) / ("content-build-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    fs::copy(SHELFWISE_CONTENT_SOURCE, base / "source", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(base); }
  // Changes the first match only. A missing `from` fails the test, but the ASSERT leaves just this
  // helper, so the caller goes on with unchanged content. The temporary ofstream closes at the end
  // of its statement, so the file is complete before the build reads it.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    fs::path path = base / "source" / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    std::ofstream(path) << text;
  }
  std::string Read(const std::string& file) {
    std::ifstream in(base / "source" / file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  fs::path base;
};

// Everything under a folder, relative to it; a link is listed as itself, never followed.
std::set<std::string> Listing(const fs::path& root) {
  std::set<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Only names are gathered, so equal listings say nothing about equal contents.
    entries.insert(entry.path().lexically_relative(root).string());
  }
  return entries;
}

// The baseline for the failure tests: unedited content must build, or their non-zero exit codes
// would prove nothing about the edits.
TEST_F(ContentBuildTest, TheAuthoredContentBuilds) {
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_TRUE(fs::exists(base / "out/Levels/Level200.json"));
  EXPECT_TRUE(fs::exists(base / "out/RankData.json"));
  EXPECT_TRUE(fs::exists(base / "out/Stamps.json"));
  EXPECT_TRUE(fs::exists(base / "out/Milestones.json"));
}

TEST_F(ContentBuildTest, ARebuildKeepsNothingTheSourcesNoLongerMake) {
  // A layout no level uses yet, so that removing it leaves every level buildable.
  fs::create_directories(base / "source/Layouts/Layout20");
  fs::copy_file(base / "source/Layouts/Layout19/Layout19.json",
                base / "source/Layouts/Layout20/Layout20.json");
  ASSERT_EQ(RunContentBuild(base / "source", base / "out").exitCode, 0);
  ASSERT_TRUE(fs::exists(base / "out/Layouts/Layout20/Layout20.json"));
  // Links into the output from outside it: removed as links, their targets untouched.
  fs::create_directories(base / "outside/Layout99");
  std::ofstream(base / "outside/Level999.json") << "{}";
  std::ofstream(base / "outside/Layout99/Layout99.json") << "{}";
  fs::create_symlink(base / "outside/Level999.json", base / "out/Levels/Level999.json");
  fs::create_directory_symlink(base / "outside/Layout99", base / "out/Layouts/Layout99");
  // Outside the folders the build fills (where the build system keeps its stamp).
  std::ofstream(base / "out/.built") << "";

  // A level row, a layout and a product go.
  std::string levels = Read("tables/levels.csv");
  // The newline in front ties the search to the start of a row. The erase runs from it up to, but
  // not including, the next newline, so one newline is left between levels 56 and 58.
  const size_t row = levels.find("\n57,");
  ASSERT_NE(row, std::string::npos);
  levels.erase(row, levels.find('\n', row + 1) - row);
  std::ofstream(base / "source/tables/levels.csv") << levels;
  fs::remove_all(base / "source/Layouts/Layout20");
  nlohmann::json goods = nlohmann::json::parse(Read("Goods/goods.json"));
  // Pins down which product goes, as the rebuild must still succeed without it.
  ASSERT_EQ(goods["goods"].back()["id"], 58);
  goods["goods"].erase(goods["goods"].size() - 1);
  std::ofstream(base / "source/Goods/goods.json") << goods.dump(2);

  Outcome rebuilt = RunContentBuild(base / "source", base / "out");
  ASSERT_EQ(rebuilt.exitCode, 0) << rebuilt.output;
  // A build of the same sources into an empty folder gives the expected listing, so the test keeps
  // no list of files of its own. `.built` is added because it lies outside the folders the build
  // fills and must survive.
  ASSERT_EQ(RunContentBuild(base / "source", base / "fresh").exitCode, 0);
  std::set<std::string> expected = Listing(base / "fresh");
  expected.insert(".built");
  EXPECT_EQ(Listing(base / "out"), expected);
  EXPECT_FALSE(fs::exists(base / "out/Levels/Level57.json"));
  EXPECT_TRUE(fs::exists(base / "out/Levels/Level58.json"));
  EXPECT_FALSE(fs::exists(base / "out/Layouts/Layout20"));
  EXPECT_TRUE(fs::exists(base / "outside/Level999.json"));
  EXPECT_TRUE(fs::exists(base / "outside/Layout99/Layout99.json"));
}

TEST_F(ContentBuildTest, LinksWhereTheBuildWritesAreReplacedNeverWrittenThrough) {
  // A linked folder, and a linked file in a real one.
  fs::create_directories(base / "outside/levels");
  fs::create_directories(base / "out/Goods");
  std::ofstream(base / "outside/levels/Level999.json") << "{}";
  std::ofstream(base / "outside/goods.json") << "{}";
  fs::create_directory_symlink(base / "outside/levels", base / "out/Levels");
  fs::create_symlink(base / "outside/goods.json", base / "out/Goods/goods.json");
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_FALSE(fs::is_symlink(base / "out/Levels"));
  EXPECT_FALSE(fs::is_symlink(base / "out/Goods/goods.json"));
  EXPECT_TRUE(fs::exists(base / "out/Levels/Level1.json"));
  // No new name may appear behind the links, and the old goods.json must still hold its two
  // characters: a write through either link would show in one of these checks.
  EXPECT_EQ(Listing(base / "outside"),
            (std::set<std::string>{"goods.json", "levels", "levels/Level999.json"}));
  std::ifstream in(base / "outside/goods.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{}");
}

TEST_F(ContentBuildTest, ABrokenTableFailsTheBuildNamingFileRowAndCell) {
  // The newline keeps level 57 and the like from matching. Level 7 is on row 11 because four lines
  // come before the level rows; cells count from 0.
  Replace("tables/levels.csv", "\n7,", "\nseven,");
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("levels.csv: row 11, cell 0 (ID): \"seven\""), std::string::npos)
      << outcome.output;
}

TEST_F(ContentBuildTest, TrailingBlankLinesBuildAndATwiceListedLevelNamesBothRows) {
  // A row of nothing but commas must count as blank, just like an empty one.
  std::ofstream(base / "source/tables/levels.csv", std::ios::app) << "\n,,,,,,,,,,,,,\n\n";
  std::ofstream(base / "source/tables/ranking.csv", std::ios::app) << "\n\n";
  Outcome blank = RunContentBuild(base / "source", base / "out");
  EXPECT_EQ(blank.exitCode, 0) << blank.output;

  // Adds to the blank lines from above. Level 57 sits on row 4 + 57 = 61 and level 12 on row 16,
  // the two rows the message names.
  Replace("tables/levels.csv", "\n57,", "\n12,");
  Outcome twice = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(twice.exitCode, 0);
  EXPECT_NE(twice.output.find("levels.csv: rows 16 and 61: duplicate level 12"), std::string::npos)
      << twice.output;
}

TEST_F(ContentBuildTest, AMalformedRecordFailsTheBuildNamingTheFile) {
  // The old value passes to "unused", so `"rankStep": 30` becomes `"rankStep": "twenty", "unused":
  // 30`: still well-formed JSON, wrong only in the type of rankStep.
  Replace("GamePlaySetting.json", "\"rankStep\"", "\"rankStep\": \"twenty\", \"unused\"");
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("GamePlaySetting.json: \"rankStep\" must be a whole number"),
            std::string::npos)
      << outcome.output;
}

TEST_F(ContentBuildTest, ABrokenMilestoneListFailsTheBuildNamingTheFile) {
  Replace("Milestones.json", "\"levelUnlock\": 5", "\"levelUnlock\": 0");
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_NE(
      outcome.output.find("Milestones.json: milestones[0]: \"levelUnlock\" must be at least 1"),
      std::string::npos)
      << outcome.output;

  // Mends the first break, so that its message cannot hide the second one.
  Replace("Milestones.json", "\"levelUnlock\": 0", "\"levelUnlock\": 5");
  Replace("Milestones.json", "\"rewardType\": \"HINT\"", "\"rewardType\": \"GEMS\"");
  outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("Milestones.json: milestones[0]: reward[1] needs a rewardType of "
                                "COIN, HINT, SHUFFLE or FREEZE"),
            std::string::npos)
      << outcome.output;
}

// Values that used to pass and then hung, overflowed, timed out at once or quietly changed the
// level: each fails the build naming the file and the row or field.
TEST_F(ContentBuildTest, ContentOutOfRangeFailsTheBuildNamingWhere) {
  // `message` is a part of the expected output and may stop short of its end. `to` is a
  // std::string because one case builds its text at run time.
  struct Case {
    const char* file;
    const char* from;
    std::string to;
    std::string message;
  };
  // Arrays nested 100 deep and properly closed, so the depth alone is what the build can object
  // to.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // Some numbers would look right if cut to 32 bits: 4294967298 is 2^32 + 2 and would turn into
  // the 2 it replaces, 4294967346 into 50 and 4294967316 into 20. Others step just over a limit,
  // such as 28 triples where the layout holds 27. A singlePush of 11 passes the general range of 0
  // to 100 and fails only on the 10 rows of its layout, so both checks are covered.
  const Case cases[] = {
      {"tables/levels.csv", "\n7,2,gentle,150,", "\n7,2,gentle,0,",
       "levels.csv: row 11 (level 7): \"time\" must be -1 (200 s) or from 5 to 3600 seconds (it is "
       "0)"},
      {"tables/levels.csv", "\n7,2,gentle,150,", "\n7,2,gentle,-5,", "\"time\" must be -1 (200 s)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,4,",
       "\n7,2,gentle,150,3,0,6,3,2,4,6,18,2147483647,",
       "levels.csv: row 11 (level 7): \"singlePush\" must be from 0 to 100 (it is 2147483647)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,4,",
       "\n7,2,gentle,150,3,0,6,3,2,4,6,18,11,",
       "levels.csv: row 11 (level 7): \"singlePush\" 11 is deeper than the layout's shelves may be "
       "(10 rows)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,", "\n7,2,gentle,150,3,0,2147483647,",
       "levels.csv: row 11 (level 7): \"totalProductCount\" must be from 1 to 10000"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,", "\n7,2,gentle,150,3,0,28,",
       "levels.csv: row 11 (level 7): \"totalProductCount\" 28 is more triples than the layout's 3 "
       "shelves of at most 10 rows hold (27)"},
      {"tables/levels.csv", "\n95,10,firm,143,7,2,30,6,10,", "\n95,10,firm,143,7,2,30,6,99,",
       "levels.csv: row 99 (level 95): \"dynamicProductSet\" 99 names no product set"},
      {"tables/levels.csv", "\n7,2,", "\n7,77,", "levels.csv: row 11 (level 7): \"sceneID\" 77: "},
      {"GamePlaySetting.json", "\"rewardValue\": 50}", "\"rewardValue\": 4294967346}",
       "GamePlaySetting.json: \"openChestReward[0]\" has a rewardValue outside 0 to 1000000 "
       "(4294967346)"},
      {"GamePlaySetting.json", "\"rankStep\": 30", "\"rankStep\": 4294967316",
       "GamePlaySetting.json: \"rankStep\" must be from -2147483648 to 2147483647 (it is "
       "4294967316)"},
      {"GamePlaySetting.json", "{\"fromLevel\": 31,", "{\"fromLevel\": 11,",
       "GamePlaySetting.json: \"openChestSteps[3]\" starts at level 11, not after the step "
       "before it (level 21)"},
      {"GamePlaySetting.json", "\"openChestNumber\": 120}", "\"openChestNumber\": 0}",
       "GamePlaySetting.json: \"openChestSteps[1]\": \"openChestNumber\" must be from 1 to "},
      {"GamePlaySetting.json", "\"openChestSteps\": [", "\"openChestSteps\": [7, ",
       "GamePlaySetting.json: \"openChestSteps[0]\" must be a JSON object"},
      {"ProductSets.json", "[1, 2]", "[1, 4294967298]",
       "ProductSets.json: productSetList[0]: \"productList\" must hold positive whole numbers"},
      {"Layouts/Layout2/Layout2.json", "\"name\": \"Shelves\",",
       "\"name\": \"Shelves\", \"deep\": " + deep + ",", "Layout2.json:5:"},
      {"Layouts/Layout2/Layout2.json", "{\"type\": \"ShelfContainer\"}",
       "{\"type\": \"ShelfContainr\"}", "unknown component type \"ShelfContainr\""},
      {"Layouts/Layout2/Layout2.json", "\"shelfType\": \"TRIPLE\"", "\"shelfType\": \"TRIPEL\"",
       "shelfType"},
      {"Goods/goods.json", "\"accent\": [0.18, 0.55, 0.25], \"mark\": \"star\"",
       "\"accent\": [0.18, 0.55, 0.25], \"mark\": \"circle\"",
       "ProductSets.json: productSetList[0] (ID 1): products 1 and 2 both carry the mark "
       "\"circle\""},
      {"Texts/de.json", "\"Level {}\": \"Level {}\"", "\"Level {}\": \"Level\"",
       "de.json: \"Level {}\" places 1 numbers, its translation \"Level\" 0"},
      {"Texts/fr.json", "\"Play\": ", "\"Plays\": ", "fr.json: \"Play\" is missing"},
      {"Stamps.json", "\"Blue Harbour\"", "\"Blue Harbor\"",
       "Stamps.json: stamps[2]: the name \"Blue Harbor\" is not in Texts/Languages.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // Each case starts from untouched sources; otherwise an earlier broken file could fail a later
    // build, whatever that case's own edit. The framework's own SetUp and TearDown still frame the
    // loop, so the calls stay paired.
    TearDown();
    SetUp();
    Replace(c.file, c.from, c.to);
    Outcome outcome = RunContentBuild(base / "source", base / "out");
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
  }
}

// A stamp fills only from cards drawn in play: one whose package no draw reaches, by its place
// in the list or on the levels the table has, fails the build naming the stamp.
TEST_F(ContentBuildTest, AStampThatNoCardDrawReachesFailsTheBuild) {
  // `breakIt` runs inside the loop, after the sources are copied again, and not while the cases
  // are listed, so what it reads and edits is the fresh copy.
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* message;
  };
  const Case cases[] = {
      {"a ninth stamp",
       [&] {
         Replace("Stamps.json", R"({"stampName": "Golden Harvest", "levelUnlock": 100})",
                 R"({"stampName": "Golden Harvest", "levelUnlock": 100},
    {"stampName": "Silver Lake", "levelUnlock": 150})");
       },
       "Stamps.json: stamps[8] (\"Silver Lake\"): album package 8 never gets a card; cards are "
       "drawn for packages 0..7"},
      {"a table of 100 levels",
       [&] {
         std::istringstream in(Read("tables/levels.csv"));
         std::string kept, line;
         // Keeps the four lines before the level rows and then levels 1 to 100. Package 7 first
         // gets cards at level 115, which the shortened table no longer has.
         for (int row = 0; row < 4 + 100 && std::getline(in, line); ++row) kept += line + "\n";
         std::ofstream(base / "source/tables/levels.csv") << kept;
       },
       "Stamps.json: stamps[7] (\"Golden Harvest\"): album package 7 gets cards from level 115, "
       "past the last level 100"},
  };
  for (const Case& c : cases) {
    // Only the sources are renewed between cases; the output folder may stay, as these checks look
    // at nothing but the exit code and the messages.
    fs::remove_all(base / "source");
    fs::copy(SHELFWISE_CONTENT_SOURCE, base / "source", fs::copy_options::recursive);
    c.breakIt();
    Outcome outcome = RunContentBuild(base / "source", base / "out");
    EXPECT_NE(outcome.exitCode, 0) << c.what;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.what << "\n"
                                                                 << outcome.output;
  }
}

}  // namespace
