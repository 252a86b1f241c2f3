/*
 * Pins down what ParseCommandLine accepts, its defaults and the exact wording of its errors. A
 * parse yields either options or an error text, so the tests check for options before reading
 * them.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLineTest, ParsesFlagsAndValuesInBothSpellings) {
  // The list holds the arguments alone, without a program name. Values come both as the next
  // argument and after an equals sign.
  ParseOutcome p = ParseCommandLine({"--headless", "--frames", "120", "--dt=0.02", "--seed", "9",
                                     "--test-level=4", "--size", "390x844", "--dump-state"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_TRUE(p.options->headless);
  EXPECT_EQ(*p.options->frames, 120);
  EXPECT_FLOAT_EQ(p.options->dt, 0.02f);
  EXPECT_EQ(*p.options->seed, 9u);
  EXPECT_EQ(*p.options->testLevel, 4);
  EXPECT_EQ(p.options->width, 390);
  EXPECT_EQ(p.options->height, 844);
  EXPECT_TRUE(p.options->dumpState);
}

TEST(CommandLineTest, ReadsTheBotsPaceAndStyle) {
  ParseOutcome p = ParseCommandLine({"--bot-pace", "2.5", "--bot-no-lookahead", "--bot-tries=9"});
  ASSERT_TRUE(p.options) << p.error;
  EXPECT_FLOAT_EQ(p.options->botPace, 2.5f);
  EXPECT_TRUE(p.options->botNoLookahead);
  EXPECT_EQ(*p.options->botTries, 9);
  // An empty command line is valid. The pace then reads 0, while the number of tries stays unset
  // rather than zero.
  ParseOutcome plain = ParseCommandLine({});
  ASSERT_TRUE(plain.options);
  EXPECT_EQ(plain.options->botPace, 0.0f);
  EXPECT_FALSE(plain.options->botNoLookahead);
  EXPECT_FALSE(plain.options->botTries);
}

TEST(CommandLineTest, RejectsWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Zero is refused for --dt, --test-level and --bot-tries. "2s" starts with a number but still
  // fails, so trailing characters are not ignored.
  const Case cases[] = {
      {{"--fly"}, "unknown option \"--fly\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "bad value \"ten\" for --frames"},
      {{"--dt", "0"}, "bad value \"0\" for --dt"},
      {{"--test-level", "0"}, "bad value \"0\" for --test-level"},
      {{"--size", "10x10"}, "bad value \"10x10\" for --size"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--bot-pace", "-1"}, "bad value \"-1\" for --bot-pace"},
      {{"--bot-pace", "2s"}, "bad value \"2s\" for --bot-pace"},
      {{"--bot-tries", "0"}, "bad value \"0\" for --bot-tries"},
  };
  for (const Case& c : cases) {
    ParseOutcome p = ParseCommandLine(c.args);
    EXPECT_FALSE(p.options);
    EXPECT_EQ(p.error, c.error);
  }
}

}  // namespace
}  // namespace app
