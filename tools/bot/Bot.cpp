/*
 * Plays levels of the running game through simulated touches and sums up the results as a table.
 * For each level it looks at the board, lets the planner choose a move, drags the item across and
 * waits for the board to come to rest, until the level is cleared, out of time or stuck. Popups
 * are tapped away before a move is chosen, because they can cover the shelves. Between levels it
 * calls the game manager directly instead of tapping through the result screens. Waiting means
 * advancing the harness, so durations are game time, not real time.
 */
#include "tools/bot/Bot.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/data/GamePlaySetting.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/GameApp.h"
#include "game/views/BaseView.h"
#include "game/views/FailView.h"
#include "game/views/GameView.h"
#include "game/views/WinView.h"

namespace bot {
namespace {

constexpr int DRAG_STEPS = 4;
constexpr int SETTLED_FRAMES = 14;  // a little over the 0.2 s rows stay busy after moving on
constexpr double SETTLE_LIMIT_SECONDS = 3.0;
constexpr double CLEAR_WAIT_SECONDS = 0.5;
constexpr double WIN_VIEW_WAIT_SECONDS = 5.0;
constexpr double FAIL_VIEW_WAIT_SECONDS = 1.0;
constexpr int MAX_DISMISS_TAPS = 3;

// A level time of -1 is replaced by 200 seconds, so a level without its own limit still ends for
// the bot.
int LevelSeconds(const game::BoardGenerator& board) {
  return board.currentLv.time == -1 ? 200 : board.currentLv.time;
}

}  // namespace

Bot::Bot(engine::Harness& harness, game::GameApp& game) : harness_(harness), game_(game) {}

bool Bot::BoardReady() const {
  return game_.Board().shelfRoot && !game_.Board().shelfControllerList.empty();
}

// Advances frame by frame until the board's signature has stayed the same for SETTLED_FRAMES
// frames in a row. At 60 frames a second a quiet board takes 14 frames, and one that keeps
// changing is given up on after about 180. It also returns when the board goes away, so callers
// must check the state again.
void Bot::WaitUntilSettled() {
  const game::BoardGenerator& board = game_.Board();
  int still = 0;
  double last = BoardSight::Signature(board);
  const int limit = static_cast<int>(SETTLE_LIMIT_SECONDS / harness_.DeltaTime());
  // A clear is over in 0.4 s; three equal goods still standing after that wait for a move.
  const int clearFrames = static_cast<int>(CLEAR_WAIT_SECONDS / harness_.DeltaTime());
  for (int frame = 0; frame < limit && still < SETTLED_FRAMES; ++frame) {
    harness_.Advance(1);
    if (!BoardReady()) return;
    const double now = BoardSight::Signature(board);
    const bool clearing = frame < clearFrames && BoardSight::TripleShowing(board);
    // One changed frame starts the count again from zero. A triple in view does the same during
    // the first half second, because a clear about to happen may not have altered the signature
    // yet.
    still = (now == last && !clearing) ? still + 1 : 0;
    last = now;
  }
}

// Carries out one move as press, drag and release. It looks at the board afresh, so the move's
// indices must come from a look with no frames run in between. The result is true once the item
// was picked up and released, whether or not the game accepted the drop, and false if nothing was
// picked up.
bool Bot::PlayMove(const Move& move) {
  engine::Runtime& runtime = harness_.GetRuntime();
  BoardSight sight = BoardSight::Look(runtime, game_.Board());
  if (move.fromShelf >= static_cast<int>(sight.shelves.size()) ||
      move.toShelf >= static_cast<int>(sight.shelves.size())) {
    return false;
  }
  const SeenPlace from =
      sight.shelves[static_cast<size_t>(move.fromShelf)].front[static_cast<size_t>(move.fromPlace)];
  const SeenPlace to =
      sight.shelves[static_cast<size_t>(move.toShelf)].front[static_cast<size_t>(move.toPlace)];
  game::WaresController* item = from.item.Get();
  if (!item) return false;
  // The height is read before the touch, as the base for telling whether the item lifted by at
  // least one unit.
  const float restZ = item->GetTransform().Position().z;

  harness_.TouchDown(from.screen);
  // A picked item lifts towards the player; one that stays put was not taken.
  if (!from.item || from.item->GetTransform().Position().z < restZ + 1.0f) {
    // The finger is lifted here too, or the failed pick would leave a touch held down into the
    // next move.
    harness_.TouchUp(from.screen);
    engine::Log::Debug(engine::Concat("bot: product ", from.product, " on shelf ", move.fromShelf,
                                      " could not be picked"));
    return false;
  }
  const engine::Camera* camera = engine::Camera::Main(runtime.GetScene());
  // The target is projected at the lifted item's own depth: under a perspective camera the same
  // spot on the shelf plane would land elsewhere on the screen.
  const float dragZ = from.item->GetTransform().Position().z;
  const float hang = 0.5f * game_.Manager().gamePlaySetting.tileSizeY;
  const glm::vec3 aim = camera->WorldToScreenPoint({to.place.x, to.place.y + hang, dragZ});
  const glm::vec2 target{aim.x, aim.y};
  // The fractions are 0.25, 0.5, 0.75 and 1, so a drag from x 100 to x 300 passes 150, 200 and 250
  // and ends exactly where the touch is released.
  for (int i = 1; i <= DRAG_STEPS; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(DRAG_STEPS);
    harness_.TouchMove(from.screen + (target - from.screen) * f);
  }
  harness_.TouchUp(target);
  engine::Log::Debug(engine::Concat("bot: product ", from.product, " from shelf ", move.fromShelf,
                                    " to shelf ", move.toShelf, " place ", move.toPlace, " (score ",
                                    move.score, ")"));
  return true;
}

// Asks what a touch at the button's screen point would hit. The hit may be the button's own
// graphic or one beneath it in the hierarchy, such as a label; anything else means the button is
// covered.
bool Bot::Reachable(const engine::GameObject& button) {
  auto point = harness_.ScreenPointOf(button.Path());
  if (!point) return false;
  engine::Runtime& runtime = harness_.GetRuntime();
  const engine::Graphic* hit = runtime.Events().HitTest(runtime.GetScene(), *point);
  return hit &&
         (&hit->Owner() == &button || hit->Owner().GetTransform().IsChildOf(button.GetTransform()));
}

// Taps at most one button per call and returns true if that tap went through, so the caller can
// look at the game again before going on. The in-game and win views are passed over, as they are
// not popups to close.
bool Bot::DismissPopup() {
  engine::GameObject* ui = harness_.Find("UI");
  if (!ui) return false;
  for (engine::Transform* view : ui->GetTransform().Children()) {
    auto* base = view->Owner().GetComponent<game::BaseView>();
    // A view seen hidden gets its full number of tries back for the next time it opens.
    if (base && !base->isShow) dismissTries_.erase(view->Owner().name);
    if (!base || !base->isShow || base == game_.Ui().gameView.Get() ||
        base == game_.Ui().winView.Get()) {
      continue;
    }
    // A view that stays up after a few taps is left alone; play goes on around it.
    if (dismissTries_[view->Owner().name] >= MAX_DISMISS_TAPS) continue;
    // The plain way out: a close or skip button, or the reward taken without an advertisement.
    for (const char* name :
         {"CloseButton", "GetCoinButton", "SkipButton", "NoButton", "ClaimButton"}) {
      // Each name gets a full walk of the view's tree, so an earlier name in the list wins
      // wherever its button sits.
      std::vector<engine::Transform*> open{view};
      while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        auto* button = t->Owner().GetComponent<engine::Button>();
        if (button && t->Owner().name == name && t->Owner().ActiveInHierarchy() &&
            button->IsInteractable() && Reachable(t->Owner())) {
          engine::Log::Debug("bot: tapping " + t->Owner().Path());
          // Counted before the tap, so failed taps use up tries as well.
          ++dismissTries_[view->Owner().name];
          const bool tapped = harness_.Tap(t->Owner().Path()).ok();
          harness_.AdvanceSeconds(0.2);
          return tapped;
        }
        for (engine::Transform* child : t->Children()) open.push_back(child);
      }
    }
  }
  return false;
}

// Plays the current level to its end. Time runs from before the first wait, and each pass checks
// for a clear before the time limit, so a level cleared at the last moment counts as won.
LevelResult Bot::PlayLevel() {
  game::GameManager& manager = game_.Manager();
  game::BoardGenerator& board = game_.Board();
  LevelResult result;
  result.level = manager.currentLevel;
  const double start = harness_.GetRuntime().GetServices().time.time;
  const int limit = LevelSeconds(board);
  auto elapsed = [&] { return harness_.GetRuntime().GetServices().time.time - start; };
  double stuckSince = -1.0;
  // Planner and popup counts start afresh, so nothing from the previous level affects this one.
  planner_ = MovePlanner();
  dismissTries_.clear();

  WaitUntilSettled();
  while (true) {
    const game::GAME_STATE state = manager.currentState;
    if (state == game::GAME_STATE::LEVEL_CLEAR) {
      result.won = true;
      result.outcome = "cleared";
      break;
    }
    // The countdown is the in-game view's; the limit here stands in where it does not run.
    if (state == game::GAME_STATE::TIME_OUT || elapsed() > limit) {
      result.outcome = "time out";
      break;
    }
    if (DismissPopup()) continue;
    if (state != game::GAME_STATE::IN_GAME || !BoardReady()) {
      harness_.Advance(1);
      continue;
    }
    BoardSight sight = BoardSight::Look(harness_.GetRuntime(), board);
    // After the wait, three equal goods still in a row are not clearing: they need a move.
    for (SeenShelf& shelf : sight.shelves) shelf.clearing = false;
    // The text is built only at debug level. A shelf reads like [5 5 7 / 3], front products before
    // the slash and those behind after it.
    if (engine::Log::MinimumLevel() == engine::LogLevel::DEBUG) {
      std::ostringstream seen;
      for (const SeenShelf& shelf : sight.shelves) {
        seen << " [";
        for (const SeenPlace& p : shelf.front) seen << p.product << ' ';
        seen << '/';
        for (int id : shelf.back) seen << ' ' << id;
        seen << ']';
      }
      engine::Log::Debug("bot: sees" + seen.str());
    }
    std::optional<Move> move = planner_.Choose(sight);
    if (!move) {
      // Elapsed time is not negative, so -1 can mean "not stuck". The first failed choice sets the
      // mark and the next move found clears it.
      if (stuckSince < 0.0) stuckSince = elapsed();
      if (elapsed() - stuckSince > maxStuckSeconds) {
        if (engine::GameObject* ui = harness_.Find("UI")) {
          for (engine::Transform* view : ui->GetTransform().Children()) {
            auto* base = view->Owner().GetComponent<game::BaseView>();
            if (base && base->isShow) {
              engine::Log::Debug("bot: stuck with " + view->Owner().name + " shown");
            }
          }
        }
        result.outcome = "stuck";
        break;
      }
      harness_.AdvanceSeconds(0.1);
      continue;
    }
    stuckSince = -1.0;
    if (PlayMove(*move)) ++result.moves;
    WaitUntilSettled();
  }
  result.seconds = elapsed();
  return result;
}

void Bot::GoOnAfterWin() {
  game::GameManager& manager = game_.Manager();
  // The win view comes up a moment after the level is cleared; going on sooner would let it
  // open over the next level.
  const int frames = static_cast<int>(WIN_VIEW_WAIT_SECONDS / harness_.DeltaTime());
  // The wait is bounded, so play goes on even if the win view does not appear.
  for (int i = 0; i < frames && !game_.Ui().winView->isShow; ++i) harness_.Advance(1);
  manager.CommitStars();
  manager.NextLevel();
  harness_.AdvanceSeconds(0.2);
}

// Also used after a stuck level, where the state is not TIME_OUT and there is no fail view to wait
// for. It moves on with the same NextLevel call as a win.
void Bot::GoOnAfterLoss() {
  game::GameManager& manager = game_.Manager();
  game::FailView* fail = game_.Ui().failView.Get();
  if (fail && manager.currentState == game::GAME_STATE::TIME_OUT) {
    // The fail view fades in after the time-out; it is put away once it is up.
    const int frames = static_cast<int>(FAIL_VIEW_WAIT_SECONDS / harness_.DeltaTime());
    for (int i = 0; i < frames && !fail->isShow; ++i) harness_.Advance(1);
  }
  if (fail && fail->isShow) fail->HideView();
  manager.NextLevel();
  harness_.AdvanceSeconds(0.2);
}

std::vector<LevelResult> Bot::PlayLevels(int count) {
  std::vector<LevelResult> results;
  game::GameManager& manager = game_.Manager();
  if (manager.currentState == game::GAME_STATE::IN_HOME) {
    manager.PlayLevel();
    harness_.AdvanceSeconds(0.2);
  }
  // From here the levels follow one another, also when play began on a chosen test level.
  manager.isTestLevel = false;
  for (int n = 0; n < count; ++n) {
    LevelResult result = PlayLevel();
    results.push_back(result);
    engine::Log::Info(engine::Concat("bot: level ", result.level, " ", result.outcome, " in ",
                                     result.moves, " moves, ", result.seconds, " s"));
    // Stops before moving on, which leaves the game as the last level ended.
    if (n + 1 == count) break;
    if (result.won) {
      GoOnAfterWin();
    } else {
      GoOnAfterLoss();
    }
  }
  return results;
}

// Bands include both ends, and a band without played levels gets no row. The means count lost
// levels too.
std::string WinRateTable(const std::vector<LevelResult>& results) {
  struct Band {
    int low, high;
  };
  static const Band kBands[] = {{1, 10}, {11, 30}, {31, 60}, {61, 100}, {101, 150}, {151, 200}};
  std::ostringstream out;
  out << "| levels | played | won | win rate | mean moves | mean seconds |\n";
  out << "|---|---|---|---|---|---|\n";
  auto row = [&](const std::string& name, int low, int high) {
    int played = 0, won = 0, moves = 0;
    double seconds = 0.0;
    for (const LevelResult& r : results) {
      if (r.level < low || r.level > high) continue;
      ++played;
      won += r.won ? 1 : 0;
      moves += r.moves;
      seconds += r.seconds;
    }
    // This also keeps the divisions below from dividing by zero.
    if (played == 0) return;
    char line[160];
    std::snprintf(line, sizeof(line), "| %s | %d | %d | %.0f%% | %.1f | %.1f |\n", name.c_str(),
                  played, won, 100.0 * won / played, static_cast<double>(moves) / played,
                  seconds / played);
    out << line;
  };
  for (const Band& b : kBands) {
    row(std::to_string(b.low) + "–" + std::to_string(b.high), b.low, b.high);
  }
  // The open upper end brings in levels above 200, which no band shows, so this row can count more
  // than the bands together.
  row("all", 1, 1 << 30);
  return out.str();
}

}  // namespace bot
