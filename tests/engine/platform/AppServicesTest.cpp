#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AppServices.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

TEST(AppServicesTest, OpenUrlRecordsAndForwardsToTheOpener) {
  AppServices app;
  app.OpenUrl("https://example.org/a");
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

}  // namespace
}  // namespace engine
