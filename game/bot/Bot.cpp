#include "game/bot/Bot.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/physics/Camera.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "game/data/GamePlaySetting.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/ShelfController.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/GameManager.h"
#include "game/managers/LivesManager.h"
#include "game/managers/UIManager.h"
#include "game/scene/GameApp.h"
#include "game/scene/UiPaths.h"
#include "game/views/BaseView.h"
#include "game/views/BoostItem.h"
#include "game/views/BuyBoostView.h"
#include "game/views/FailView.h"
#include "game/views/GameLoadingView.h"
#include "game/views/GameView.h"
#include "game/views/HomeView.h"
#include "game/views/LevelClock.h"
#include "game/views/LuckyWheelView.h"
#include "game/views/PauseView.h"
#include "game/views/RewardRankView.h"
#include "game/views/RewardVictoryView.h"
#include "game/views/StoreView.h"
#include "game/views/UnlockStampView.h"
#include "game/views/WinView.h"

namespace bot {
namespace {

constexpr int DRAG_STEPS = 4;
constexpr int SETTLED_FRAMES = 14;  // a little over the 0.2 s rows stay busy after moving on
constexpr double SETTLE_LIMIT_SECONDS = 3.0;
constexpr double CLEAR_WAIT_SECONDS = 0.5;
// Waiting for the countdown with nothing to do: the state is looked at every few frames.
constexpr int IDLE_FRAMES = 10;
constexpr double NO_MOVE_WAIT_SECONDS = 0.1;
// Beyond the level's own time: pop-ups, advertisements and the win sequence.
constexpr double LEVEL_MARGIN_SECONDS = 120.0;
constexpr double WIN_FLOW_SECONDS = 12.0;
constexpr double FAIL_ANSWER_SECONDS = 5.0;
constexpr double HOME_WAIT_SECONDS = 3.0;
constexpr double LEVEL_START_SECONDS = 5.0;
constexpr double VIEW_OPEN_SECONDS = 0.5;
// The rank reward stays 1.5 s after paying; the others fade out in 0.1 s.
constexpr double POPUP_CLOSE_SECONDS = 2.5;
constexpr double REWARD_WAIT_SECONDS = 0.5;
constexpr double NEXT_BUTTON_WAIT_SECONDS = 3.0;
// The ad's own length and a little more.
constexpr double AD_WAIT_SECONDS = 8.0;
// Booster policy.
constexpr float FREEZE_BELOW_SECONDS = 15.0f;
constexpr double STALL_SECONDS = 20.0;
constexpr double BOOSTER_RETRY_SECONDS = 10.0;
// A person's pace: a new board is looked over for longer; each later move takes between the
// low and high share of the pace.
constexpr double FIRST_LOOK_FACTOR = 2.0;
constexpr double PACE_LOW = 0.5;
constexpr double PACE_HIGH = 1.5;
constexpr int LOOKAHEAD_DEPTH = 5;

const char* BoosterButton(Booster kind) {
  switch (kind) {
    case Booster::HINT:
      return game::UiPaths::GAME_HINT;
    case Booster::SHUFFLE:
      return game::UiPaths::GAME_SHUFFLE;
    case Booster::FREEZE:
      return game::UiPaths::GAME_FREEZE;
  }
  return "";
}

game::BoostItem* BoosterItem(game::GameView& hud, Booster kind) {
  switch (kind) {
    case Booster::HINT:
      return hud.hintItem.Get();
    case Booster::SHUFFLE:
      return hud.shuffleItem.Get();
    case Booster::FREEZE:
      return hud.freezeItem.Get();
  }
  return nullptr;
}

int LevelSeconds(const game::BoardGenerator& board) {
  return board.currentLv.time == -1 ? game::LevelClock::UNTIMED_LEVEL_SECONDS
                                    : board.currentLv.time;
}

// On the screen, or on its way in or out.
bool Up(const game::BaseView* view) {
  return view && (view->isShow || (view->canvasGroup && view->canvasGroup->alpha > 0.0f));
}

int NumberIn(const engine::Handle<engine::Text>& text) {
  return text ? ViewDriver::FirstNumber(text->text).value_or(0) : 0;
}

}  // namespace

Bot::Bot(engine::Harness& harness, game::GameApp& game, BotOptions options)
    : harness_(harness),
      game_(game),
      options_(std::move(options)),
      view_(harness),
      paceRandom_(options_.paceSeed) {}

double Bot::Now() const { return harness_.GetRuntime().GetServices().time.time; }

std::vector<int> Bot::StampsFull() {
  // The album's eight cards a package; a stamp fills with the last of them.
  constexpr int CARDS_PER_PACKAGE = 8;
  std::vector<int> full;
  const engine::KeyValueStore* store = harness_.GetRuntime().GetServices().store;
  if (!store) return full;
  for (int package = 0; package < game::GameManager::CARD_PACKAGES; ++package) {
    bool all = true;
    for (int card = 0; card < CARDS_PER_PACKAGE && all; ++card) {
      all = store->GetInt(game::GameManager::AlbumCardKey(package, card)) != 0;
    }
    if (all) full.push_back(package);
  }
  return full;
}

void Bot::Think(double since, double factor) {
  const double until = since + options_.paceSeconds * factor;
  while (Now() < until && game_.Manager().currentState == game::GAME_STATE::IN_GAME &&
         BoardReady() && !view_.AdShowing()) {
    harness_.Advance(1);
  }
}

bool Bot::BoardReady() const {
  return game_.Board().shelfRoot && !game_.Board().shelfControllerList.empty();
}

bool Bot::LevelInView() const {
  const game::UIManager& ui = game_.Ui();
  return game_.Manager().currentState == game::GAME_STATE::IN_GAME && BoardReady() &&
         ui.gameView->isShow && !ui.gameLoadingView->isShow;
}

bool Bot::WaitForLevelStart() {
  return view_.WaitFor([this] { return LevelInView(); }, LEVEL_START_SECONDS);
}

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
    still = (now == last && !clearing) ? still + 1 : 0;
    last = now;
  }
  if (still >= SETTLED_FRAMES) CheckGoodsInThrees();
}

void Bot::CheckGoodsInThrees() {
  std::ostringstream uneven;
  for (const auto& [product, count] : BoardSight::ProductCounts(game_.Board())) {
    if (count % 3 != 0) uneven << " product " << product << " x" << count;
  }
  if (uneven.str().empty()) return;
  ++ledger_.unevenBoards;
  engine::Log::Error(engine::Concat("bot: level ", game_.Manager().currentLevel,
                                    " has goods not in threes:", uneven.str()));
}

bool Bot::PlayMove(const Move& move, const BoardSight& sight) {
  engine::Runtime& runtime = harness_.GetRuntime();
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
  const float restZ = item->GetTransform().Position().z;

  const engine::Camera* camera = engine::Camera::Main(runtime.GetScene());
  // Aimed where the item hangs once it has risen all the way.
  const float dragZ = restZ + game::BoardTouch::DRAG_LIFT;
  const float hang = 0.5f * game_.Manager().gamePlaySetting.tileSizeY;
  const glm::vec3 aim = camera->WorldToScreenPoint({to.place.x, to.place.y + hang, dragZ});
  const glm::vec2 target{aim.x, aim.y};
  harness_.TouchDown(from.screen);
  for (int i = 1; i <= DRAG_STEPS; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(DRAG_STEPS);
    const glm::vec2 finger = from.screen + (target - from.screen) * f;
    harness_.TouchMove(finger);
    // A picked item starts rising towards the player; one that stays put was not taken.
    if (i == 1 && (!from.item || from.item->GetTransform().Position().z < restZ + 0.05f)) {
      harness_.TouchUp(finger);
      engine::Log::Debug(engine::Concat("bot: product ", from.product, " on shelf ", move.fromShelf,
                                        " could not be picked"));
      return false;
    }
  }
  harness_.TouchUp(target);
  engine::Log::Debug(engine::Concat("bot: product ", from.product, " from shelf ", move.fromShelf,
                                    " to shelf ", move.toShelf, " place ", move.toPlace, " (score ",
                                    move.score, ")"));
  return true;
}

bool Bot::HandlePopup() {
  game::UIManager& ui = game_.Ui();
  enum class Kind { STORE, CARD, RANK, WHEEL, CHEST, OFFER, PAUSE };
  struct Exit {
    const game::BaseView* view;
    const char* button;
    Kind kind;
  };
  // Topmost first, as the views are stacked.
  const Exit exits[] = {
      {ui.storeView.Get(), game::UiPaths::STORE_CLOSE, Kind::STORE},
      {ui.unlockStampView.Get(), game::UiPaths::UNLOCK_STAMP_CLOSE, Kind::CARD},
      {ui.rwRankView.Get(), game::UiPaths::REWARD_RANK_GET_COIN, Kind::RANK},
      {ui.luckyWheelView.Get(), game::UiPaths::LUCKY_WHEEL_CLOSE, Kind::WHEEL},
      {ui.rewardVictoryView.Get(), game::UiPaths::REWARD_VICTORY_CLOSE, Kind::CHEST},
      {ui.buyBoostView.Get(), game::UiPaths::BUY_BOOST_CLOSE, Kind::OFFER},
      {ui.pauseView.Get(), game::UiPaths::PAUSE_CONTINUE, Kind::PAUSE},
  };
  for (const Exit& exit : exits) {
    if (!Up(exit.view)) continue;
    // Fading in or out, or paying (the rank reward holds its buttons for a moment): wait.
    if (!view_.CanTap(exit.button)) {
      harness_.Advance(1);
      return true;
    }
    const int offered = exit.kind == Kind::RANK ? NumberIn(ui.rwRankView->coinTxt) : 0;
    if (!view_.Tap(exit.button)) return false;
    // Once answered, a pop-up is left to close: a player does not press it again on its way.
    view_.WaitFor([&] { return !Up(exit.view); }, POPUP_CLOSE_SECONDS);
    switch (exit.kind) {
      case Kind::CARD:
        ++ledger_.cardsCollected;
        break;
      case Kind::RANK:
        ++ledger_.rankRewards;
        ledger_.coinsEarned += offered;
        break;
      case Kind::WHEEL:
        ++ledger_.wheelsClosed;
        break;
      case Kind::CHEST:
        ++ledger_.chestsClosed;
        break;
      case Kind::STORE:
      case Kind::OFFER:
      case Kind::PAUSE:
        break;
    }
    return true;
  }
  return false;
}

bool Bot::AnswerTimeOut(LevelResult& result, size_t& answer) {
  game::GameManager& manager = game_.Manager();
  const double deadline = Now() + FAIL_ANSWER_SECONDS;
  while (Now() < deadline) {
    // A triple that finishes clearing after the time-out still wins the level.
    if (manager.currentState != game::GAME_STATE::TIME_OUT) {
      return manager.currentState != game::GAME_STATE::IN_HOME;
    }
    if (HandlePopup()) continue;
    const FailAnswer way =
        answer < options_.continues.size() ? options_.continues[answer] : FailAnswer::GIVE_UP;
    const char* button = way == FailAnswer::BY_COINS ? COIN_CONTINUE_BUTTON
                         : way == FailAnswer::FREE   ? FREE_CONTINUE_BUTTON
                                                     : GIVE_UP_BUTTON;
    if (!view_.CanTap(button)) {
      harness_.Advance(1);
      continue;
    }
    const int price = way == FailAnswer::BY_COINS
                          ? view_.NumberOn(game::UiPaths::FAIL_COIN_CONTINUE_PRICE).value_or(0)
                          : 0;
    view_.Tap(button);
    ++answer;
    if (way == FailAnswer::GIVE_UP) {
      if (manager.currentState != game::GAME_STATE::IN_HOME) continue;
      ++ledger_.givenUp;
      const game::UIManager& ui = game_.Ui();
      view_.WaitFor([&] { return ui.homeView->isShow && !ui.gameLoadingView->isShow; },
                    HOME_WAIT_SECONDS);
      return false;
    }
    // Too few coins: the store is up over the fail view; it is closed and the next answer
    // taken.
    if (manager.currentState != game::GAME_STATE::IN_GAME) continue;
    ++result.continues;
    if (way == FailAnswer::BY_COINS) {
      ++ledger_.continuesByCoins;
      ledger_.coinsSpent += price;
    } else {
      ++ledger_.continuesFree;
    }
    return true;
  }
  return false;
}

bool Bot::GetBooster(Booster kind) {
  game::GameView& hud = *game_.Ui().gameView;
  game::BoostItem* item = BoosterItem(hud, kind);
  const game::BuyBoostView& offer = *game_.Ui().buyBoostView;
  auto openOffer = [&] {
    return view_.Tap(BoosterButton(kind)) &&
           view_.WaitFor([&] { return view_.CanTap(game::UiPaths::BUY_BOOST_AD_OFFER); },
                         VIEW_OPEN_SECONDS);
  };
  auto stocked = [&] { return item->currentState == game::BoostItem::STATE::AVAILABLE; };
  if (!openOffer()) return false;
  view_.Tap(game::UiPaths::BUY_BOOST_AD_OFFER);
  if (view_.AdShowing()) {
    view_.WatchAd(AD_WAIT_SECONDS);
    if (!view_.WaitFor(stocked, REWARD_WAIT_SECONDS)) return false;
    ++ledger_.BoughtByAd(kind);
    return true;
  }
  // No ad to watch (the offer closed all the same): the same offer, for coins.
  view_.WaitFor([&] { return !offer.isShow; }, VIEW_OPEN_SECONDS);
  if (!openOffer()) return false;
  const int price = view_.NumberOn(game::UiPaths::BUY_BOOST_COIN_OFFER).value_or(0);
  view_.Tap(game::UiPaths::BUY_BOOST_COIN_OFFER);
  // Too few coins opened the store instead; the pop-ups are closed by the level's loop.
  if (!stocked()) return false;
  ++ledger_.BoughtByCoins(kind);
  ledger_.coinsSpent += price;
  view_.WaitFor([&] { return !offer.isShow; }, VIEW_OPEN_SECONDS);
  return true;
}

bool Bot::UseBooster(Booster kind, LevelResult& result) {
  game::BoostItem* item = BoosterItem(*game_.Ui().gameView, kind);
  const auto k = static_cast<size_t>(kind);
  if (!item || item->currentState == game::BoostItem::STATE::LOCK) return false;
  if (Now() < retryBoosterAt_[k]) return false;
  if (item->currentState == game::BoostItem::STATE::UNAVAILABLE && !GetBooster(kind)) {
    retryBoosterAt_[k] = Now() + BOOSTER_RETRY_SECONDS;
    return false;
  }
  if (!view_.Tap(BoosterButton(kind))) return false;
  engine::Log::Debug(engine::Concat("bot: booster ", k, " used"));
  ++ledger_.Used(kind);
  ++result.boostersUsed;
  return true;
}

bool Bot::UseBoosters(bool noMove, double stalledSeconds, LevelResult& result) {
  if (!options_.boosters) return false;
  game::GameView& hud = *game_.Ui().gameView;
  const bool frozen = hud.clock->frozenPanel && hud.clock->frozenPanel->ActiveSelf();
  if (hud.clock->currentTime < FREEZE_BELOW_SECONDS && !frozen &&
      UseBooster(Booster::FREEZE, result)) {
    return true;
  }
  if (!noMove && stalledSeconds < STALL_SECONDS) return false;
  return UseBooster(Booster::HINT, result) || UseBooster(Booster::SHUFFLE, result);
}

LevelResult Bot::PlayLevel() {
  game::GameManager& manager = game_.Manager();
  game::BoardGenerator& board = game_.Board();
  game::GameView& hud = *game_.Ui().gameView;
  LevelResult result;
  result.level = manager.currentLevel;
  ++ledger_.attempts;
  const double start = Now();
  planner_ = MovePlanner(options_.lookahead ? LOOKAHEAD_DEPTH : 2);
  retryBoosterAt_ = {};
  result.levelSeconds = LevelSeconds(board);
  // With a pace, each action waits for its thinking time, counted from the last action.
  double lastAction = start;
  bool thought = options_.paceSeconds <= 0.0;
  bool firstLook = true;
  size_t answer = 0;
  double lastProgress = start;
  int lastCollected = hud.currentCollectWares;
  const int freezesBefore = ledger_.Used(Booster::FREEZE);
  const int unevenBefore = ledger_.unevenBoards;
  // Every continue and freeze gives the level more time.
  auto limit = [&] {
    const int freezes = ledger_.Used(Booster::FREEZE) - freezesBefore;
    return LevelSeconds(board) + game::LevelClock::RESUME_SECONDS * result.continues +
           game::LevelClock::FREEZE_SECONDS * freezes + LEVEL_MARGIN_SECONDS;
  };

  WaitUntilSettled();
  while (true) {
    if (Now() - start > limit()) {
      result.outcome = "stuck";
      break;
    }
    const game::GAME_STATE state = manager.currentState;
    if (state == game::GAME_STATE::LEVEL_CLEAR) {
      result.won = true;
      result.outcome = "cleared";
      break;
    }
    if (HandlePopup()) continue;
    if (state == game::GAME_STATE::TIME_OUT) {
      if (!AnswerTimeOut(result, answer)) {
        result.outcome = manager.currentState == game::GAME_STATE::IN_HOME ? "gave up" : "stuck";
        break;
      }
      lastProgress = Now();
      continue;
    }
    if (state != game::GAME_STATE::IN_GAME || !BoardReady() || view_.AdShowing()) {
      harness_.Advance(1);
      continue;
    }
    if (options_.lose) {
      harness_.Advance(IDLE_FRAMES);
      continue;
    }
    if (hud.currentCollectWares != lastCollected) {
      lastCollected = hud.currentCollectWares;
      lastProgress = Now();
    }
    if (!thought) {
      std::uniform_real_distribution<double> share(PACE_LOW, PACE_HIGH);
      Think(lastAction, firstLook ? FIRST_LOOK_FACTOR : share(paceRandom_));
      thought = true;
      firstLook = false;
      continue;
    }
    BoardSight sight = BoardSight::Look(harness_.GetRuntime(), board);
    // After the wait, three equal goods still in a row are not clearing: they need a move.
    for (SeenShelf& shelf : sight.shelves) shelf.clearing = false;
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
    const double beforeBoosters = Now();
    if (UseBoosters(!move, Now() - lastProgress, result)) {
      lastProgress = Now();
      lastAction = Now();
      thought = options_.paceSeconds <= 0.0;
      WaitUntilSettled();
      continue;
    }
    // An offer (perhaps an advert) came and went without a booster: what was seen before it
    // may be covered or out of date, so the board is looked at again.
    if (Now() != beforeBoosters) continue;
    if (!move) {
      harness_.AdvanceSeconds(NO_MOVE_WAIT_SECONDS);
      continue;
    }
    if (PlayMove(*move, sight)) {
      ++result.moves;
      planner_.Played(sight, *move);
    }
    lastAction = Now();
    thought = options_.paceSeconds <= 0.0;
    WaitUntilSettled();
  }
  result.seconds = Now() - start;
  result.unevenBoards = ledger_.unevenBoards - unevenBefore;
  // A continue sets the countdown to its own length; at a give-up the clock has run out.
  const double left = result.won ? std::max(0.0, static_cast<double>(hud.clock->currentTime)) : 0.0;
  result.clockSeconds =
      result.levelSeconds - left + game::LevelClock::RESUME_SECONDS * result.continues;
  return result;
}

WinStep Bot::GoOnAfterWin() {
  WinStep step;
  game::WinView& win = *game_.Ui().winView;
  const char* first = options_.claim ? CLAIM_BUTTON : NEXT_BUTTON;
  // The win view comes up 2.5 s after the clear, perhaps with a chest or the wheel over it.
  const double deadline = Now() + WIN_FLOW_SECONDS;
  while (!(win.isShow && view_.CanTap(first))) {
    if (Now() > deadline) return step;
    if (!HandlePopup()) harness_.Advance(1);
  }
  step.starsSeen = NumberIn(win.gotStarTxt);
  bool claimed = false;
  if (options_.claim && view_.Tap(CLAIM_BUTTON) && view_.AdShowing()) {
    view_.WatchAd(AD_WAIT_SECONDS);
    // The reward reaches the game a frame after the ad closes; paying it holds the buttons.
    const bool paid = view_.WaitFor(
        [&] { return win.claimButton && !win.claimButton->interactable; }, REWARD_WAIT_SECONDS);
    if (paid) {
      step.multiplier = NumberIn(win.claimTxt);
      claimed = true;
      ++ledger_.claims;
    }
  }
  // No ad, or one closed early: the stars are collected plainly.
  if (!claimed && !view_.TapWhenReady(NEXT_BUTTON, NEXT_BUTTON_WAIT_SECONDS)) return step;
  step.starsCommitted = step.starsSeen * step.multiplier;
  ledger_.starsCommitted += step.starsCommitted;
  step.wentOn = WaitForLevelStart();
  return step;
}

bool Bot::PlayFromHome() {
  game::HomeView& home = *game_.Ui().homeView;
  const double deadline = Now() + HOME_WAIT_SECONDS;
  while (!(home.isShow && !game_.Ui().gameLoadingView->isShow && view_.CanTap(PLAY_BUTTON))) {
    if (Now() > deadline) return false;
    if (!HandlePopup()) harness_.Advance(1);
  }
  // The counter shows a number, or a word while lives are unlimited.
  auto noLife = [&] {
    auto lives = ViewDriver::FirstNumber(home.heartTxt ? home.heartTxt->text : "");
    return lives && *lives <= 0;
  };
  if (noLife()) {
    game::LivesManager* lives = game_.Manager().livesManager.Get();
    if (!options_.waitForLives || !lives) return false;
    // Away for as long as one life takes to grow back.
    harness_.Background();
    if (!harness_.MoveClockMinutes(lives->MinutesToRecover).ok()) return false;
    harness_.Foreground();
    harness_.Advance(1);
    ++ledger_.lifeWaits;
    if (noLife()) return false;
  }
  return view_.Tap(PLAY_BUTTON) && WaitForLevelStart();
}

std::vector<LevelResult> Bot::PlayLevels(int count) {
  std::vector<LevelResult> results;
  game::GameManager& manager = game_.Manager();
  // From here the levels follow one another, also when play began on a chosen test level.
  manager.isTestLevel = false;
  if (manager.currentState == game::GAME_STATE::IN_HOME) {
    if (!PlayFromHome()) return results;
  } else {
    WaitForLevelStart();
  }
  int won = 0;
  int tries = 0;
  int lastLevel = 0;
  while (won < count) {
    LevelResult result = PlayLevel();
    result.firstTry = result.level != lastLevel;
    lastLevel = result.level;
    if (result.won) {
      ++won;
      ++ledger_.levelsWon;
      tries = 0;
      if (won < count || options_.goOnAfterLastWin) {
        const WinStep step = GoOnAfterWin();
        result.stars = step.starsCommitted;
        result.multiplier = step.multiplier;
        if (!step.wentOn) result.outcome = "stuck";
      }
    }
    result.coinsAfter = manager.currentCoin;
    result.stampsFull = StampsFull();
    results.push_back(result);
    engine::Log::Info(engine::Concat("bot: level ", result.level, " ", result.outcome, " in ",
                                     result.moves, " moves, ", result.seconds, " s"));
    if (result.outcome == "stuck") break;
    if (result.won) continue;
    if (++tries >= options_.maxTriesPerLevel || !PlayFromHome()) break;
  }
  return results;
}

}  // namespace bot
