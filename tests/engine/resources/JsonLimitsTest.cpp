/*
 * Checks the helpers that bound JSON: nesting depth measured on the raw text, whole numbers read
 * without loss, and bytes that are not UTF-8 written out without an exception.
 */
#include <gtest/gtest.h>

#include "engine/resources/JsonLimits.h"

namespace engine {
namespace {

TEST(JsonLimitsTest, DepthCountsBracketsOutsideStringsOnly) {
  const std::string deep = std::string(65, '[') + std::string(65, ']');
  const std::string edge = std::string(64, '[') + std::string(64, ']');
  // The answer is the zero-based offset of the first bracket past 64 levels, here the 65th at
  // offset 64.
  EXPECT_EQ(JsonLimits::FindTooDeep(deep), 64u);
  EXPECT_FALSE(JsonLimits::FindTooDeep(edge));
  // Closing brackets lower the depth again; brackets in strings, escaped quotes included, are
  // text.
  std::string siblings;
  for (int i = 0; i < 100; ++i) siblings += "[[]]";
  EXPECT_FALSE(JsonLimits::FindTooDeep("[" + siblings + "]"));
  EXPECT_FALSE(JsonLimits::FindTooDeep("{\"a\": \"" + std::string(100, '[') + "\\\"[[\"}"));
  // Offset 6 is the second '[', right after the second newline; lines and columns count from 1.
  EXPECT_EQ(JsonLimits::LineAndColumn("{\n  [\n[x", 6), "3:1");
}

TEST(JsonLimitsTest, WholeNumbersKeepTheirSixtyFourBits) {
  using nlohmann::json;
  // This is 2^32 + 50, which would read as 50 if cut to 32 bits.
  EXPECT_EQ(JsonLimits::WholeNumber(json::parse("4294967346")), 4294967346LL);
  EXPECT_EQ(JsonLimits::WholeNumber(json::parse("-9223372036854775808")), INT64_MIN);
  // 2^64 - 1 does not fit a signed 64-bit number and must not wrap to -1.
  EXPECT_FALSE(JsonLimits::WholeNumber(json::parse("18446744073709551615")));
  EXPECT_FALSE(JsonLimits::WholeNumber(json::parse("5.0")));
  EXPECT_FALSE(JsonLimits::WholeNumber(json::parse("\"5\"")));
  EXPECT_FALSE(JsonLimits::WholeNumber(json::parse("true")));
  EXPECT_EQ(JsonLimits::WholeNumberIn(json(31), 0, 31), 31);
  EXPECT_FALSE(JsonLimits::WholeNumberIn(json(32), 0, 31));
  EXPECT_FALSE(JsonLimits::WholeNumberIn(json((1LL << 32) + 5), 0, 31));
}

TEST(JsonLimitsTest, TextThatIsNotUtf8IsWrittenWithReplacements) {
  const nlohmann::json j = {{"name", std::string("caf\xc3") + "\xff!"}};
  EXPECT_THROW((void)j.dump(), nlohmann::json::type_error);
  // The unfinished \xc3 and the stray \xff become one U+FFFD each, and the '!' after them
  // survives.
  EXPECT_EQ(JsonLimits::ToLine(j), "{\"name\":\"caf\xef\xbf\xbd\xef\xbf\xbd!\"}");
}

}  // namespace
}  // namespace engine
