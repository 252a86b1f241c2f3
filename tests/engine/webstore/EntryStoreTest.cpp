/*
 * Checks a key-value store kept in browser-style entries, above all that a group of changes
 * survives a kill whole or not at all. A fake storage works on a map that outlives the store, so a
 * test can cut writes off, reopen the store and see what is recovered. Grouped changes go to a
 * journal entry first, are then applied one by one, and the journal is removed last; opening a
 * store replays a journal left behind. Other cases cover refused writes, saves of a newer version,
 * damaged data and the journal's text format.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/webstore/LocalStorageStore.h"
#include "tests/engine/platform/LogCapture.h"

namespace engine {
namespace {

using testing_support::LogCapture;

// localStorage as a map that outlives the stores opened on it. After `lives` more sets or
// removals it is dead, as the page is after a kill: every later call changes nothing.
struct Entries {
  std::map<std::string, std::string> items;
  int lives = -1;  // -1: never dies
  bool refuseSets = false;
};

class FakeStorage final : public EntryStorage {
 public:
  explicit FakeStorage(Entries& entries) : entries_(entries) {}
  std::optional<std::string> Get(const std::string& name) const override {
    auto it = entries_.items.find(name);
    if (it == entries_.items.end()) return std::nullopt;
    return it->second;
  }
  bool Set(const std::string& name, const std::string& value) override {
    // Live() is asked first, so a refused set still uses up a life. Removals ignore refuseSets.
    if (!Live() || entries_.refuseSets) return false;
    entries_.items[name] = value;
    return true;
  }
  bool Remove(const std::string& name) override {
    if (!Live()) return false;
    entries_.items.erase(name);
    return true;
  }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& item : entries_.items) names.push_back(item.first);
    return names;
  }

 private:
  // Sets and removals each spend one life; reads are free. A count of -1 passes both checks and
  // never runs down.
  bool Live() {
    if (entries_.lives == 0) return false;
    if (entries_.lives > 0) --entries_.lives;
    return true;
  }
  // Held by reference, so the Entries must be declared before the store that uses it and outlive
  // it.
  Entries& entries_;
};

std::unique_ptr<KeyValueStore> Open(Entries& entries) {
  return MakeEntryStore(std::make_unique<FakeStorage>(entries));
}

void Purchase(KeyValueStore& store) {
  // Groups the three changes below; they are written out together when the transaction leaves
  // scope.
  StoreTransaction purchase(store);
  store.SetInt("Player.Coins", 600);
  store.SetInt("Player.Hints", 1);
  store.DeleteKey("Offer");
}

TEST(EntryStoreTest, AKillAtAnyStepOfASetLeavesItWholeAtTheNextStart) {
  // Each cut kills the page after that many storage calls of the purchase; the last cut lets it
  // finish.
  for (int cut = 0; cut <= 6; ++cut) {
    SCOPED_TRACE("killed after " + std::to_string(cut) + " calls");
    Entries entries;
    {
      auto store = Open(entries);
      store->SetInt("Player.Coins", 1000);
      store->SetInt("Offer", 1);
      // Set after the starting values are stored, so the countdown covers the purchase alone.
      entries.lives = cut;
      Purchase(*store);
    }
    entries.lives = -1;
    const bool journalWritten = cut >= 1;
    EXPECT_EQ(entries.items.count("shelfwise#journal"), journalWritten && cut < 5 ? 1u : 0u);

    LogCapture log;
    auto store = Open(entries);
    EXPECT_EQ(store->GetInt("Player.Coins"), journalWritten ? 600 : 1000);
    EXPECT_EQ(store->GetInt("Player.Hints"), journalWritten ? 1 : 0);
    EXPECT_EQ(store->HasKey("Offer"), !journalWritten);
    EXPECT_EQ(entries.items.count("shelfwise#journal"), 0u);
    // The message is evaluated just on failure, so indexing the first line is fine when the log is
    // empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  }
}

TEST(EntryStoreTest, OneValueIsItsOwnEntryAndTheFormatStaysReadable) {
  Entries entries;
  auto store = Open(entries);
  store->SetInt("Player.Level", 12);
  store->SetString("LivesRecoveryTime", "639341424000000000");
  // Values sit behind ":" and the store's own records behind "#", so a key cannot collide with
  // them. The "i:" or "s:" in front of the value tells the type.
  EXPECT_EQ(entries.items["shelfwise:Player.Level"], "i:12");
  EXPECT_EQ(entries.items["shelfwise:LivesRecoveryTime"], "s:639341424000000000");
  EXPECT_EQ(entries.items["shelfwise#version"], "1");
  EXPECT_EQ(entries.items.count("shelfwise#journal"), 0u);
}

TEST(EntryStoreTest, ARefusedSetStaysInMemoryAndGoesWithTheNextWrite) {
  Entries entries;
  auto store = Open(entries);
  store->SetInt("Player.Coins", 1000);
  entries.refuseSets = true;
  {
    LogCapture log;
    Purchase(*store);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("journal"), std::string::npos) << log.Lines()[0];
  }
  EXPECT_EQ(store->GetInt("Player.Coins"), 600);
  // The journal could not be written, so the stored values must not be touched either; a partial
  // purchase would otherwise be possible.
  EXPECT_EQ(entries.items["shelfwise:Player.Coins"], "i:1000");
  entries.refuseSets = false;
  // An unrelated change carries the pending coins and hints out with it.
  store->SetInt("Player.Level", 2);
  EXPECT_EQ(entries.items["shelfwise:Player.Coins"], "i:600");
  EXPECT_EQ(entries.items["shelfwise:Player.Hints"], "i:1");
  EXPECT_EQ(entries.items["shelfwise:Player.Level"], "i:2");
}

TEST(EntryStoreTest, ANewerSaveIsReadOnlyAndItsJournalUntouched) {
  Entries entries;
  entries.items = {{"shelfwise#version", "3"},
                   {"shelfwise:Player.Coins", "i:250"},
                   {"shelfwise#journal", "future format"}};
  LogCapture log;
  {
    auto store = Open(entries);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("newer version"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(store->GetInt("Player.Coins"), 250);
    store->SetInt("Player.Coins", 9);
    Purchase(*store);
    // Changes still work in memory for the session, while the stored entries keep their old
    // contents.
    EXPECT_EQ(store->GetInt("Player.Coins"), 600);
  }
  EXPECT_EQ(log.Lines().size(), 2u) << "the first refused write says so, once";
  EXPECT_EQ(entries.items["shelfwise:Player.Coins"], "i:250");
  EXPECT_EQ(entries.items["shelfwise#journal"], "future format");
  EXPECT_EQ(entries.items.size(), 3u);
}

TEST(EntryStoreTest, ABrokenJournalOrVersionIsLoggedAndDropped) {
  Entries entries;
  entries.items = {{"shelfwise#version", "one"},
                   {"shelfwise:Player.Coins", "i:250"},
                   {"shelfwise#journal", "2\n3:abc"}};
  LogCapture log;
  auto store = Open(entries);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(store->GetInt("Player.Coins"), 250);
  EXPECT_EQ(entries.items.count("shelfwise#journal"), 0u);
  EXPECT_EQ(entries.items["shelfwise#version"], "1");
}

TEST(JournalTest, ParsesWhatItWritesAndNothingElse) {
  const std::vector<JournalEntry> entries = {
      {"Player.Coins", "i:600"}, {"", "s:"}, {"Offer", std::nullopt}, {"a:b-9", "s:x\n4:y-"}};
  const std::string text = FormatJournal(entries);
  std::vector<JournalEntry> parsed;
  ASSERT_TRUE(ParseJournal(text, parsed));
  ASSERT_EQ(parsed.size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(parsed[i].key, entries[i].key);
    EXPECT_EQ(parsed[i].entry, entries[i].entry);
  }
  // parsed still holds the four entries from above, so an empty result shows that old contents are
  // cleared.
  ASSERT_TRUE(ParseJournal("0\n", parsed));
  EXPECT_TRUE(parsed.empty());
  // Among these are a missing count, a cut or extended text, too few entries, lengths beyond the
  // end, and a negative and an overflowing count.
  for (const std::string& bad :
       {std::string(), std::string("1"), text.substr(0, text.size() - 1), text + "-",
        std::string("2\n1:a-"), std::string("1\n5:ab-"), std::string("1\n1:a9:i:1"),
        std::string("-1\n"), std::string("99999999999999999999\n"), std::string("1\n1:a"),
        std::string("1\nx:a-")}) {
    EXPECT_FALSE(ParseJournal(bad, parsed)) << bad;
  }
}

}  // namespace
}  // namespace engine
