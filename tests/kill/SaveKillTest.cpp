// Kills the game with SIGKILL at random instants of save-heavy play and checks the save after
// each kill: the file is sound, the game starts on it, and a ledger of what the play moved
// holds. The play claims the star chest, buys boosters, wins a level and catches up the lives.
//
// The ledger: a chest turns its cost in stars (that of the levels played) into its rewards and
// a booster costs 400 coins, so N * coins + 400 * N * boosters + K * stars (N the chest's stars,
// K what its rewards are worth in coins) is the same before and after every whole operation and
// differs after a half-done one. Between runs the driver moves the boosters back into coins, tops
// up the stars and resets the win progress, each time keeping the ledger, so every run can buy and
// claim again.
//
// Then it kills code imports (`--import-save`) that turn one save into another and back: after
// each kill the save is wholly the one before or wholly the one after, never a mix.
//
// Usage: save_kill_test <shelfwise> <content/GamePlaySetting.json> <work folder> [kills]

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int BOOST_COST = 400;
constexpr int START_LEVEL = 196;  // a few authored levels, then replay levels drawn past 200
constexpr double TIME_BUDGET_SECONDS = 45.0;

const char* const SCRIPT = R"(# one round of save-heavy play from the home screen
{"wait": 0.5}
{"tap": "UI/HomeView/Pages/HomeLayer/StarChest/ChestButton"}
{"wait": 0.3}
{"tap": "UI/RewardAchievementView/Panel/ClaimButton"}
{"wait": 2.5}
{"tap": "UI/HomeView/Pages/HomeLayer/PlayButton"}
{"wait": 1.5}
{"tap": "UI/GameView/BottomBar/ShuffleButton"}
{"wait": 0.3}
{"tap": "UI/BuyBoostView/Panel/CoinOffer/Button"}
{"wait": 0.3}
{"tap": "UI/GameView/BottomBar/FreezeButton"}
{"wait": 0.3}
{"tap": "UI/BuyBoostView/Panel/CoinOffer/Button"}
{"wait": 0.3}
{"key": "R"}
{"wait": 6}
{"tap": "UI/WinView/Content/NextBtn/NextButton"}
{"wait": 1.5}
{"clock": 45}
{"pause": true}
{"resume": true}
{"wait": 0.2}
)";

struct Chest {
  int stars = 0;  // N
  int worth = 0;  // K
};

bool ReadChest(const std::string& path, Chest& chest) {
  std::ifstream in(path);
  nlohmann::json setting = nlohmann::json::parse(in, nullptr, false);
  if (setting.is_discarded()) return false;
  chest.stars = setting.value("openChestNumber", 0);
  // The play stays on the levels from START_LEVEL on, so the cost must not change after it.
  for (const auto& step : setting.value("openChestSteps", nlohmann::json::array())) {
    const int from = step.value("fromLevel", 0);
    if (from > START_LEVEL) return false;
    chest.stars = step.value("openChestNumber", 0);
  }
  for (const auto& reward : setting.value("openChestReward", nlohmann::json::array())) {
    const int value = reward.value("rewardValue", 0);
    chest.worth += reward.value("rewardType", "") == "COIN" ? value : BOOST_COST * value;
  }
  return chest.stars > 0;
}

class Save {
 public:
  explicit Save(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
      std::fprintf(stderr, "cannot open %s: %s\n", path.c_str(), sqlite3_errmsg(db_));
    }
  }
  ~Save() { sqlite3_close(db_); }
  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;

  std::string Integrity() {
    std::string verdict = "no answer";
    Query("PRAGMA integrity_check", [&](sqlite3_stmt* row) {
      const unsigned char* text = sqlite3_column_text(row, 0);
      verdict = text ? reinterpret_cast<const char*>(text) : "null";
    });
    return verdict;
  }

  // Every row as "i:<int>" or "s:<text>", but the transfer's own keys.
  std::map<std::string, std::string> Rows() {
    std::map<std::string, std::string> rows;
    Query("SELECT key, int_value, text_value FROM kv", [&](sqlite3_stmt* row) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
      if (key.rfind("Transfer.", 0) == 0) return;
      const unsigned char* text = sqlite3_column_text(row, 2);
      rows[key] = sqlite3_column_type(row, 1) == SQLITE_INTEGER
                      ? "i:" + std::to_string(sqlite3_column_int64(row, 1))
                      : std::string("s:") + (text ? reinterpret_cast<const char*>(text) : "");
    });
    return rows;
  }

  std::map<std::string, long long> Ints() {
    std::map<std::string, long long> values;
    Query("SELECT key, int_value FROM kv WHERE int_value IS NOT NULL", [&](sqlite3_stmt* row) {
      values[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] =
          sqlite3_column_int64(row, 1);
    });
    return values;
  }

  bool Set(const std::map<std::string, long long>& values) {
    bool ok = Exec("BEGIN IMMEDIATE");
    for (const auto& [key, value] : values) {
      sqlite3_stmt* statement = nullptr;
      ok = ok && sqlite3_prepare_v2(db_,
                                    "INSERT OR REPLACE INTO kv (key, int_value, text_value) "
                                    "VALUES (?1, ?2, NULL)",
                                    -1, &statement, nullptr) == SQLITE_OK;
      if (ok) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, value);
        ok = sqlite3_step(statement) == SQLITE_DONE;
      }
      sqlite3_finalize(statement);
    }
    return Exec(ok ? "COMMIT" : "ROLLBACK") && ok;
  }

  bool Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "%s: %s\n", sql, message ? message : "?");
    sqlite3_free(message);
    return false;
  }

 private:
  template <class OnRow>
  void Query(const char* sql, OnRow onRow) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db_));
      return;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) onRow(statement);
    sqlite3_finalize(statement);
  }

  sqlite3* db_ = nullptr;
};

long long Get(const std::map<std::string, long long>& values, const char* key) {
  auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

long long Boosters(const std::map<std::string, long long>& v) {
  return Get(v, "Player.Hints") + Get(v, "Player.Shuffles") + Get(v, "Player.Freezes");
}

long long Ledger(const std::map<std::string, long long>& v, const Chest& chest) {
  return chest.stars * (Get(v, "Player.Coins") + BOOST_COST * Boosters(v)) +
         chest.worth * Get(v, "Player.Stars");
}

// Boosters back into coins, stars up to one chest (paid for in coins), the win progress below
// the views that would cover the next button; the ledger stays.
bool Refill(Save& save, const Chest& chest) {
  std::map<std::string, long long> v = save.Ints();
  long long coins = Get(v, "Player.Coins") + BOOST_COST * Boosters(v);
  long long stars = Get(v, "Player.Stars");
  while (stars < chest.stars) {
    stars += chest.stars;
    // The chest's worth in coins per star is worth / stars; whole chests keep it exact.
    coins -= chest.worth;
  }
  return save.Set({{"Player.Coins", coins},
                   {"Player.Stars", stars},
                   {"Player.Hints", 0},
                   {"Player.Shuffles", 0},
                   {"Player.Freezes", 0},
                   {"Player.LuckySpinProgress", 0},
                   {"Player.VictoryProgress", 0}});
}

pid_t Launch(const std::string& game, const std::vector<std::string>& options) {
  const pid_t child = fork();
  if (child != 0) return child;
  // The game's own lines would bury the report.
  if (std::freopen("/dev/null", "w", stdout) == nullptr ||
      std::freopen("/dev/null", "w", stderr) == nullptr) {
    _exit(126);
  }
  std::vector<const char*> args = {game.c_str()};
  for (const std::string& option : options) args.push_back(option.c_str());
  args.push_back(nullptr);
  execv(game.c_str(), const_cast<char* const*>(args.data()));
  _exit(127);
}

pid_t Launch(const std::string& game, const std::string& save, const std::string& script) {
  return Launch(game, {"--headless", "--seed", "3", "--save", save, "--script", script});
}

// The code --export-save prints for the save, or "" when it fails.
std::string ExportCode(const std::string& game, const std::string& save) {
  const std::string command = "'" + game + "' --export-save --save '" + save + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string code;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) code += buffer;
  if (pclose(pipe) != 0) return "";
  while (!code.empty() && code.back() == '\n') code.pop_back();
  return code;
}

bool RunToEnd(const std::string& game, const std::vector<std::string>& options) {
  int status = 0;
  const pid_t child = Launch(game, options);
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

bool RunToEnd(const std::string& game, const std::string& save, const std::string& script) {
  return RunToEnd(game, {"--headless", "--seed", "3", "--save", save, "--script", script});
}

// Imports that turn the save into another and back, killed at random instants of an import;
// answers the failures. Each kill must leave one of the two saves whole.
int KillImports(const std::string& game, const fs::path& folder, const std::string& from,
                std::mt19937& random, int wanted, double budgetSeconds) {
  const std::string save = (folder / "import.db").string();
  const std::string other = (folder / "import-other.db").string();
  for (const std::string& path : {save, other}) {
    fs::remove(path);
    fs::copy_file(from, path);
  }
  {
    Save changed(other);
    changed.Set({{"Player.Coins", 1234}, {"Player.Level", 777}, {"Album.Card7.8", 1}});
  }
  const std::string codes[2] = {ExportCode(game, save), ExportCode(game, other)};
  std::map<std::string, std::string> rows[2] = {Save(save).Rows(), Save(other).Rows()};
  if (codes[0].empty() || codes[1].empty() || rows[0] == rows[1]) {
    std::fprintf(stderr, "the two saves for the imports cannot be made\n");
    return 1;
  }
  const Clock::time_point importStart = Clock::now();
  if (!RunToEnd(game, {"--import-save", codes[1], "--save", save}) ||
      Save(save).Rows() != rows[1]) {
    std::fprintf(stderr, "a whole import fails\n");
    return 1;
  }
  const double importSeconds = std::chrono::duration<double>(Clock::now() - importStart).count();
  std::uniform_real_distribution<double> instant(0.0, importSeconds);

  int held = 1;  // which of the two the save is
  int kills = 0;
  int changes = 0;
  int failures = 0;
  const Clock::time_point start = Clock::now();
  while (kills < wanted &&
         std::chrono::duration<double>(Clock::now() - start).count() < budgetSeconds) {
    const int target = 1 - held;
    const pid_t child = Launch(game, {"--import-save", codes[target], "--save", save});
    if (child < 0) return failures + 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(instant(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) ++kills;
    Save after(save);
    const std::string integrity = after.Integrity();
    const auto now = after.Rows();
    if (integrity != "ok" || (now != rows[0] && now != rows[1])) {
      ++failures;
      std::printf("import kill %d: %s\n", kills,
                  integrity != "ok" ? integrity.c_str() : "the save is a mix of the two");
    }
    if (now == rows[target]) {
      held = target;
      ++changes;
    }
  }
  std::printf(
      "%d kills of imports (%.0f ms each), %d of them after the import was saved: %d "
      "invariant failures\n",
      kills, importSeconds * 1000.0, changes, failures);
  return failures;
}

// Runs the game to its end; true when it exited with 0.

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s <shelfwise> <GamePlaySetting.json> <work folder> [kills]\n",
                 argv[0]);
    return 2;
  }
  const std::string game = argv[1];
  const int wantedKills = argc > 4 ? std::atoi(argv[4]) : 400;
  Chest chest;
  if (!ReadChest(argv[2], chest)) {
    std::fprintf(stderr, "cannot read the chest from %s\n", argv[2]);
    return 2;
  }
  const fs::path folder = fs::path(argv[3]) / "save-kill";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string save = (folder / "save.db").string();
  const std::string script = (folder / "play.jsonl").string();
  const std::string firstRun = (folder / "first.jsonl").string();
  std::ofstream(script) << SCRIPT;
  std::ofstream(firstRun) << "{\"wait\": 0.5}\n";

  // A save that starts on the home screen with coins for every purchase.
  if (!RunToEnd(game, save, firstRun)) {
    std::fprintf(stderr, "the game does not start on a fresh save\n");
    return 1;
  }
  {
    Save seed(save);
    if (!seed.Set({{"Player.Coins", 50000000}, {"Player.Level", START_LEVEL}}) ||
        !Refill(seed, chest)) {
      return 1;
    }
  }

  // How long one whole round takes sets the span the kills fall in.
  const Clock::time_point roundStart = Clock::now();
  if (!RunToEnd(game, save, script)) {
    std::fprintf(stderr, "a whole round of play fails\n");
    return 1;
  }
  const double roundSeconds = std::chrono::duration<double>(Clock::now() - roundStart).count();

  std::random_device device;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : device();
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> instant(0.0, roundSeconds);

  long long expected = 0;
  long long level = 0;
  {
    Save before(save);
    if (!Refill(before, chest)) return 1;
    const auto values = before.Ints();
    expected = Ledger(values, chest);
    level = Get(values, "Player.Level");
  }

  int kills = 0;
  int finished = 0;
  int failures = 0;
  const Clock::time_point start = Clock::now();
  while (kills + finished < wantedKills &&
         std::chrono::duration<double>(Clock::now() - start).count() < TIME_BUDGET_SECONDS) {
    const pid_t child = Launch(game, save, script);
    if (child < 0) return 1;
    std::this_thread::sleep_for(std::chrono::duration<double>(instant(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) {
      ++kills;
    } else {
      ++finished;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ++failures;
        std::printf("run %d: the game exited with %d before the kill\n", kills + finished,
                    WIFEXITED(status) ? WEXITSTATUS(status) : -1);
      }
    }

    Save after(save);
    const std::string integrity = after.Integrity();
    const auto values = after.Ints();
    const long long ledger = Ledger(values, chest);
    const long long reached = Get(values, "Player.Level");
    const long long lives = Get(values, "Lives");
    std::string fault;
    if (integrity != "ok") fault = "integrity check: " + integrity;
    if (ledger != expected) {
      fault = "ledger " + std::to_string(ledger) + " after, " + std::to_string(expected) +
              " before (coins " + std::to_string(Get(values, "Player.Coins")) + ", boosters " +
              std::to_string(Boosters(values)) + ", stars " +
              std::to_string(Get(values, "Player.Stars")) + ")";
    }
    if (reached < level) fault = "the level went back from " + std::to_string(level);
    if (lives < 0 || lives > Get(values, "MaxLives")) fault = "lives out of range";
    if (!fault.empty()) {
      ++failures;
      std::printf("run %d: %s\n", kills + finished, fault.c_str());
    }
    level = reached;
    if (!Refill(after, chest)) return 1;
    expected = Ledger(after.Ints(), chest);
  }

  // The game starts on what the kills left, and plays a round to its end.
  const bool starts = RunToEnd(game, save, script);
  if (!starts) ++failures;
  failures += KillImports(game, folder, save, random, 100, 10.0);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "%d kills and %d runs that ended first, at random instants of a %.0f ms round (seed %u), "
      "in %.1f s: %d invariant failures; the game %s on the final save; level %lld\n",
      kills, finished, roundSeconds * 1000.0, seed, seconds, failures,
      starts ? "plays" : "does not play", level);
  return failures == 0 && kills > 0 ? 0 : 1;
}
