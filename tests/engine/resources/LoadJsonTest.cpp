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

}  // namespace
}  // namespace engine
