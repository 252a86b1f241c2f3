#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/GamePlaySetting.h"
#include "game/data/RewardModel.h"
#include "game/managers/DailyPuzzle.h"
#include "game/managers/GameState.h"
#include "game/managers/Singleton.h"

namespace game {

class BoardGenerator;
class ClearVfx;
class FlyingStarRoot;
class FreeAdsTimer;
class LivesManager;
class UIManager;

// The one long-lived object of the running app: the game state, the saved wallet and
// progress, and every move between the home screen and a level.
class GameManager : public Singleton<GameManager> {
 public:
  // Save keys.
  static constexpr const char* FIRST_RUN_KEY = "Player.FirstRunDone";
  static constexpr const char* COIN_KEY = "Player.Coins";
  static constexpr const char* STAR_KEY = "Player.Stars";
  static constexpr const char* HINT_KEY = "Player.Hints";
  static constexpr const char* SHUFFLE_KEY = "Player.Shuffles";
  static constexpr const char* FREEZE_KEY = "Player.Freezes";
  static constexpr const char* LEVEL_KEY = "Player.Level";
  static constexpr const char* LUCKY_SPIN_KEY = "Player.LuckySpinProgress";
  static constexpr const char* VICTORY_KEY = "Player.VictoryProgress";
  static constexpr const char* RANK_XP_KEY = "Player.RankXP";
  // A win whose view was up when the app closed: its stars and the level after it, settled at
  // the next start as Next would have settled them.
  static constexpr const char* WON_STARS_KEY = "Player.WonStars";
  static constexpr const char* WON_NEXT_LEVEL_KEY = "Player.WonNextLevel";
  static constexpr const char* ALBUM_CARD_PREFIX = "Album.Card";
  static constexpr const char* ALBUM_CARD_SEPARATOR = ".";
  static std::string AlbumCardKey(int package, int card);

  // Album packages a card draw reaches: package p from level CARD_PACKAGE_LEVELS[p] on, each
  // open package equally likely, so the later stamps fill over the later levels.
  static constexpr int CARD_PACKAGE_LEVELS[] = {5, 10, 20, 35, 50, 75, 100, 115};
  static constexpr int CARD_PACKAGES = 8;
  // How many packages (0..n-1) a draw on `level` reaches.
  static int CardPackagesOpen(int level);
  static constexpr int FIRST_RUN_COINS = 100;
  static constexpr float FIREWORK_DELAY = 1.0f;
  static constexpr float WIN_VIEW_DELAY = 1.5f;  // after the firework

  // Set when the scene is built.
  GamePlaySetting gamePlaySetting;
  engine::Handle<engine::ParticleSystem> comboVfx;
  engine::Handle<engine::ParticleSystem> winVfx;
  engine::Handle<ClearVfx> clearVfx;
  engine::Handle<FlyingStarRoot> starRoot;
  engine::Handle<BoardGenerator> gameBoard;
  engine::Handle<UIManager> uiManager;
  engine::Handle<LivesManager> livesManager;
  engine::Handle<FreeAdsTimer> freeAdsTimer;
  bool isTestLevel = false;
  int testLevel = 1;

  // What the screens show follows from these; the scene's builder connects the views, so the
  // manager never needs to know them. Each is raised where the screen changes, in that order.
  struct Screens {
    engine::Signal<> homeOpened;    // the home screen comes up afresh, with its store page
    engine::Signal<> homeClosed;    // a level starts from the home screen
    engine::Signal<> levelOpened;   // a level's board is built: the in-game view comes up
    engine::Signal<> levelClosed;   // the in-game view goes
    engine::Signal<> loadingShown;  // the loading curtain comes up
    engine::Signal<> winShown;
    engine::Signal<> winClosed;
    engine::Signal<> failShown;
    engine::Signal<> coinsChanged;
    engine::Signal<> starsChanged;
    engine::Signal<> boostersChanged;
    engine::Signal<int, int> cardUnlocked;  // package, card: a card not held before
    // Whether a pop-up over the running level is still up.
    std::function<bool()> levelPopupUp;
  };
  Screens screens;

  int currentLevel = 0;
  int currentCoin = 0;
  int currentStar = 0;
  int inGameStar = 0;
  int currentHint = 0;
  int currentShuffle = 0;
  int currentFreeze = 0;
  int currentXPRank = 0;
  int currentLuckySpinProgress = 0;
  int currentRewardVictoryProgress = 0;
  GAME_STATE currentState = GAME_STATE::IN_HOME;
  // The day's puzzle: its saved streak, and whether the board now in play is the day's.
  DailyPuzzle daily;
  bool playingDaily = false;

  // A save with no player key at all; the first run plays the tutorial level at once.
  bool IsFirstRun() const;
  void LoadPlayerState();
  void PlayLevel();
  // The local calendar day the wall clock reads now.
  int64_t Today() const;
  // The level the board builds: the day's pick during the daily puzzle, else the current level.
  int LevelToPlay() const;
  // Starts today's puzzle unless it is already won: no life is needed or spent, and the
  // player's own level stays where it is. False when there is nothing to start.
  bool PlayDaily();
  void ShowWin();
  void ShowFail();
  void ReplayLevel();
  void NextLevel();
  // Saves the level after the one just won (once per win); NextLevel then moves to it.
  void SaveNextLevel();
  // Keeps the shown win's stars and next level until Next or a claim settles them (call inside
  // the win view's save set), and forgets them once settled (inside the settling set).
  void KeepUnsettledWin();
  void ForgetUnsettledWin();
  void BackToHome();
  void AddCoin(int amount);
  void CommitStars();
  void AddHint(int amount);
  void AddShuffle(int amount);
  void AddFreeze(int amount);
  // A reward of any kind, paid with the wallet operation of its kind.
  void AddReward(RewardModel::RewardType type, int amount);
  void TryUnlockAlbumCard();
  // A pop-up over the running level (pause, rank reward, unlocked card) closed: the level runs
  // again only once none of them is left up, and a level cleared meanwhile stays cleared.
  void OnLevelPopupClosed();

  // Set when a level could not be built from its content: the message, for tools and tests.
  const std::string& LastContentError() const { return lastContentError_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float deltaTime) override;

 private:
  void PlayWinSequence();
  // The shared halves of replaying and going on: close the finished level behind the loading
  // curtain, then open the current level.
  void LeaveLevel();
  void EnterLevel();
  // Builds the current level's board; on a content error logs it and returns home.
  bool StartBoard();
  void OpenHome();
  void SaveInt(const char* key, int value);
  // The daily puzzle won: its streak and its reward are saved as one.
  void PayDaily();

  std::string lastContentError_;
  int savedNextLevel_ = 0;  // saved by SaveNextLevel, not yet entered
  int NextLevelNumber() const;
  void SettleUnsettledWin();
  // The day the daily puzzle in play was started on, and its pick: a win after midnight pays
  // the day it was dealt for.
  int64_t dailyDay_ = -1;
  DailyPuzzle::Pick dailyPick_;
};

}  // namespace game
