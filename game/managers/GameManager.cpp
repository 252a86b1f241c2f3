#include "game/managers/GameManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "game/data/Effects.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/AudioManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/SaveLimits.h"

namespace game {

const char* GameStateName(GAME_STATE state) {
  switch (state) {
    case GAME_STATE::IN_HOME:
      return "IN_HOME";
    case GAME_STATE::IN_GAME:
      return "IN_GAME";
    case GAME_STATE::IN_GAME_POPUP:
      return "IN_GAME_POPUP";
    case GAME_STATE::TIME_OUT:
      return "TIME_OUT";
    case GAME_STATE::LEVEL_CLEAR:
      return "LEVEL_CLEAR";
  }
  return "?";
}

std::string GameManager::AlbumCardKey(int package, int card) {
  return ALBUM_CARD_PREFIX + std::to_string(package) + ALBUM_CARD_SEPARATOR + std::to_string(card);
}

void GameManager::Awake() {
  // This hook replaces the base one: the scene's manager becomes the instance on first use.
  GetServices().app->SetTargetFrameRate(60);
}

void GameManager::Start() {
  const bool firstRun = IsFirstRun();
  LoadPlayerState();
  if (firstRun) {
    PlayLevel();
    return;
  }
  OpenHome();
}

void GameManager::Update(float) {
  if (GetServices().input->KeyDown(engine::Key::R)) PlayWinSequence();
}

void GameManager::SaveInt(const char* key, int value) { GetServices().store->SetInt(key, value); }

bool GameManager::IsFirstRun() const {
  const engine::KeyValueStore& store = *GetServices().store;
  // A text there reads as 0 here; LoadPlayerState logs it.
  if (store.GetInt(FIRST_RUN_KEY) != 0) return false;
  // A flag lost or of the wrong type must not hand out the first-run wallet over real progress:
  // only a save without any player key is a first run.
  for (const char* key : {COIN_KEY, STAR_KEY, HINT_KEY, SHUFFLE_KEY, FREEZE_KEY, LEVEL_KEY,
                          LUCKY_SPIN_KEY, VICTORY_KEY, RANK_XP_KEY}) {
    if (store.HasKey(key)) return false;
  }
  return true;
}

void GameManager::LoadPlayerState() {
  engine::KeyValueStore& store = *GetServices().store;
  engine::StoreTransaction saving(store);
  const bool firstRun = IsFirstRun();
  if (firstRun) {
    store.SetInt(COIN_KEY, FIRST_RUN_COINS);
    store.SetInt(STAR_KEY, 0);
    store.SetInt(HINT_KEY, 1);
    store.SetInt(SHUFFLE_KEY, 1);
    store.SetInt(FREEZE_KEY, 1);
  }
  if (SaveLimits::ReadInt(store, FIRST_RUN_KEY).value_or(0) == 0) {
    if (!firstRun) {
      engine::Log::Warning(engine::Concat("save key ", FIRST_RUN_KEY,
                                          " is missing from a save with progress; the progress "
                                          "is kept and the first run counts as done"));
    }
    store.SetInt(FIRST_RUN_KEY, 1);
  }
  SettleUnsettledWin();
  currentLevel = SaveLimits::ReadIntWithin(store, LEVEL_KEY, 1, SaveLimits::MAX_LEVEL, 1);
  if (SaveLimits::ReadInt(store, LEVEL_KEY) != currentLevel) store.SetInt(LEVEL_KEY, currentLevel);
  if (isTestLevel) currentLevel = testLevel;
  using SaveLimits::ReadIntWithin;
  currentCoin = ReadIntWithin(store, COIN_KEY, 0, SaveLimits::MAX_COINS, 0);
  currentStar = ReadIntWithin(store, STAR_KEY, 0, SaveLimits::MAX_STARS, 0);
  currentHint = ReadIntWithin(store, HINT_KEY, 0, SaveLimits::MAX_BOOSTERS, 0);
  currentShuffle = ReadIntWithin(store, SHUFFLE_KEY, 0, SaveLimits::MAX_BOOSTERS, 0);
  currentFreeze = ReadIntWithin(store, FREEZE_KEY, 0, SaveLimits::MAX_BOOSTERS, 0);
  // Progress above the content's goal stays (the goal may have been lowered by an update).
  currentLuckySpinProgress = ReadIntWithin(store, LUCKY_SPIN_KEY, 0, SaveLimits::MAX_PROGRESS, 0);
  currentRewardVictoryProgress = ReadIntWithin(store, VICTORY_KEY, 0, SaveLimits::MAX_PROGRESS, 0);
  currentXPRank = ReadIntWithin(store, RANK_XP_KEY, 0, SaveLimits::MAX_PROGRESS, 0);
  daily.Load(store);
}

int64_t GameManager::Today() const { return DailyPuzzle::DayOf(GetServices().clock->NowTicks()); }

int GameManager::LevelToPlay() const { return playingDaily ? dailyPick_.levelId : currentLevel; }

bool GameManager::PlayDaily() {
  const int64_t today = Today();
  if (!daily.IsAvailable(today)) return false;
  // Every authored level but the tutorial, which teaches rather than tests.
  std::vector<int> levels;
  for (int id = BoardGenerator::TUTORIAL_LEVEL + 1; id <= BoardGenerator::LAST_AUTHORED_LEVEL;
       ++id) {
    levels.push_back(id);
  }
  const DailyPuzzle::Pick pick = DailyPuzzle::PickFor(today, currentLevel, levels);
  if (pick.levelId == 0) return false;
  dailyPick_ = pick;
  dailyDay_ = today;
  playingDaily = true;
  engine::Log::Info(engine::Concat("daily puzzle: level ", pick.levelId, ", seed ", pick.seed));
  PlayLevel();
  return true;
}

void GameManager::PayDaily() {
  {
    // The streak and what it pays reach the save together: a kill in between can neither pay
    // the day twice nor take the day without its coins.
    engine::StoreTransaction saving(*GetServices().store);
    const DailyPuzzle::Reward reward = daily.OnWon(dailyDay_, *GetServices().store);
    if (reward.coins > 0) AddCoin(reward.coins);
    if (reward.hints > 0) AddHint(reward.hints);
  }
}

bool GameManager::StartBoard() {
  // The day's board is dealt from its own seed, so every player of the day gets the same one.
  gameBoard->dealSeed = playingDaily ? dailyPick_.seed : 0;
  engine::Status built = gameBoard->StartLevel();
  if (built) {
    lastContentError_.clear();
    return true;
  }
  // A level that cannot be built is a content fault: say where, and go home instead.
  lastContentError_ = built.message();
  engine::Log::Error("level " + std::to_string(LevelToPlay()) +
                     " cannot be played: " + built.message());
  gameBoard->ClearBoard();
  OpenHome();
  return false;
}

void GameManager::OpenHome() {
  playingDaily = false;
  currentState = GAME_STATE::IN_HOME;
  screens.homeOpened.Emit();
}

void GameManager::PlayLevel() {
  currentState = GAME_STATE::IN_GAME;
  screens.homeClosed.Emit();
  if (!StartBoard()) return;
  screens.levelOpened.Emit();
}

void GameManager::LeaveLevel() {
  screens.loadingShown.Emit();
  if (winVfx) {
    winVfx->Stop();
    winVfx->Owner().SetActive(false);
  }
  screens.winClosed.Emit();
  gameBoard->ClearBoard();
}

void GameManager::EnterLevel() {
  savedNextLevel_ = 0;
  currentState = GAME_STATE::IN_GAME;
  inGameStar = 0;
  if (!StartBoard()) return;
  screens.levelOpened.Emit();
}

void GameManager::ReplayLevel() {
  LeaveLevel();
  EnterLevel();
}

void GameManager::NextLevel() {
  LeaveLevel();
  // The level and the board drawn for it (a replay level's choice) are saved as one.
  engine::StoreTransaction saving(*GetServices().store);
  SaveNextLevel();
  currentLevel = isTestLevel ? testLevel : savedNextLevel_;
  EnterLevel();
}

int GameManager::NextLevelNumber() const {
  // The saved level advances even while a test level is forced.
  int saved = GetServices().store->GetInt(LEVEL_KEY);
  if (saved < 1) saved = 1;
  return (isTestLevel ? saved : currentLevel) + 1;
}

void GameManager::SaveNextLevel() {
  if (savedNextLevel_ != 0) return;
  savedNextLevel_ = NextLevelNumber();
  GetServices().store->SetInt(LEVEL_KEY, savedNextLevel_);
}

void GameManager::KeepUnsettledWin() {
  engine::KeyValueStore& store = *GetServices().store;
  store.SetInt(WON_STARS_KEY, inGameStar);
  store.SetInt(WON_NEXT_LEVEL_KEY, savedNextLevel_ != 0 ? savedNextLevel_ : NextLevelNumber());
}

void GameManager::ForgetUnsettledWin() {
  engine::KeyValueStore& store = *GetServices().store;
  store.DeleteKey(WON_STARS_KEY);
  store.DeleteKey(WON_NEXT_LEVEL_KEY);
}

void GameManager::SettleUnsettledWin() {
  engine::KeyValueStore& store = *GetServices().store;
  if (!store.HasKey(WON_NEXT_LEVEL_KEY) && !store.HasKey(WON_STARS_KEY)) return;
  const int next =
      SaveLimits::ReadIntWithin(store, WON_NEXT_LEVEL_KEY, 1, SaveLimits::MAX_LEVEL, 0);
  const int stars = SaveLimits::ReadIntWithin(store, WON_STARS_KEY, 0, SaveLimits::MAX_STARS, 0);
  // Only a win of the saved level is settled: a record beside another level is stale.
  if (next == store.GetInt(LEVEL_KEY) + 1) {
    store.SetInt(LEVEL_KEY, next);
    const int total = SaveLimits::ReadIntWithin(store, STAR_KEY, 0, SaveLimits::MAX_STARS, 0);
    store.SetInt(STAR_KEY, SaveLimits::AddWithin(total, stars, SaveLimits::MAX_STARS));
    engine::Log::Info(
        engine::Concat("a win left on its view is settled: ", stars, " stars, on to level ", next));
  }
  ForgetUnsettledWin();
}

void GameManager::BackToHome() {
  playingDaily = false;
  gameBoard->ClearBoard();
  screens.levelClosed.Emit();
  currentState = GAME_STATE::IN_HOME;
  screens.loadingShown.Emit();
  inGameStar = 0;
  screens.homeOpened.Emit();
}

void GameManager::ShowWin() { PlayWinSequence(); }

void GameManager::ShowFail() { screens.failShown.Emit(); }

void GameManager::PlayWinSequence() {
  // Paid at once, so that leaving during the firework cannot lose the day's reward.
  if (playingDaily) PayDaily();
  StartRoutine(FIREWORK_DELAY, [this] {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->fireworkSound->Play();
    if (winVfx) {
      winVfx->Owner().SetActive(true);
      winVfx->preset = Effects::Look(Effects::FIREWORK, PlayerSettings::CurrentMotion().Flashes());
      winVfx->Play();
    }
    StartRoutine(WIN_VIEW_DELAY, [this] {
      // The day's puzzle has no win view: it was paid at the win, and the player goes home.
      if (playingDaily) {
        BackToHome();
        return;
      }
      screens.levelClosed.Emit();
      if (AudioManager* audio = AudioManager::instance.Get()) audio->winSound->Play();
      screens.winShown.Emit();
    });
  });
}

void GameManager::AddCoin(int amount) {
  currentCoin = SaveLimits::AddWithin(currentCoin, amount, SaveLimits::MAX_COINS);
  SaveInt(COIN_KEY, currentCoin);
  screens.coinsChanged.Emit();
}

void GameManager::CommitStars() {
  currentStar = SaveLimits::AddWithin(currentStar, inGameStar, SaveLimits::MAX_STARS);
  SaveInt(STAR_KEY, currentStar);
  screens.starsChanged.Emit();
}

void GameManager::AddHint(int amount) {
  currentHint = SaveLimits::AddWithin(currentHint, amount, SaveLimits::MAX_BOOSTERS);
  SaveInt(HINT_KEY, currentHint);
  screens.boostersChanged.Emit();
}

void GameManager::AddShuffle(int amount) {
  currentShuffle = SaveLimits::AddWithin(currentShuffle, amount, SaveLimits::MAX_BOOSTERS);
  SaveInt(SHUFFLE_KEY, currentShuffle);
  screens.boostersChanged.Emit();
}

void GameManager::AddFreeze(int amount) {
  currentFreeze = SaveLimits::AddWithin(currentFreeze, amount, SaveLimits::MAX_BOOSTERS);
  SaveInt(FREEZE_KEY, currentFreeze);
  screens.boostersChanged.Emit();
}

void GameManager::AddReward(RewardModel::RewardType type, int amount) {
  switch (type) {
    case RewardModel::RewardType::COIN:
      AddCoin(amount);
      break;
    case RewardModel::RewardType::HINT:
      AddHint(amount);
      break;
    case RewardModel::RewardType::SHUFFLE:
      AddShuffle(amount);
      break;
    case RewardModel::RewardType::FREEZE:
      AddFreeze(amount);
      break;
  }
}

int GameManager::CardPackagesOpen(int level) {
  int open = 0;
  for (int from : CARD_PACKAGE_LEVELS) open += level >= from ? 1 : 0;
  return open;
}

void GameManager::TryUnlockAlbumCard() {
  engine::Random& random = *GetServices().random;
  const int card = random.Range(0, 8);
  const int open = CardPackagesOpen(currentLevel);
  if (open == 0) return;
  // A single open package takes no draw of its own.
  const int package = open == 1 ? 0 : random.Range(0, open);
  if (GetServices().store->GetInt(AlbumCardKey(package, card)) != 0) return;
  screens.cardUnlocked.Emit(package, card);
}

void GameManager::OnLevelPopupClosed() {
  if (currentState != GAME_STATE::IN_GAME_POPUP) return;
  if (screens.levelPopupUp && screens.levelPopupUp()) return;
  currentState = GAME_STATE::IN_GAME;
}

}  // namespace game
