// The level and ranking tables on any text: a clear message or rows, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/data/LevelParser.h"
#include "game/data/RankParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto levels = game::LevelParser::ParseText(text, "levels.csv");
  // rfind from position 0 can match at the start alone, so this is a prefix test: the name passed
  // to ParseText has to lead the message.
  if (!levels && levels.message().rfind("levels.csv: ", 0) != 0) {
    fuzz::Fail("level error without the table's name: " + levels.message());
  }
  // The ranking parser gets the same text whatever the level parser made of it.
  auto ranks = game::RankParser::ParseText(text, "ranking.csv");
  if (!ranks && ranks.message().rfind("ranking.csv: ", 0) != 0) {
    fuzz::Fail("ranking error without the table's name: " + ranks.message());
  }
  return 0;
}
