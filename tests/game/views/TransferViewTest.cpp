#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/SaveCode.h"
#include "game/managers/LivesManager.h"
#include "game/managers/PlayerSettings.h"
#include "game/managers/SaveTransfer.h"
#include "game/scene/UiPaths.h"
#include "game/views/HomeView.h"
#include "game/views/TransferView.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

namespace paths = game::UiPaths;
using game::GameManager;
using game::SaveTransfer;

// The save of another device: further on, poorer in lives, music off, left-handed.
std::string OtherDevicesCode() {
  auto other = engine::MakeMemoryStore();
  other->SetInt(GameManager::FIRST_RUN_KEY, 1);
  other->SetInt(GameManager::LEVEL_KEY, 30);
  other->SetInt(GameManager::COIN_KEY, 1200);
  other->SetInt(GameManager::HINT_KEY, 7);
  other->SetInt(game::LivesManager::MAX_LIVES_KEY, 5);
  other->SetInt(game::LivesManager::LIVES_KEY, 5);
  other->SetInt(game::AudioManager::MUSIC_KEY, 0);
  other->SetInt(game::PlayerSettings::LEFT_HANDED_KEY, 1);
  return SaveTransfer::Export(*other);
}

class TransferViewTest : public rewardtest::RewardsFixture {
 protected:
  void OpenTransfer() {
    save->SetInt(GameManager::LEVEL_KEY, 12);
    StartHome({340});
    for (const char* path : {paths::HOME_SETTINGS, paths::SETTING_TRANSFER}) {
      ASSERT_TRUE(harness->Tap(path).ok()) << path;
      Seconds(0.2);
    }
    ASSERT_TRUE(View().isShow);
  }
  game::TransferView& View() { return *harness->Get<game::TransferView>("UI/TransferView"); }
  void Paste(const std::string& text) { runtime->App().CopyText(text); }
  engine::SaveSnapshot Saved() { return engine::TakeSnapshot(*save); }
  void Tap(const char* path) { ASSERT_TRUE(harness->Tap(path).ok()) << path; }
};

TEST_F(TransferViewTest, ACodeIsCopiedAndAnEnteredOneReplacesTheProgressAfterAskingOnceUndone) {
  OpenTransfer();
  EXPECT_FALSE(Active(paths::TRANSFER_RESTORE));
  Tap(paths::TRANSFER_COPY);
  const std::string mine = SaveTransfer::Export(*save);
  EXPECT_EQ(runtime->App().PasteText(""), mine);
  EXPECT_NE(View().codeText->text.find(mine.substr(0, 4) + " "), std::string::npos);

  Paste(OtherDevicesCode());
  Tap(paths::TRANSFER_ENTER);
  ASSERT_TRUE(Active(paths::TRANSFER_CONFIRM));
  EXPECT_EQ(View().confirmTitle->text, "Replace your progress?");
  EXPECT_NE(View().confirmText->text.find("\"level 12, 340 coins\""), std::string::npos);
  EXPECT_NE(View().confirmText->text.find("\"level 30, 1200 coins\""), std::string::npos);
  const engine::SaveSnapshot before = Saved();
  Tap(paths::TRANSFER_CANCEL);
  EXPECT_FALSE(Active(paths::TRANSFER_CONFIRM));
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Manager().currentCoin, 340);

  Tap(paths::TRANSFER_ENTER);
  Tap(paths::TRANSFER_REPLACE);
  EXPECT_FALSE(Active(paths::TRANSFER_CONFIRM));
  // The running game plays on the new progress at once, and so does the next start.
  EXPECT_EQ(Manager().currentLevel, 30);
  EXPECT_EQ(Manager().currentCoin, 1200);
  EXPECT_EQ(Manager().currentHint, 7);
  EXPECT_EQ(Ui().homeView->coinTxt->text, "1200");
  EXPECT_EQ(app->Audio().musicState, 0);
  EXPECT_TRUE(game::PlayerSettings::instance->leftHanded);
  EXPECT_TRUE(Active(paths::TRANSFER_RESTORE));
  Restart();
  Seconds(0.2);
  EXPECT_EQ(Manager().currentLevel, 30);
  EXPECT_EQ(Manager().currentCoin, 1200);
  EXPECT_EQ(save->GetInt(GameManager::LEVEL_KEY), 30);

  for (const char* path : {paths::HOME_SETTINGS, paths::SETTING_TRANSFER}) {
    Tap(path);
    Seconds(0.2);
  }
  ASSERT_TRUE(Active(paths::TRANSFER_RESTORE));
  Tap(paths::TRANSFER_RESTORE);
  ASSERT_TRUE(Active(paths::TRANSFER_CONFIRM)) << View().message->text;
  EXPECT_NE(View().confirmText->text.find("\"level 12, 340 coins\""), std::string::npos);
  Tap(paths::TRANSFER_REPLACE);
  EXPECT_EQ(Manager().currentLevel, 12);
  EXPECT_EQ(Manager().currentCoin, 340);
  EXPECT_EQ(app->Audio().musicState, 1);
  EXPECT_FALSE(Active(paths::TRANSFER_RESTORE));
}

TEST_F(TransferViewTest, ABadOrMissingCodeIsExplainedAndChangesNothing) {
  OpenTransfer();
  const engine::SaveSnapshot before = Saved();
  const std::string good = OtherDevicesCode();
  const struct {
    std::string pasted;
    const char* says;
  } cases[] = {
      {"", "Copy your code on the other device first"},
      {good.substr(0, good.size() - 6), "it is cut short"},
      {good + "-7777", "it runs on past its end"},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(bad.pasted);
    Paste(bad.pasted);
    Tap(paths::TRANSFER_ENTER);
    EXPECT_FALSE(Active(paths::TRANSFER_CONFIRM));
    EXPECT_NE(View().message->text.find(bad.says), std::string::npos) << View().message->text;
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Manager().currentCoin, 340);
  }
}

}  // namespace
