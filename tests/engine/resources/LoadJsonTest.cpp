#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDirectory.h"

namespace engine {
namespace {

// Malformed JSON is named by file, line and column of the character where parsing stopped,
// without exceptions (the web build has them off).
TEST(LoadJsonTest, NamesLineAndColumnOfTheFirstBadCharacter) {
  testing_support::TempDirectory dir;
  Resources resources(dir.Path().string());
  struct Case {
    const char* text;
    const char* where;  // empty: parses
  };
  const Case cases[] = {
      {"{\"a\": [1, 2]}", ""},
      {"{\"a\": 1,}", ":1:9:"},
      {"{\n  \"a\": 1\n  \"b\": 2\n}", ":3:5:"},
      {"", ":1:1:"},
      {"[1, 2] x", ":1:8:"},
      {"{\"a\": tru}", ":1:10:"},
      {"\n\n   [\"\\u12\"]", ":3:10:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::ofstream(dir.File("Doc.json"), std::ios::binary) << c.text;
    auto json = resources.LoadJson("Doc");
    if (*c.where == '\0') {
      ASSERT_TRUE(json.ok()) << json.message();
      EXPECT_EQ((*json)["a"][1], 2);
      continue;
    }
    ASSERT_FALSE(json.ok());
    EXPECT_EQ(json.message(), dir.File("Doc.json") + c.where + " not valid JSON");
  }
}

// A layout nested thousands deep would overflow the stack of the recursive readers after it.
TEST(LoadJsonTest, RefusesNestingDeeperThanTheLimitWithItsPosition) {
  testing_support::TempDirectory dir;
  Resources resources(dir.Path().string());
  std::string deep = "{\"name\": \"Layout\",\n";
  for (int i = 0; i < 20000; ++i) deep += "\"children\": [{\"name\": \"n\", ";
  std::ofstream(dir.File("Deep.json"), std::ios::binary) << deep;
  auto json = resources.LoadJson("Deep");
  ASSERT_FALSE(json.ok());
  // The 65th bracket opens the object in the 32nd child list.
  const size_t column = std::string("\"children\": [{\"name\": \"n\", ").size() * 31 + 14;
  EXPECT_EQ(json.message(), dir.File("Deep.json") + ":2:" + std::to_string(column) +
                                ": nested deeper than 64 levels");
  auto prefab = resources.LoadPrefab("Deep");
  EXPECT_FALSE(prefab.ok());
}

}  // namespace
}  // namespace engine
