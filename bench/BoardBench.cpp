// The board's costs that a player could feel: building the largest authored level, dealing a
// late level on its own, and one headless frame of the whole game, idle and while a triple is
// being cleared.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/data/LevelRules.h"
#include "game/gameplay/BoardDeal.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/managers/GameManager.h"
#include "game/scene/GameApp.h"

namespace {

// The environment variable wins if it is set and not empty. Otherwise the folder is worked out
// from the running program: /build/bench/board loses its file name, then one more folder, and
// becomes /build/content. If the link cannot be read, a path relative to the working directory is
// used.
std::string ContentFolder() {
  if (const char* env = std::getenv("SHELFWISE_CONTENT"); env && *env) return env;
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return "content";
  // readlink writes no terminator; the byte held back in the size above leaves room for this one.
  buffer[n] = '\0';
  std::string dir(buffer);
  dir = dir.substr(0, dir.rfind('/'));
  // Benchmarks are built one folder below the content.
  return dir.substr(0, dir.rfind('/')) + "/content";
}

// Counts filled places in all rows of both shelf lists, not just the front ones. The shelf handles
// must be live, as they are followed without a check.
int GoodsOnBoard(const game::BoardGenerator& board) {
  int n = 0;
  for (const auto* list : {&board.shelfControllerList, &board.singlePushControllerList}) {
    for (const auto& shelf : *list) {
      for (const auto& row : shelf->shelfSlotList) {
        for (const auto& e : row.waresInRowSlot) n += e ? 1 : 0;
      }
    }
  }
  return n;
}

// The app and the harness are both made from the runtime, so it is declared first: members are
// destroyed in reverse order and it goes last.
struct Game {
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<engine::Harness> harness;
  int largestLevel = 1;

  game::BoardGenerator& Board() { return app->Board(); }

  // Replaces the board with the given level. A frame runs between clearing and building so the old
  // board's removal can settle first. StartLevel takes no level number, so the manager's level and
  // state are set before it. A failure is only printed, and the caller carries on.
  void Build(int level) {
    Board().ClearBoard();
    harness->Advance(1);
    app->Manager().currentLevel = level;
    app->Manager().currentState = game::GAME_STATE::IN_GAME;
    if (!Board().StartLevel()) std::fprintf(stderr, "level %d cannot be built\n", level);
  }
};

// Starts the game on the first call and answers the same one afterwards, so the benchmarks share a
// single board and each inherits what the last one left. It is never deleted. If the game cannot
// start, the whole program exits.
Game& TheGame() {
  static Game* game = [] {
    auto* g = new Game;
    // The level's countdown runs out during long runs; its log line is noise here.
    engine::Log::SetMinimumLevel(engine::LogLevel::ERROR);
    engine::RuntimeOptions options;
    options.contentRoot = ContentFolder();
    // A fixed seed, so runs can be compared with each other.
    options.seed = 1;
    g->runtime = std::make_unique<engine::Runtime>(std::move(options));
    auto created = game::GameApp::Create(*g->runtime, {});
    if (!created) {
      std::fprintf(stderr, "the game cannot start: %s\n", created.message().c_str());
      std::exit(1);
    }
    g->app = std::move(*created);
    g->harness = std::make_unique<engine::Harness>(*g->runtime);
    g->harness->Advance(1);
    // Starting at -1 lets level 1 win even with no goods, and the strict comparison below keeps
    // the lowest level number on a tie.
    int most = -1;
    for (int level = 1; level <= game::BoardGenerator::LAST_AUTHORED_LEVEL; ++level) {
      g->Build(level);
      const int goods = GoodsOnBoard(g->Board());
      if (goods > most) {
        most = goods;
        g->largestLevel = level;
      }
    }
    return g;
  }();
  return *game;
}

void BM_StartLevelLargest(benchmark::State& state) {
  Game& g = TheGame();
  for (auto _ : state) {
    // Clearing the old board and the frame after it stay outside the timing, so only StartLevel is
    // measured.
    state.PauseTiming();
    g.Board().ClearBoard();
    g.harness->Advance(1);
    state.ResumeTiming();
    engine::Status built = g.Board().StartLevel();
    benchmark::DoNotOptimize(built);
  }
  state.SetLabel("level " + std::to_string(g.largestLevel));
}
BENCHMARK(BM_StartLevelLargest)->Unit(benchmark::kMicrosecond);

// The deal alone, without scene or objects: level 195's record, its layout's shelves counted
// from the layout file and its product set, all read straight from the content.
void BM_DealLevel195(benchmark::State& state) {
  constexpr int LEVEL = 195;
  engine::Resources resources(ContentFolder());
  auto level = game::LoadLevelData(resources, LEVEL);
  auto sets = game::LoadProductSet(resources);
  if (!level || !sets) {
    state.SkipWithError("level 195 or the product sets cannot be read");
    return;
  }
  auto layout = resources.LoadPrefab(game::ContentPaths::Layout(level->sceneID));
  // The shelves are read from the root's first child, so a layout without children has to stop
  // here, before front() is called.
  if (!layout || (*layout)->root.children.empty()) {
    state.SkipWithError("the layout of level 195 cannot be read");
    return;
  }
  game::ShelfShapes shelves;
  for (const engine::PrefabNode& shelf : (*layout)->root.children.front().children) {
    for (const engine::PrefabComponent& c : shelf.components) {
      if (c.type != "ShelfController") continue;
      // A shelf whose record names no type counts as a triple.
      const bool single = c.props.value("shelfType", std::string("TRIPLE")) == "SINGLE";
      ++(single ? shelves.singleShelves : shelves.tripleShelves);
    }
  }
  auto index = game::LevelRules::ProductSetIndex(*sets, level->dynamicProductSet);
  if (!index) {
    state.SkipWithError(index.message().c_str());
    return;
  }
  const std::vector<int> ids = sets->productSetList[*index].productList;
  for (auto _ : state) {
    // A fresh generator with the same seed on each pass makes every iteration deal the same board,
    // so the times do not vary with the luck of the deal.
    engine::Random random(1);
    auto dealt = game::DealBoard(*level, shelves, ids, random);
    if (!dealt) state.SkipWithError(dealt.message().c_str());
    benchmark::DoNotOptimize(dealt);
  }
  state.SetLabel(std::to_string(shelves.tripleShelves) + "+" +
                 std::to_string(shelves.singleShelves) + " shelves, " +
                 std::to_string(level->totalProductCount) + " triples");
}
BENCHMARK(BM_DealLevel195)->Unit(benchmark::kMicrosecond);

// Keeps a clear running while frames are timed. With the timer paused, each pass looks for a shelf
// that is still clearing and leaves it to go on over further frames. If there is none, it starts a
// clear on a shelf with three filled front places, rebuilding the level when no such shelf
// remains.
void BM_FrameDuringClear(benchmark::State& state) {
  Game& g = TheGame();
  g.Build(g.largestLevel);
  for (auto _ : state) {
    state.PauseTiming();
    bool clearing = false;
    for (const auto& shelf : g.Board().shelfControllerList)
      clearing = clearing || shelf->IsClearing();
    if (!clearing) {
      game::ShelfController* full = nullptr;
      for (const auto& shelf : g.Board().shelfControllerList) {
        // Full means that the three places are occupied; the products are not compared. The last
        // full shelf in the list is the one used.
        if (shelf->FrontItem(0) && shelf->FrontItem(1) && shelf->FrontItem(2)) full = shelf.Get();
      }
      if (!full) {
        g.Build(g.largestLevel);
        for (const auto& shelf : g.Board().shelfControllerList) {
          if (shelf->FrontItem(0) && shelf->FrontItem(1) && shelf->FrontItem(2)) full = shelf.Get();
        }
      }
      if (full) full->ClearTriple();
    }
    state.ResumeTiming();
    // The only timed step: one frame of a sixtieth of a second.
    g.runtime->Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FrameDuringClear)->Unit(benchmark::kMicrosecond);

// The same board with nothing happening: what every frame costs before any gameplay.
void BM_FrameIdle(benchmark::State& state) {
  Game& g = TheGame();
  g.Build(g.largestLevel);
  // Two frames run untimed, so work left over from building the level does not count as idle cost.
  g.harness->Advance(2);
  for (auto _ : state) g.runtime->Frame(1.0f / 60.0f);
  state.SetLabel(std::to_string(g.runtime->GetScene().ObjectCount()) + " objects");
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond);

}  // namespace
