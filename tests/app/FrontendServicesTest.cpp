#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrontendServices.h"
#include "tests/engine/platform/LogCapture.h"

namespace app {
namespace {

using Launches = std::vector<std::vector<std::string>>;

struct Chosen {
  engine::AppServices app;
  Launches launches;
};

// The services a run of `shelfwise ARGS` gives the game, with a launcher that only records.
void Choose(Chosen& chosen, const std::vector<std::string>& args) {
  ParseOutcome parsed = ParseCommandLine(args);
  ASSERT_TRUE(parsed.options) << parsed.error;
  ChooseAppServices(chosen.app, *parsed.options, [&chosen](const std::vector<std::string>& argv) {
    chosen.launches.push_back(argv);
  });
}

TEST(FrontendServicesTest, TheWindowOpensLinksWithTheDesktopOpener) {
  Chosen chosen;
  Choose(chosen, {});
  // Shell characters stay in the one argument: nothing reads them as commands.
  const std::string terms = "https://example.org/terms?a=1&b=$(touch x);echo 'y'";
  chosen.app.OpenUrl(terms);
  chosen.app.OpenUrl("mailto:help@example.org");
  EXPECT_EQ(chosen.launches,
            (Launches{{"xdg-open", terms}, {"xdg-open", "mailto:help@example.org"}}));
}

TEST(FrontendServicesTest, TheWindowRefusesLinksTheOpenerCouldMisread) {
  Chosen chosen;
  Choose(chosen, {"--size", "390x844"});
  engine::testing_support::LogCapture log;
  for (const char* url : {"", "--help", "file:///etc/passwd", "javascript:alert(1)"}) {
    chosen.app.OpenUrl(url);
  }
  EXPECT_TRUE(chosen.launches.empty());
  EXPECT_EQ(log.Lines().size(), 4u);
  // Still recorded: the settings buttons answered, whatever the platform then did.
  EXPECT_EQ(chosen.app.OpenedUrls().size(), 4u);
}

TEST(FrontendServicesTest, HeadlessRunsRecordLinksAndLaunchNothing) {
  Chosen chosen;
  Choose(chosen, {"--headless"});
  chosen.app.OpenUrl("https://example.org/privacy");
  EXPECT_TRUE(chosen.launches.empty());
  EXPECT_EQ(chosen.app.OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
}

}  // namespace
}  // namespace app
