/*
 * Checks moving progress between devices by a code: copying it, entering one, confirming the
 * replacement and undoing it. A code made from a second in-memory save is put on the clipboard and
 * taken in through the transfer view. Results are compared in the save, in the running managers
 * and again after a restart. The last test swaps in a store whose writes can be made to fail, to
 * show that a replacement is taken whole or not at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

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

// A save whose disk can fail: while `failing`, a set is written value by value and the write
// breaks off halfway, rolled back as a database transaction is, so the disk keeps none of it.
class FailingDisk final : public engine::BufferedStore {
 public:
  bool failing = false;
  // What has really been written, as opposed to what the buffering base class still holds. The
  // comparator lets keys be looked up by string view without making a string.
  std::map<std::string, Value, std::less<>> disk;

 protected:
  bool SavedHas(std::string_view key) const override { return disk.find(key) != disk.end(); }
  int SavedInt(std::string_view key, int fallback) const override {
    auto it = disk.find(key);
    // A missing key and a value of another type both give the fallback.
    const int* value = it == disk.end() ? nullptr : std::get_if<int>(&it->second);
    return value ? *value : fallback;
  }
  std::string SavedString(std::string_view key, std::string_view fallback) const override {
    auto it = disk.find(key);
    const std::string* value = it == disk.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
  }
  std::vector<std::string> SavedKeys() const override {
    std::vector<std::string> keys;
    for (const auto& entry : disk) keys.push_back(entry.first);
    return keys;
  }
  engine::Status Apply(const WriteSet& set) override {
    // The changes go into a copy, so returning an error midway leaves the disk as it was.
    auto written = disk;
    size_t count = 0;
    for (const auto& [key, value] : set) {
      // Half of the set is written before the error: of eight values, four go through, and the
      // fifth fails because 2 * 4 reaches 8.
      if (failing && 2 * count++ >= set.size()) return engine::Error{"the disk is full"};
      // A value without content marks a key to be deleted.
      if (std::holds_alternative<std::monostate>(value)) {
        written.erase(key);
      } else {
        written.insert_or_assign(key, value);
      }
    }
    disk = std::move(written);
    return engine::Status::Ok();
  }
};

class TransferViewTest : public rewardtest::RewardsFixture {
 protected:
  void OpenTransfer() {
    // Set before the start, so the game opens on level 12; with the 340 coins this is the progress
    // that the confirmation texts name.
    save->SetInt(GameManager::LEVEL_KEY, 12);
    StartHome({340});
    for (const char* path : {paths::HOME_SETTINGS, paths::SETTING_TRANSFER}) {
      ASSERT_TRUE(harness->Tap(path).ok()) << path;
      Seconds(0.2);
    }
    ASSERT_TRUE(View().isShow);
  }
  game::TransferView& View() { return *harness->Get<game::TransferView>("UI/TransferView"); }
  // Puts the text on the clipboard, where the enter button looks for a code.
  void Paste(const std::string& text) { runtime->App().CopyText(text); }
  engine::SaveSnapshot Saved() { return engine::TakeSnapshot(*save); }
  void Tap(const char* path) { ASSERT_TRUE(harness->Tap(path).ok()) << path; }
};

TEST_F(TransferViewTest, ACodeIsCopiedAndAnEnteredOneReplacesTheProgressAfterAskingOnceUndone) {
  OpenTransfer();
  // Nothing has been replaced yet, so there is nothing to go back to.
  EXPECT_FALSE(Active(paths::TRANSFER_RESTORE));
  Tap(paths::TRANSFER_COPY);
  const std::string mine = SaveTransfer::Export(*save);
  // The code exported here must match the copied one character for character, so exporting an
  // unchanged save has to give the same text each time.
  EXPECT_EQ(runtime->App().PasteText(""), mine);
  // The view shows the code in groups for easier reading: the first four characters are followed
  // by a space that the copied code does not have.
  EXPECT_NE(View().codeText->text.find(mine.substr(0, 4) + " "), std::string::npos);

  Paste(OtherDevicesCode());
  Tap(paths::TRANSFER_ENTER);
  ASSERT_TRUE(Active(paths::TRANSFER_CONFIRM));
  EXPECT_EQ(View().confirmTitle->text, "Replace your progress?");
  EXPECT_NE(View().confirmText->text.find("\"level 12, 340 coins\""), std::string::npos);
  EXPECT_NE(View().confirmText->text.find("\"level 30, 1200 coins\""), std::string::npos);
  // Taken while the question is open, so the comparison after cancelling shows that nothing is
  // written before the player agrees.
  const engine::SaveSnapshot before = Saved();
  Tap(paths::TRANSFER_CANCEL);
  EXPECT_FALSE(Active(paths::TRANSFER_CONFIRM));
  EXPECT_EQ(Saved(), before);
  EXPECT_EQ(Manager().currentCoin, 340);

  // No second paste is needed: the code is still on the clipboard after cancelling.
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
  // The way back has to survive the restart, so the old progress must be kept in the save and not
  // just in memory.
  ASSERT_TRUE(Active(paths::TRANSFER_RESTORE));
  Tap(paths::TRANSFER_RESTORE);
  ASSERT_TRUE(Active(paths::TRANSFER_CONFIRM)) << View().message->text;
  // Going back asks first as well, and names the progress that would return.
  EXPECT_NE(View().confirmText->text.find("\"level 12, 340 coins\""), std::string::npos);
  Tap(paths::TRANSFER_REPLACE);
  EXPECT_EQ(Manager().currentLevel, 12);
  EXPECT_EQ(Manager().currentCoin, 340);
  EXPECT_EQ(app->Audio().musicState, 1);
  // The undo can be used once; after it there is no further step to go back.
  EXPECT_FALSE(Active(paths::TRANSFER_RESTORE));
}

TEST_F(TransferViewTest, ABadOrMissingCodeIsExplainedAndChangesNothing) {
  OpenTransfer();
  const engine::SaveSnapshot before = Saved();
  const std::string good = OtherDevicesCode();
  // Each row is a clipboard content and a part of the message it must lead to: nothing at all, a
  // good code short of its last six characters, and a good code with a group too many.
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

// The store refuses the new progress part way: the save, on disk and as read, and every
// manager stay exactly as they were, and a later write carries none of the code's values.
TEST_F(TransferViewTest, AReplacementTheSaveRefusesLeavesTheGameAndTheSaveAsTheyWere) {
  auto failingDisk = std::make_unique<FailingDisk>();
  // The reference is taken before ownership moves to the fixture. Moving the pointer does not move
  // the object, so it stays valid for as long as the fixture keeps this store.
  FailingDisk& disk = *failingDisk;
  save = std::move(failingDisk);
  OpenTransfer();
  // Everything the game holds but the frame and the time, which move on.
  auto held = [&] {
    auto state = app->DumpState();
    state.erase("frame");
    state.erase("time");
    return state.dump();
  };
  // Tries one replacement with the disk failing, either of an entered code or of the kept
  // progress, and checks that nothing has changed. The three records are taken before the first
  // tap.
  auto replaceFailing = [&](const char* ask) {
    SCOPED_TRACE(ask);
    const engine::SaveSnapshot before = Saved();
    const auto onDisk = disk.disk;
    const std::string state = held();
    if (std::string(ask) == paths::TRANSFER_ENTER) Paste(OtherDevicesCode());
    Tap(ask);
    ASSERT_TRUE(Active(paths::TRANSFER_CONFIRM)) << View().message->text;
    // The disk fails only during the replacement itself, so opening the question and the later
    // coin writes work as usual.
    disk.failing = true;
    Tap(paths::TRANSFER_REPLACE);
    disk.failing = false;
    EXPECT_NE(View().message->text.find("the disk is full"), std::string::npos)
        << View().message->text;
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(held(), state);
    // Adding a coin and taking it away causes new writes but ends on the same amount, so the disk
    // must equal its earlier content. Values of the refused code left in the buffer would be
    // written along with them and show up here.
    Manager().AddCoin(1);
    Manager().AddCoin(-1);
    EXPECT_EQ(disk.disk, onDisk) << "the next write puts nothing of the code on disk";
  };
  replaceFailing(paths::TRANSFER_ENTER);
  EXPECT_EQ(Manager().currentLevel, 12);
  EXPECT_FALSE(Active(paths::TRANSFER_RESTORE));

  // Taken, then undone on a failing disk: the code's progress stays.
  Paste(OtherDevicesCode());
  Tap(paths::TRANSFER_ENTER);
  Tap(paths::TRANSFER_REPLACE);
  ASSERT_EQ(Manager().currentLevel, 30);
  replaceFailing(paths::TRANSFER_RESTORE);
  EXPECT_EQ(Manager().currentLevel, 30);
  // The offer to go back remains after the failure, so the old progress is not lost and the player
  // can try again.
  EXPECT_TRUE(Active(paths::TRANSFER_RESTORE));
}

}  // namespace
