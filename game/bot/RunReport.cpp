/*
 * Turns the results of a bot run into text: a line per level attempt, a Markdown table of win
 * rates by level band, and a summary of the ledger. The three functions share no state and write
 * nowhere themselves; they read the results or ledger passed in and return a string. LevelLine
 * ends without a newline, while the table and the ledger summary end with one.
 */
#include "game/bot/RunReport.h"

#include <cstdio>
#include <sstream>

namespace bot {

std::string LevelLine(const LevelResult& r) {
  char line[256];
  std::snprintf(line, sizeof(line),
                "level %d: %s (%s), %d moves, %.1f s, %.0f of %d clock s, %d stars", r.level,
                r.won ? "won" : "lost", r.outcome.c_str(), r.moves, r.seconds, r.clockSeconds,
                r.levelSeconds, r.stars);
  // snprintf cuts the fixed part at 255 characters if the outcome text is long. The optional parts
  // go onto a std::string, so the buffer size does not limit them.
  std::string text = line;
  if (r.multiplier > 1) text += " (claimed x" + std::to_string(r.multiplier) + ")";
  if (r.continues > 0) text += ", " + std::to_string(r.continues) + " continues";
  if (r.boostersUsed > 0) text += ", " + std::to_string(r.boostersUsed) + " boosters";
  text += ", " + std::to_string(r.coinsAfter) + " coins after";
  if (!r.stampsFull.empty()) {
    text += ", stamps full";
    for (int package : r.stampsFull) text += " " + std::to_string(package);
  }
  if (r.unevenBoards > 0) {
    text += ", " + std::to_string(r.unevenBoards) + " boards with goods not in threes";
  }
  return text;
}

std::string WinRateTable(const std::vector<LevelResult>& results) {
  struct Band {
    int low, high;
  };
  static const Band kBands[] = {{1, 10}, {11, 30}, {31, 60}, {61, 100}, {101, 150}, {151, 200}};
  std::ostringstream out;
  out << "| levels | played | won | first-try win rate | win rate | mean moves | mean seconds | "
         "clock used | boosters | continues |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|\n";
  // Adds up the attempts whose level lies from low to high, both ends included, and writes one
  // table row. Boosters and continues stay totals, while moves and seconds become means per
  // attempt.
  auto row = [&](const std::string& name, int low, int high) {
    int played = 0, won = 0, firsts = 0, firstWins = 0, moves = 0, boosters = 0, continues = 0;
    double seconds = 0.0, clock = 0.0, clockGiven = 0.0;
    for (const LevelResult& r : results) {
      if (r.level < low || r.level > high) continue;
      ++played;
      won += r.won ? 1 : 0;
      if (r.firstTry) {
        ++firsts;
        firstWins += r.won ? 1 : 0;
      }
      moves += r.moves;
      seconds += r.seconds;
      // The share of the countdown that ran, over the countdowns the levels give.
      clock += r.clockSeconds;
      // The totals are divided, not the single shares averaged: 50 of 100 s and 50 of 300 s give
      // 100 / 400 = 25%.
      clockGiven += r.levelSeconds;
      boosters += r.boostersUsed;
      continues += r.continues;
    }
    // A band nobody played gets no row, which also keeps played from being zero in the divisions
    // below.
    if (played == 0) return;
    char line[240];
    std::snprintf(line, sizeof(line),
                  "| %s | %d | %d | %.0f%% | %.0f%% | %.1f | %.1f | %.0f%% | %d | %d |\n",
                  name.c_str(), played, won, firsts > 0 ? 100.0 * firstWins / firsts : 0.0,
                  100.0 * won / played, static_cast<double>(moves) / played, seconds / played,
                  clockGiven > 0.0 ? 100.0 * clock / clockGiven : 0.0, boosters, continues);
    out << line;
  };
  for (const Band& b : kBands) {
    row(std::to_string(b.low) + "–" + std::to_string(b.high), b.low, b.high);
  }
  // Levels above 200 fall in no band and count in this row alone.
  row("all", 1, 1 << 30);
  return out.str();
}

std::string LedgerSummary(const Ledger& l) {
  std::ostringstream out;
  out << l.levelsWon << " levels won in " << l.attempts << " attempts; " << l.starsCommitted
      << " stars committed (" << l.claims << " claimed); coins +" << l.coinsEarned << " from "
      << l.rankRewards << " rank rewards, -" << l.coinsSpent << " spent; continues "
      << l.continuesByCoins << " by coins, " << l.continuesFree << " free; " << l.givenUp
      << " given up";
  if (l.lifeWaits > 0) out << " (waited " << l.lifeWaits << " times for a life)";
  // The names follow the order of Booster, whose values index the ledger's arrays.
  const char* names[] = {"hints", "shuffles", "freezes"};
  out << "; boosters used/bought by ad/by coins:";
  for (size_t i = 0; i < 3; ++i) {
    out << ' ' << names[i] << ' ' << l.boostersUsed[i] << '/' << l.boostersBoughtByAd[i] << '/'
        << l.boostersBoughtByCoins[i];
  }
  out << "; " << l.chestsClosed << " chests, " << l.wheelsClosed << " wheels, " << l.cardsCollected
      << " cards; " << l.unevenBoards << " boards with goods not in threes\n";
  return out.str();
}

}  // namespace bot
