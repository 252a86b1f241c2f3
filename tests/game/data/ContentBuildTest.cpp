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

TEST_F(ContentBuildTest, TrailingBlankLinesBuildAndATwiceListedLevelNamesBothRows) {
  std::ofstream(base / "source/tables/levels.csv", std::ios::app) << "\n,,,,,,,,,,,,,\n\n";
  std::ofstream(base / "source/tables/ranking.csv", std::ios::app) << "\n\n";
  Outcome blank = RunContentBuild(base / "source", base / "out");
  EXPECT_EQ(blank.exitCode, 0) << blank.output;

  Replace("tables/levels.csv", "\n57,", "\n12,");
  Outcome twice = RunContentBuild(base / "source", base / "out");
  EXPECT_NE(twice.exitCode, 0);
  EXPECT_NE(twice.output.find("levels.csv: rows 16 and 61: duplicate level 12"), std::string::npos)
      << twice.output;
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

}  // namespace
