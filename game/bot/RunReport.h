#pragma once

#include <string>
#include <vector>

#include "game/bot/Bot.h"
#include "game/bot/Ledger.h"

namespace bot {

// One line for a level attempt: won or not, moves, time used, stars, coins after.
std::string LevelLine(const LevelResult& result);
// Totals of results per band of levels, as a text table.
std::string WinRateTable(const std::vector<LevelResult>& results);
// What a run paid and charged, as the bot saw it.
std::string LedgerSummary(const Ledger& ledger);

}  // namespace bot
