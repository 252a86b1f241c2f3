/*
 * Checks the CSV parser as a pure function from text to rows, with tables of inputs covering line
 * endings, quoting and the one error it is asked to report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/CsvReader.h"

namespace engine {
namespace {

using Rows = std::vector<CsvRow>;

TEST(CsvReaderTest, ParsesRowsAndFields) {
  struct Case {
    const char* name;
    std::string text;
    Rows rows;
  };
  // A line ending closes a row, so a final one adds nothing while an empty line in between is a
  // row with one empty field. Quotes count only at the start of a field; inside, a pair stands for
  // one quote, so four in a row read as a single quote character.
  const Case cases[] = {
      {"plain", "id,name\n1,Ada", {{"id", "name"}, {"1", "Ada"}}},
      {"empty text", "", {}},
      {"trailing line ending adds no row", "a,b\n", {{"a", "b"}}},
      {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"mixed endings", "a\r\nb\nc", {{"a"}, {"b"}, {"c"}}},
      {"empty line is one empty field", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"lone empty line", "\n", {{""}}},
      {"empty fields", ",a,", {{"", "a", ""}}},
      {"quoted comma", "\"a,b\",c", {{"a,b", "c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"", {{"say \"hi\"", "\""}}},
      {"quoted empty field", "\"\"", {{""}}},
      {"embedded newline", "\"x\ny\",z\nw", {{"x\ny", "z"}, {"w"}}},
      {"embedded crlf reads as lf", "\"x\r\ny\"\r\nw", {{"x\ny"}, {"w"}}},
      {"quote inside unquoted field", "ab\"c,d\"", {{"ab\"c", "d\""}}},
      {"text after closing quote", "\"ab\"cd,e", {{"abcd", "e"}}},
      {"lone cr is text", "a\rb", {{"a\rb"}}},
      {"byte-order mark", "\xEF\xBB\xBFid,n", {{"id", "n"}}},
  };
  for (const Case& c : cases) {
    Result<Rows> rows = ParseCsv(c.text);
    ASSERT_TRUE(rows.ok()) << c.name << ": " << rows.message();
    EXPECT_EQ(*rows, c.rows) << c.name;
  }
}

TEST(CsvReaderTest, UnterminatedQuoteNamesTheLineWhereItBegan) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"\"abc", "line 1: unterminated quoted field"},
      {"a\nb,\"x\ny\nz", "line 2: unterminated quoted field"},
      {"\"x\ny\",ok\r\n\"open", "line 3: unterminated quoted field"},
      {"a\r\n\"q\"\"", "line 2: unterminated quoted field"},
  };
  for (const Case& c : cases) {
    Result<Rows> rows = ParseCsv(c.text);
    ASSERT_FALSE(rows.ok()) << c.text;
    EXPECT_EQ(rows.message(), c.message) << c.text;
  }
}

}  // namespace
}  // namespace engine
