/*
 * Sends an int and a string through the stored text form and back, then feeds the parser malformed
 * texts, which it must refuse.
 */
#include <gtest/gtest.h>

#include "engine/webstore/LocalStorageStore.h"

namespace engine {
namespace {

TEST(StoredValueTest, ParsesWhatItWritesAndRejectsAnythingElse) {
  StoredValue v;
  ASSERT_TRUE(ParseStoredValue(FormatStoredInt(-42), v));
  EXPECT_TRUE(v.isInt);
  EXPECT_EQ(v.intValue, -42);
  // All digits, yet it must come back as text: the type travels with the value and is not guessed
  // from its characters.
  ASSERT_TRUE(ParseStoredValue(FormatStoredString("639341424000000000"), v));
  EXPECT_FALSE(v.isInt);
  EXPECT_EQ(v.text, "639341424000000000");
  ASSERT_TRUE(ParseStoredValue("s:", v));
  EXPECT_EQ(v.text, "");
  for (const char* bad : {"", "42", "i:", "i:4x", "i:99999999999", "x:1", "i 3", "null"}) {
    EXPECT_FALSE(ParseStoredValue(bad, v)) << bad;
  }
}

}  // namespace
}  // namespace engine
