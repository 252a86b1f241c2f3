/*
 * Covers the managers that live across levels: how Instance finds or makes a GameManager, how
 * AudioManager applies its switches, and how the wallet and album cards reach the save. The first
 * tests build bare runtimes and scenes by hand, while the wallet tests start the whole game
 * through the shared fixture. Most checks read the store directly after a call, because changes
 * must be saved at once and not at some later frame.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/managers/AudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/AlbumView.h"
#include "game/views/UnlockStampView.h"
#include "tests/support/GameFixture.h"

namespace game {
namespace {

TEST(SingletonTest, InstanceFindsTheScenesManagerBeforeItStartsOrMakesOne) {
  {
    engine::Runtime runtime{engine::RuntimeOptions{}};
    auto* manager = runtime.GetScene().CreateObject("Managers")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), manager) << "found before its first frame";
  }
  // The first runtime ended with the block above, so an instance remembered from it would point at
  // a destroyed manager.
  engine::Runtime runtime{engine::RuntimeOptions{}};
  GameManager* made = GameManager::Instance();
  ASSERT_NE(made, nullptr) << "the first scene's manager is gone; a new one is made";
  EXPECT_EQ(made->Owner().name, GameManager::CREATED_OBJECT_NAME);
  EXPECT_EQ(GameManager::Instance(), made);
}

TEST(AudioManagerTest, FirstRunWritesEverySettingOnAndASecondManagerRemovesItself) {
  engine::Runtime runtime{engine::RuntimeOptions{}};
  engine::Scene& scene = runtime.GetScene();
  engine::GameObject* first = scene.CreateObject("Audio");
  auto* music =
      scene.CreateObject("music", &first->GetTransform())->AddComponent<engine::AudioSource>();
  auto* combo =
      scene.CreateObject("combo", &first->GetTransform())->AddComponent<engine::AudioSource>();
  combo->clip = "combo_1";
  // The manager's sources are assigned inside the build, so they are in place when it ends. The
  // settings are checked right after EndBuild, with no frame run in between.
  scene.BeginBuild();
  auto* audio = first->AddComponent<AudioManager>();
  audio->backgroundMusic = music;
  audio->comboSound = {combo};
  // One source stands in both lists, so the sound switch and the combo chime can be watched on the
  // same object.
  audio->soundList = {combo};
  scene.EndBuild();
  EXPECT_EQ(runtime.Store().GetInt(AudioManager::MUSIC_KEY), 1);
  EXPECT_EQ(runtime.Store().GetInt(AudioManager::SOUND_KEY), 1);
  EXPECT_EQ(runtime.Store().GetInt(AudioManager::HAPTIC_KEY), 1);
  EXPECT_EQ(AudioManager::instance.Get(), audio);

  audio->SetMusic(false);
  EXPECT_EQ(music->Volume(), 0.0f);
  audio->SetSound(false);
  EXPECT_EQ(combo->Volume(), 0.0f);
  // Earlier plays are dropped so that the checks below count only what PlayComboSound does.
  runtime.Audio().ClearPlays();
  audio->PlayComboSound();
  EXPECT_TRUE(runtime.Audio().Plays().empty()) << "no chime with sound off";
  audio->SetSound(true);
  audio->PlayComboSound();
  ASSERT_EQ(runtime.Audio().Plays().size(), 1u);
  EXPECT_EQ(runtime.Audio().Plays()[0].clip, "combo_1");

  engine::GameObject* second = scene.CreateObject("Audio2");
  second->AddComponent<AudioManager>();
  // The duplicate takes its whole object with it, already during AddComponent, and the first
  // manager stays the instance.
  EXPECT_FALSE(second->IsAlive());
  EXPECT_EQ(AudioManager::instance.Get(), audio);
}

class WalletTest : public testsupport::GameFixture {};

TEST_F(WalletTest, WalletOperationsSaveAtOnce) {
  Start();
  GameManager& m = app->Manager();
  m.AddCoin(300);
  // The game starts with 100 coins here, so 100 + 300 gives 400, and taking 400 lands exactly on
  // 0.
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 400);
  m.AddCoin(-400);
  EXPECT_EQ(m.currentCoin, 0);
  EXPECT_EQ(save->GetInt(GameManager::COIN_KEY), 0);
  m.inGameStar = 7;
  m.CommitStars();
  EXPECT_EQ(save->GetInt(GameManager::STAR_KEY), 7);
  EXPECT_EQ(m.inGameStar, 7) << "committing does not clear the level's stars";
  m.AddHint(2);
  m.AddShuffle(-1);
  m.AddFreeze(3);
  // Each booster starts at 1: 1 + 2 hints, 1 - 1 shuffles and 1 + 3 freezes.
  EXPECT_EQ(save->GetInt(GameManager::HINT_KEY), 3);
  EXPECT_EQ(save->GetInt(GameManager::SHUFFLE_KEY), 0);
  EXPECT_EQ(save->GetInt(GameManager::FREEZE_KEY), 4);
}

TEST_F(WalletTest, AlbumCardRollsFollowTheLevelBands) {
  Start();
  GameManager& m = app->Manager();
  // Reads the cards from the save and not from the manager, so a card counts only once it has been
  // stored.
  auto unlocked = [&] {
    std::set<std::pair<int, int>> cards;
    for (int p = 0; p < GameManager::CARD_PACKAGES; ++p) {
      for (int c = 0; c < 8; ++c) {
        if (save->GetInt(GameManager::AlbumCardKey(p, c)) != 0) cards.insert({p, c});
      }
    }
    return cards;
  };
  m.currentLevel = 4;
  for (int i = 0; i < 50; ++i) m.TryUnlockAlbumCard();
  EXPECT_TRUE(unlocked().empty()) << "nothing unlocks below level 5";

  m.currentLevel = 7;
  // Rolls can repeat or miss, so there are far more of them than the eight cards of the package.
  for (int i = 0; i < 60; ++i) m.TryUnlockAlbumCard();
  for (auto [p, c] : unlocked()) EXPECT_EQ(p, 0) << "levels 5 to 9 only draw package 0";
  EXPECT_EQ(unlocked().size(), 8u);
  EXPECT_EQ(m.currentState, GAME_STATE::IN_GAME_POPUP) << "the card announcement holds the level";

  // Later levels reach one more package at each band's first level, until every card of every
  // stamp can be drawn.
  const struct {
    int level, rolls;
    std::set<int> packages;
  } bands[] = {{25, 400, {0, 1, 2}},
               {34, 200, {0, 1, 2}},
               {35, 400, {0, 1, 2, 3}},
               {114, 3000, {0, 1, 2, 3, 4, 5, 6}},
               {115, 3000, {0, 1, 2, 3, 4, 5, 6, 7}}};
  // Unlocked cards stay in the save from band to band, so the levels must rise and each set
  // includes the earlier packages. Levels 34 and 114 are the last ones before a new package opens,
  // and must not reach it yet.
  for (const auto& band : bands) {
    m.currentLevel = band.level;
    for (int i = 0; i < band.rolls; ++i) m.TryUnlockAlbumCard();
    std::set<int> packages;
    for (auto [p, c] : unlocked()) packages.insert(p);
    EXPECT_EQ(packages, band.packages) << "level " << band.level;
  }
  EXPECT_EQ(unlocked().size(), 64u) << "every card of every package drawn by level 115";
}

}  // namespace
}  // namespace game
