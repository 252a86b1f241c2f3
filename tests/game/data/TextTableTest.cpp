/*
 * Checks how English texts are looked up in a translation table, how a locale string picks a
 * language, and which language lists and tables are refused. A text is first reduced to a pattern
 * in which numbers and quoted names become {} places; the pattern is looked up, and the pieces are
 * put back into the translation. A table is read against an already loaded language list, whose
 * texts are the ones it must cover.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/data/TextTable.h"

namespace {

using game::LanguageContent;
using game::TextTable;
using nlohmann::json;

TextTable German() {
  TextTable table;
  // Keys are English patterns. A plain {} takes the pieces in order, while {0} and {1} pick them
  // by position, counted from 0, so a translation can change the word order.
  table.entries = {{"Play", "Spielen"},
                   {"Level {}", "Level {}"},
                   {"Enter a code", "Code eingeben"},
                   {"Tap {} here.", "Tippe hier auf {}."},
                   {"{} of {} goods", "{1} Waren, davon {0}"},
                   {"level {}, {} coins", "Level {}, {} Münzen"}};
  return table;
}

TEST(TextTableTest, TranslatesWholeTextsAndPatternsOfNumbersAndQuotedNames) {
  const TextTable table = German();
  // A quoted name is itself looked up and keeps its quotes. In the "Your progress" case the outer
  // pattern is not in the table, so the whole text stays English, even though the quoted part
  // alone would match "level {}, {} coins".
  const struct {
    const char* english;
    const char* shown;
  } cases[] = {
      {"Play", "Spielen"},
      {"Level 12", "Level 12"},
      {"Level 007", "Level 007"},  // the digits as written
      {"Tap \"Enter a code\" here.", "Tippe hier auf \"Code eingeben\"."},
      {"Tap \"Unknown\" here.", "Tippe hier auf \"Unknown\"."},  // a name the table lacks
      {"3 of 9 goods", "9 Waren, davon 3"},                      // numbers placed by position
      {"Your progress \"level 3, 20 coins\"", "Your progress \"level 3, 20 coins\""},
      {"Pause", "Pause"},  // not in the table: shown as written
      {"03:20", "03:20"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(table.Translate(c.english), c.shown) << c.english;
  std::vector<std::string> args;
  // The last quote never closes, so it stays in the pattern as plain text and yields no argument.
  // The collected name keeps its quotes.
  EXPECT_EQ(TextTable::PatternOf("Tap \"Enter a code\" on 2 \"x", &args), "Tap {} on {} \"x");
  EXPECT_EQ(args, (std::vector<std::string>{"\"Enter a code\"", "2"}));
}

TEST(TextTableTest, ALocaleFindsItsLanguageOrEnglish) {
  auto content =
      game::LanguageContentFromJson(json::parse(R"({"languages": [{"code": "en", "name": "English"},
                                    {"code": "de", "name": "Deutsch"},
                                    {"code": "pt", "name": "Português"}],
                      "texts": ["Play"]})"),
                                    "Languages.json");
  ASSERT_TRUE(content) << content.message();
  // Region, encoding and letter case are ignored, but the language part must match in full: "deu"
  // starts with "de" and still falls back to English.
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {{"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"DE", "de"}, {"fr_FR", "en"}, {"", "en"},
               {"C", "en"},           {"deu", "en"}};
  for (const auto& c : cases) EXPECT_EQ(content->Match(c.locale), c.code) << c.locale;
}

TEST(TextTableTest, ABadListOrTableIsRefusedNamingTheFileAndTheText) {
  auto content =
      game::LanguageContentFromJson(json::parse(R"({"languages": [{"code": "en", "name": "English"},
                                    {"code": "de", "name": "Deutsch"}],
                      "texts": ["Play", "Level {}"]})"),
                                    "Languages.json");
  ASSERT_TRUE(content);
  // Each table breaks one rule against the two listed texts: a text left out, a lost number place,
  // an empty translation, a text the list does not have, and an array where an object belongs.
  const struct {
    const char* table;
    const char* problem;
  } tables[] = {
      {R"({"texts": {"Play": "Spielen"}})", "de.json: \"Level {}\" is missing"},
      {R"({"texts": {"Play": "Spielen", "Level {}": "Level"}})",
       "de.json: \"Level {}\" places 1 numbers, its translation \"Level\" 0"},
      {R"({"texts": {"Play": "", "Level {}": "Level {}"}})",
       "de.json: \"Play\" must have a translation that is not empty"},
      {R"({"texts": {"Play": "Spielen", "Level {}": "Level {}", "Stop": "Halt"}})",
       "de.json: \"Stop\" is not a text of the game"},
      {R"({"texts": ["Play"]})", "de.json: \"texts\" must be an object"},
  };
  for (const auto& t : tables) {
    auto table = game::TextTableFromJson(json::parse(t.table), "de.json", *content);
    ASSERT_FALSE(table) << t.table;
    // Only a part of the message is compared, so text around the problem may change freely.
    EXPECT_NE(table.message().find(t.problem), std::string::npos) << table.message();
  }
  const struct {
    const char* list;
    const char* problem;
  } lists[] = {
      {R"({"languages": [{"code": "de", "name": "Deutsch"}], "texts": []})",
       "the first language must be English"},
      {R"({"languages": [{"code": "en", "name": "English"}, {"code": "en", "name": "E"}],
           "texts": []})",
       "\"en\" is there twice"},
      {R"({"languages": [{"code": "english", "name": "English"}], "texts": []})",
       "must be two small letters"},
      {R"({"languages": [{"code": "en", "name": "English"}], "texts": ["Play", "Play"]})",
       "\"Play\" is there twice"},
  };
  // These lists have to fail on their own, before any table is read against them.
  for (const auto& l : lists) {
    auto bad = game::LanguageContentFromJson(json::parse(l.list), "Languages.json");
    ASSERT_FALSE(bad) << l.list;
    EXPECT_NE(bad.message().find(l.problem), std::string::npos) << bad.message();
  }
}

}  // namespace
