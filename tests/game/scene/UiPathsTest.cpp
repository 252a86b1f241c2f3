#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "game/scene/UiPaths.h"
#include "tests/support/GameFixture.h"

namespace {

namespace fs = std::filesystem;
using game::UiPaths::ALL;

class UiPathsTest : public testsupport::GameFixture {};

// Every named path is an object of the built scene (home and level views are all built at
// start-up), so a layout that renames one fails here.
TEST_F(UiPathsTest, EveryPathIsAnObjectOfTheBuiltScene) {
  Start();
  std::set<std::string> seen;
  for (const char* path : ALL) {
    EXPECT_NE(runtime->GetScene().Find(path), nullptr) << path;
    EXPECT_TRUE(seen.insert(path).second) << path << " is listed twice";
    EXPECT_EQ(game::UiPaths::Leaf(path), fs::path(path).filename().string()) << path;
  }
}

// The browser tests read the header's paths from the JSON the web build writes, and the scripts
// that the kill test plays through the program cannot include it, so any path either still
// quotes must be one of its paths (and so an object of the scene).
TEST_F(UiPathsTest, TheBrowserTestsAndScriptsUseOnlyNamedPaths) {
  const std::set<std::string> named(std::begin(ALL), std::end(ALL));
  const std::regex quoted(R"(['"`](UI/[^'"`]+)['"`])");
  const std::pair<const char*, const char*> folders[] = {{"web/tests", ".mjs"},
                                                         {"tests/kill", ".cpp"}};
  for (auto [folder, extension] : folders) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SHELFWISE_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != extension) continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) {
        EXPECT_TRUE(named.count((*it)[1].str()))
            << folder << "/" << entry.path().filename().string() << ": " << (*it)[1].str()
            << " is not in game/scene/UiPaths.h";
      }
    }
    EXPECT_GT(files, 0) << "no " << extension << " files under " << folder;
  }
}

}  // namespace
