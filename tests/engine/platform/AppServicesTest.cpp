/*
 * Checks how URLs are recorded, filtered and handed to the system, and how outside programs are
 * launched. The first test replaces the opener with a lambda, so nothing leaves the process; the
 * launch test runs a real shell script that writes down the arguments it received. Failures are
 * expected as log warnings, which LogCapture collects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AppServices.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

TEST(AppServicesTest, OpenUrlRecordsAndForwardsToTheOpener) {
  AppServices app;
  app.OpenUrl("https://example.org/a");
  // The first URL was opened with no opener set: it is recorded, but not forwarded later when one
  // is installed.
  std::vector<std::string> forwarded;
  app.SetUrlOpener([&](std::string_view url) { forwarded.emplace_back(url); });
  app.OpenUrl("mailto:help@example.org");
  EXPECT_EQ(app.OpenedUrls(),
            (std::vector<std::string>{"https://example.org/a", "mailto:help@example.org"}));
  EXPECT_EQ(forwarded, (std::vector<std::string>{"mailto:help@example.org"}));
}

TEST(AppServicesTest, OnlyWebAndMailUrlsReachTheSystemOpener) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case and needs something after it. Text starting with
  // a dash is refused because a launched program could read it as an option.
  const Case cases[] = {
      {"https://example.org/privacy?x=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:help@example.org", true},
      {"", false},
      {"-", false},
      {"--help", false},
      {"-https://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"https:example.org", false},
      {"https://", false},
      {"mailto:", false},
      {"https://example.org/\nsecond line", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(AppServicesTest, DesktopOpenerRefusesWithAWarning) {
  testing_support::LogCapture log;
  OpenUrlWithDesktop("--version");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("--version"), std::string::npos);
}

TEST(AppServicesTest, ALaunchedProgramGetsEachArgumentWholeWithNoShellBetween) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path dir = fs::path(testing::TempDir()) / ("launch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path answer = dir / "argv";
  // A shell between would run the command substitution and split the text at its spaces.
  const std::string url = "https://example.org/a b?x=$(touch " + (dir / "ran").string() + ");'q'";
  // The recorder writes its argument count and first argument, then moves the file into place,
  // so a file that exists is complete.
  LaunchProgram({"sh", "-c", "printf '%s\\n' \"$#\" \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0\"",
                 answer.string(), url});
  // The launch does not wait for the program; this waits for its answer.
  for (int tries = 0; tries < 1000 && !fs::exists(answer); ++tries) {
    // Gives up after 1000 waits of 10 ms, about ten seconds; the file is then missing, the text
    // reads as empty and the comparison fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(answer);
  std::stringstream text;
  text << in.rdbuf();
  // After sh -c the first extra argument becomes $0, here the answer path, and the URL becomes $1,
  // so the count is 1.
  EXPECT_EQ(text.str(), "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists(dir / "ran"));
  fs::remove_all(dir);
}

TEST(AppServicesTest, AProgramThatCannotStartIsAWarning) {
  testing_support::LogCapture log;
  LaunchProgram({"shelfwise-no-such-program"});
  // Read straight after the call, so a failed start must be reported before LaunchProgram returns.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("cannot start shelfwise-no-such-program"), std::string::npos);
}

}  // namespace
}  // namespace engine
