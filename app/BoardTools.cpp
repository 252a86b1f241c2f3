/*
 * Builds game boards without a window and reports on them as text: a list of content problems, one
 * board as JSON, or the record of a bot's run. Each entry point starts a session and lets a
 * harness advance one frame before it works with the game. The content check reuses one session
 * for its levels, clearing and rebuilding the board each time, and gathers its findings in one
 * list that decides the exit code. A session that cannot start gives exit code 1 and a message on
 * standard error; options that do not fit together give 2.
 */
#include "app/BoardTools.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/resources/JsonLimits.h"
#include "game/bot/Bot.h"
#include "game/bot/RunReport.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelParser.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/GameManager.h"

namespace app {
namespace {

using engine::Concat;

// Used when no --seed is given, so that repeated checks start from the same seed.
constexpr uint64_t CHECK_SEED = 20261229;
// CheckFit divides screen points by this size, and RunCheckContent gives the session the same one.
// If the two differed, the fractions would no longer be shares of the screen.
constexpr int CHECK_WIDTH = 720;
constexpr int CHECK_HEIGHT = 1280;
// The interface covers the screen's top and bottom bands; shelves stay between them.
constexpr float LOWEST_SHELF_POINT = 0.18f;
// Both limits are fractions of the screen height: at 1280 pixels they are 230.4 and 1062.4.
// CheckFit's message spells them out as 18%-83% in plain text, so a change here needs one there.
constexpr float HIGHEST_SHELF_POINT = 0.83f;

// Forces headless on a copy of the options, so the content check and the board dump work without
// --headless on the command line. RunAutoplay demands the option itself and calls StartSession
// directly.
std::unique_ptr<Session> Start(const CommandLine& options, std::string& error) {
  CommandLine headless = options;
  headless.headless = true;
  return StartSession(headless, Audio::SILENT, error);
}

// The row (line) of each level in the level table, for messages.
std::map<int, int> LevelTableLines(const engine::Resources& resources) {
  // A table that cannot be loaded or parsed gives an empty map, and Row then prints "?" for the
  // line.
  std::map<int, int> lines;
  auto text = resources.LoadText(game::ContentPaths::LEVEL_TABLE);
  if (!text) return lines;
  auto rows = game::LevelParser::ParseText(*text, game::ContentPaths::LEVEL_TABLE);
  if (!rows) return lines;
  for (size_t i = 0; i < rows->size(); ++i) {
    lines.emplace((*rows)[i].ID, static_cast<int>(i) + game::LevelParser::HEADING_ROWS + 1);
  }
  return lines;
}

// The two maxima are taken separately over the goods, so they may come from different ones: sizes
// 1x3 and 2x1 give height 3 and half width 1. They stay 0 when the catalog does not load.
struct GoodsReach {
  float height = 0.0f;
  float halfWidth = 0.0f;
};

// The world points a shelf covers: its frame and, for every row of the level's depth, the
// tallest and widest goods standing in each place.
std::vector<glm::vec3> ShelfExtent(const game::ShelfController& shelf, int depth,
                                   const game::GamePlaySetting& setting, GoodsReach goods) {
  std::vector<glm::vec3> points;
  const engine::Transform& t = shelf.GetTransform();
  if (const auto* box = shelf.Owner().GetComponent<engine::BoxCollider>()) {
    // The three low bits of the counter pick the side on x, y and z, which visits each corner
    // once: corner 5 is binary 101, so x and z are +0.5 and y is -0.5.
    for (int corner = 0; corner < 8; ++corner) {
      glm::vec3 sign{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                     corner & 4 ? 0.5f : -0.5f};
      points.push_back(t.TransformPoint(box->center + box->size * sign));
    }
  }
  // Goods are placed relative to the shelf's first child; without one, only the frame's corners
  // count.
  const engine::Transform* first = t.Child(0);
  if (!first) return points;
  const bool triple = shelf.type == game::ShelfController::ShelfType::TRIPLE;
  const int rows = triple ? depth : game::ShelfController::SINGLE_ROWS;
  const int places = triple ? 3 : 1;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < places; ++c) {
      // Centres of the places, measured from the child's origin: 0.5, 1.5 and 2.5 tile widths on a
      // triple shelf, 0.5 on a single one.
      const float x = triple ? (2.0f * static_cast<float>(c) + 1.0f) * 0.5f * setting.tileSizeX
                             : 0.5f * setting.tileSizeX;
      const glm::vec3 base =
          first->TransformPoint({x, 0.0f, -static_cast<float>(r) * setting.tileSizeZ});
      // The goods' size is added after the transform to world space, so the shelf's own rotation
      // and scale move the base point but do not turn or stretch these offsets.
      for (float dx : {-goods.halfWidth, goods.halfWidth}) {
        points.push_back(base + glm::vec3(dx, 0.0f, 0.0f));
        points.push_back(base + glm::vec3(dx, goods.height, 0.0f));
      }
    }
  }
  return points;
}

// Runs the checks over one live session. It only borrows the session, which must outlive it.
class ContentCheck {
 public:
  explicit ContentCheck(Session& session) : session_(session), harness_(*session.runtime) {}

  // CheckGoods has to come before the levels, because it fills the reach that CheckFit measures
  // with. Problems do not stop the run; they are printed together at the end, and a single one
  // makes the exit code 1.
  int Run() {
    harness_.Advance(1);
    engine::Resources& resources = session_.runtime->GetResources();
    lines_ = LevelTableLines(resources);
    CheckGoods(resources);
    for (int level = 1; level <= game::BoardGenerator::LAST_AUTHORED_LEVEL; ++level) {
      CheckLevel(level);
    }
    for (const auto& p : problems_) std::printf("%s\n", p.c_str());
    std::printf("content check: %d levels, %zu problem%s\n",
                game::BoardGenerator::LAST_AUTHORED_LEVEL, problems_.size(),
                problems_.size() == 1 ? "" : "s");
    return problems_.empty() ? 0 : 1;
  }

 private:
  std::string Row(int level) const {
    auto it = lines_.find(level);
    const std::string row = it == lines_.end() ? "?" : std::to_string(it->second);
    return Concat(game::ContentPaths::LEVEL_TABLE, ":", row, " (level ", level, ")");
  }

  void CheckGoods(engine::Resources& resources) {
    auto catalog = game::LoadGoodsCatalog(resources);
    if (!catalog) {
      // Without a catalog the product sets cannot be checked, but the levels still are, with a
      // goods reach of zero.
      problems_.push_back(catalog.message());
      return;
    }
    for (const auto& g : catalog->goods) {
      reach_.height = std::max(reach_.height, g.size.y);
      reach_.halfWidth = std::max(reach_.halfWidth, 0.5f * g.size.x);
    }
    const auto& sets = session_.game->Board().productSetData.productSetList;
    for (size_t i = 0; i < sets.size(); ++i) {
      for (int id : sets[i].productList) {
        if (catalog->Find(id)) continue;
        problems_.push_back(Concat(game::ContentPaths::PRODUCT_SETS, ".json: productSetList[", i,
                                   "] (ID ", sets[i].ID, "): product id ", id,
                                   " has no goods definition in ", game::ContentPaths::GOODS,
                                   ".json"));
      }
    }
  }

  // The previous board is cleared and a frame passes before the level number is set and the new
  // board built. A failed build is noted, yet the checks go on as long as a shelf root exists, so
  // one level can yield several problems.
  void CheckLevel(int level) {
    game::GameManager& manager = session_.game->Manager();
    game::BoardGenerator& board = session_.game->Board();
    board.ClearBoard();
    harness_.Advance(1);
    manager.currentLevel = level;
    const engine::Status built = board.StartLevel();
    if (!built) problems_.push_back(Row(level) + ": " + built.message());
    if (!board.shelfRoot) return;

    // S, P, d and T feed both sums below. T counts goods in threes, and a shelf row of three
    // places takes one of them, so S * d is the number of such rows.
    const int S = board.shelfCount;
    const int P = board.singlePushCount;
    const int d = board.shelfDeepMax;
    const int T = board.currentLv.totalProductCount;
    // One row per shelf must stay spare. With 4 shelves of depth 3 there are 12 rows: T = 8 needs
    // 12 and passes, T = 9 needs 13 and is reported.
    if (S * d < T + S) {
      problems_.push_back(Concat(Row(level), ": ", S, " shelves of depth ", d, " hold ", S * d,
                                 " tiles, fewer than the ", T + S,
                                 " the goods and one empty tile per shelf need"));
    }
    if (level == game::BoardGenerator::TUTORIAL_LEVEL) {
      CheckTutorial(level, board);
    } else {
      // Each row behind the front may have 2 empty places up to depth 3, and all 3 from depth 4
      // on.
      const int backHoles = (d <= 3 ? 2 : 3) * S * (d - 1);
      // The front rows add at most one empty place per shelf. Take S = 6, d = 2, T = 6, P = 0: 12
      // places at the back and 18 to empty, so roundsEmptyPlaceCount = 6 just passes, while 5
      // gives 17 and is reported.
      const int holes = std::min(board.currentLv.roundsEmptyPlaceCount, S) + backHoles;
      const int empties = 3 * (S * d - T) + 4 * P;
      if (holes < empties) {
        problems_.push_back(Concat(Row(level), ": ", empties, " empty places to make but only ",
                                   holes, " places may become empty"));
      }
    }
    CheckFit(level, board);
  }

  // The tutorial board is compared place by place with a fixed layout instead of being tested with
  // the sum of empty places.
  void CheckTutorial(int level, const game::BoardGenerator& board) {
    // The early return also protects the two product lookups below, which need both list entries.
    if (board.shelfCount != 3 || board.singlePushCount != 0 ||
        board.currentLv.totalProductCount != 2 || board.productIDList.size() != 2) {
      problems_.push_back(Concat(Row(level),
                                 ": the tutorial needs 3 TRIPLE shelves, no SINGLE "
                                 "shelf and two triples of a set of two products"));
      return;
    }
    const int a = board.productIDList[0];
    const int b = board.productIDList[1];
    // Places from 0 to 2 on each shelf, with -1 for an empty one. Each product appears three times
    // in total.
    const std::vector<std::vector<int>> expected{{b, -1, a}, {a, a, -1}, {b, b, -1}};
    for (size_t s = 0; s < board.shelfControllerList.size(); ++s) {
      const game::ShelfController* shelf = board.shelfControllerList[s].Get();
      std::vector<int> front;
      for (int c = 0; c < 3; ++c) {
        const game::WaresController* w = shelf ? shelf->FrontItem(c) : nullptr;
        front.push_back(w ? w->waresID : -1);
      }
      // A missing shelf reads as three empty places and is reported like a wrong one. Exactly one
      // slot row is allowed, so nothing may stand behind the front.
      if (!shelf || front != expected[s] || shelf->shelfSlotList.size() != 1) {
        problems_.push_back(
            Concat(Row(level), ": tutorial shelf ", s, " is not laid out as the tutorial expects"));
      }
    }
  }

  // Projects the points of each shelf to the screen and compares their bounds with the allowed
  // area. Without a main camera or a shelf holder nothing is measured.
  void CheckFit(int level, const game::BoardGenerator& board) {
    const engine::Camera* camera = engine::Camera::Main(session_.runtime->GetScene());
    engine::Transform* holder = board.shelfRoot->GetTransform().Child(0);
    if (!camera || !holder) return;
    const std::string layout = game::ContentPaths::Layout(board.currentLv.sceneID) + ".json";
    const auto& setting = session_.game->Manager().gamePlaySetting;
    for (engine::Transform* child : holder->Children()) {
      const auto* shelf = child->Owner().GetComponent<game::ShelfController>();
      if (!shelf) continue;
      const std::string key = layout + "/" + child->Owner().name;
      // Levels share layouts, so a shelf is reported only for the first level where it does not
      // fit. One that fits is not remembered and is measured again, since a later level may be
      // deeper.
      if (misfits_.count(key)) continue;
      // The bounds start inside out, so that points pull them apart. A shelf that yields no points
      // keeps these values and passes.
      float low = 1.0f, high = 0.0f, left = 1.0f, right = 0.0f;
      for (const glm::vec3& p : ShelfExtent(*shelf, board.shelfDeepMax, setting, reach_)) {
        const glm::vec3 s = camera->WorldToScreenPoint(p);
        low = std::min(low, s.y / CHECK_HEIGHT);
        high = std::max(high, s.y / CHECK_HEIGHT);
        left = std::min(left, s.x / CHECK_WIDTH);
        right = std::max(right, s.x / CHECK_WIDTH);
      }
      if (low >= LOWEST_SHELF_POINT && high <= HIGHEST_SHELF_POINT && left >= 0.0f &&
          right <= 1.0f) {
        continue;
      }
      misfits_.insert(key);
      // The percentages are cut down at the low end and pushed up at the high end, so a small
      // overstep shows: 0.175 prints as 17 and 0.834 as 84.
      problems_.push_back(
          Concat(layout, ": shelf \"", child->Owner().name, "\" (first at level ", level,
                 ", depth ", board.shelfDeepMax, ") spans ", static_cast<int>(low * 100), "%-",
                 static_cast<int>(high * 100 + 0.999f), "% of the screen height and ",
                 static_cast<int>(left * 100), "%-", static_cast<int>(right * 100 + 0.999f),
                 "% of its width; it must stay within 18%-83% of the height and on the screen"));
    }
  }

  Session& session_;
  engine::Harness harness_;
  std::map<int, int> lines_;
  GoodsReach reach_;
  std::set<std::string> misfits_;
  std::vector<std::string> problems_;
};

nlohmann::json BoardJson(const game::BoardGenerator& board, uint64_t seed) {
  nlohmann::json j;
  j["level"] = board.currentLv.ID;
  j["sceneID"] = board.currentLv.sceneID;
  j["seed"] = seed;
  j["shelfCount"] = board.shelfCount;
  j["singlePushCount"] = board.singlePushCount;
  j["depth"] = board.shelfDeepMax;
  j["positivePair"] = board.deal.positivePair;
  j["productIDList"] = board.productIDList;
  nlohmann::json pools = nlohmann::json::array();
  // Stops at the shorter of the two lists, so a product without a pair count gets no pool.
  for (size_t i = 0; i < board.productIDList.size() && i < board.deal.productPairCountList.size();
       ++i) {
    pools.push_back(
        {{"productID", board.productIDList[i]}, {"size", 3 * board.deal.productPairCountList[i]}});
  }
  // The pool of empty places carries the ID -1. A negative positivePair adds nothing here, though
  // it is written unchanged above: 2 with one single push gives 3 * 2 + 4 = 10, and -1 gives 4.
  pools.push_back({{"productID", -1},
                   {"size", 3 * std::max(0, board.deal.positivePair) + 4 * board.singlePushCount}});
  j["pools"] = pools;
  nlohmann::json shelves = nlohmann::json::array();
  // Without a built board, "shelves" is still written, as an empty array.
  if (board.shelfRoot && board.shelfRoot->GetTransform().Child(0)) {
    for (engine::Transform* child : board.shelfRoot->GetTransform().Child(0)->Children()) {
      const auto* shelf = child->Owner().GetComponent<game::ShelfController>();
      if (!shelf) continue;
      nlohmann::json rows = nlohmann::json::array();
      for (const game::ShelfSlot& slot : shelf->shelfSlotList) {
        nlohmann::json row = nlohmann::json::array();
        for (const auto& entry : slot.waresInRowSlot) row.push_back(entry ? entry->waresID : -1);
        rows.push_back(row);
      }
      const bool triple = shelf->type == game::ShelfController::ShelfType::TRIPLE;
      shelves.push_back(
          {{"name", child->Owner().name}, {"type", triple ? "TRIPLE" : "SINGLE"}, {"rows", rows}});
    }
  }
  j["shelves"] = shelves;
  return j;
}

}  // namespace

int RunCheckContent(const CommandLine& options) {
  CommandLine check = options;
  check.seed = options.seed.value_or(CHECK_SEED);
  check.width = CHECK_WIDTH;
  check.height = CHECK_HEIGHT;
  // The check covers the authored levels in turn, so a save path or test level from the command
  // line must not steer the session.
  check.savePath.clear();
  check.testLevel.reset();
  std::string error;
  auto session = Start(check, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  // Every problem is printed once, as a line of the report; the log would repeat them.
  engine::Log::Sink previous;
  if (!options.verbose) previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  const int code = ContentCheck(*session).Run();
  // Put back before the session is destroyed at the end of the function, so what it logs while
  // closing reaches the usual sink.
  if (!options.verbose) engine::Log::SetSink(previous);
  return code;
}

int RunDumpBoard(const CommandLine& options) {
  if (!options.testLevel) {
    std::fprintf(stderr, "shelfwise: --dump-board needs --test-level N\n");
    return 2;
  }
  CommandLine dump = options;
  // Stored in the options, not just passed on, because the JSON prints this same value as the
  // board's seed.
  dump.seed = options.seed.value_or(1);
  std::string error;
  auto session = Start(dump, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  engine::Harness harness(*session->runtime, options.dt);
  harness.Advance(1);
  game::GameManager& manager = session->game->Manager();
  game::BoardGenerator& board = session->game->Board();
  // The first frame may already have built the board; it is then printed as it is, and the level
  // is started only when there is none.
  if (!board.shelfRoot) {
    manager.currentLevel = *options.testLevel;
    const engine::Status built = board.StartLevel();
    if (!built) {
      std::fprintf(stderr, "shelfwise: %s\n", built.message().c_str());
      return 1;
    }
  }
  std::printf("%s\n", engine::JsonLimits::ToLine(BoardJson(board, *dump.seed)).c_str());
  return 0;
}

// Expects options.autoplay to be set, since it is read without a test. A run that ends early still
// returns 0; only the printed text tells.
int RunAutoplay(const CommandLine& options) {
  if (!options.headless) {
    std::fprintf(stderr, "shelfwise: --autoplay needs --headless\n");
    return 2;
  }
  std::string error;
  auto session = StartSession(options, Audio::SILENT, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  engine::Harness harness(*session->runtime, options.dt);
  harness.Advance(1);
  bot::BotOptions play;
  play.claim = options.botClaim;
  play.boosters = options.botBoosters;
  play.lose = options.botLose;
  play.waitForLives = options.botWaitLives;
  play.goOnAfterLastWin = true;
  play.paceSeconds = options.botPace;
  play.paceSeed = options.seed.value_or(1);
  play.lookahead = !options.botNoLookahead;
  // Left alone when the option is absent, so the default in BotOptions applies.
  if (options.botTries) play.maxTriesPerLevel = *options.botTries;
  for (const std::string& way : options.botContinue) {
    // The parser lets through only "coins" and "free", so whatever is not coins means free.
    play.continues.push_back(way == "coins" ? bot::FailAnswer::BY_COINS : bot::FailAnswer::FREE);
  }
  bot::Bot player(harness, *session->game, play);
  const std::vector<bot::LevelResult> results = player.PlayLevels(*options.autoplay);
  for (const auto& r : results) std::printf("%s\n", bot::LevelLine(r).c_str());
  if (player.Seen().levelsWon < *options.autoplay) {
    // Only the last attempt can tell why the run stopped. With no results at all, the message
    // falls to the second reason.
    const bool stuck = !results.empty() && results.back().outcome == "stuck";
    std::printf("the run ended early: %s\n",
                stuck ? "the flow did not go on" : "no life left, or a level lost too often");
  }
  std::printf("\n%s\n%s", bot::WinRateTable(results).c_str(),
              bot::LedgerSummary(player.Seen()).c_str());
  return 0;
}

}  // namespace app
