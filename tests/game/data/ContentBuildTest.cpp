#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode;
  std::string output;
};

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
  void SetUp() override {
    base = fs::path(testing::TempDir()) / ("content-build-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base);
    fs::copy(SHELFWISE_CONTENT_SOURCE, base / "source", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(base); }
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    fs::path path = base / "source" / file;
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    std::ofstream(path) << text;
  }
  fs::path base;
};

TEST_F(ContentBuildTest, TheAuthoredContentBuilds) {
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
  EXPECT_TRUE(fs::exists(base / "out/Levels/Level200.json"));
  EXPECT_TRUE(fs::exists(base / "out/RankData.json"));
  EXPECT_TRUE(fs::exists(base / "out/Stamps.json"));
  EXPECT_TRUE(fs::exists(base / "out/Milestones.json"));
}

TEST_F(ContentBuildTest, ABrokenTableFailsTheBuildNamingFileRowAndCell) {
  Replace("tables/levels.csv", "\n7,", "\nseven,");
  Outcome outcome = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_NE(outcome.output.find("levels.csv: row 11, cell 0 (ID): \"seven\""), std::string::npos)
      << outcome.output;
}

TEST_F(ContentBuildTest, AMalformedRecordFailsTheBuildNamingTheFile) {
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
}

// Values that used to pass and then hung, overflowed, timed out at once or quietly changed the
// level: each fails the build naming the file and the row or field.
TEST_F(ContentBuildTest, ContentOutOfRangeFailsTheBuildNamingWhere) {
  struct Case {
    const char* file;
    const char* from;
    std::string to;
    std::string message;
  };
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  const Case cases[] = {
      {"tables/levels.csv", "\n7,2,gentle,150,", "\n7,2,gentle,0,",
       "levels.csv: row 11 (level 7): \"time\" must be -1 (200 s) or from 5 to 3600 seconds (it is 0)"},
      {"tables/levels.csv", "\n7,2,gentle,150,", "\n7,2,gentle,-5,", "\"time\" must be -1 (200 s)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,4,", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,2147483647,",
       "levels.csv: row 11 (level 7): \"singlePush\" must be from 0 to 100 (it is 2147483647)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,4,", "\n7,2,gentle,150,3,0,6,3,2,4,6,18,11,",
       "levels.csv: row 11 (level 7): \"singlePush\" 11 is deeper than the layout's shelves may be (10 rows)"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,", "\n7,2,gentle,150,3,0,2147483647,",
       "levels.csv: row 11 (level 7): \"totalProductCount\" must be from 1 to 10000"},
      {"tables/levels.csv", "\n7,2,gentle,150,3,0,6,", "\n7,2,gentle,150,3,0,28,",
       "levels.csv: row 11 (level 7): \"totalProductCount\" 28 is more triples than the layout's 3 "
       "shelves of at most 10 rows hold (27)"},
      {"tables/levels.csv", "\n95,10,firm,185,7,2,30,6,10,", "\n95,10,firm,185,7,2,30,6,99,",
       "levels.csv: row 99 (level 95): \"dynamicProductSet\" 99 names no product set"},
      {"tables/levels.csv", "\n7,2,", "\n7,77,", "levels.csv: row 11 (level 7): \"sceneID\" 77: "},
      {"GamePlaySetting.json", "\"rewardValue\": 50}", "\"rewardValue\": 4294967346}",
       "GamePlaySetting.json: \"openChestReward[0]\" has a rewardValue outside 0 to 1000000 "
       "(4294967346)"},
      {"GamePlaySetting.json", "\"rankStep\": 20", "\"rankStep\": 4294967316",
       "GamePlaySetting.json: \"rankStep\" must be from -2147483648 to 2147483647 (it is 4294967316)"},
      {"ProductSets.json", "[1, 2]", "[1, 4294967298]",
       "ProductSets.json: productSetList[0]: \"productList\" must hold positive whole numbers"},
      {"Layouts/Layout2/Layout2.json", "\"name\": \"Shelves\",", "\"name\": \"Shelves\", \"deep\": " + deep + ",",
       "Layout2.json:5:"},
      {"Layouts/Layout2/Layout2.json", "{\"type\": \"ShelfContainer\"}", "{\"type\": \"ShelfContainr\"}",
       "unknown component type \"ShelfContainr\""},
      {"Layouts/Layout2/Layout2.json", "\"shelfType\": \"TRIPLE\"", "\"shelfType\": \"TRIPEL\"",
       "shelfType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    TearDown();
    SetUp();
    Replace(c.file, c.from, c.to);
    Outcome outcome = RunContentBuild(base / "source", base / "out");
    EXPECT_NE(outcome.exitCode, 0);
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
  }
}

}  // namespace
