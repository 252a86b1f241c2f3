/*
 * Carries saves between stores as text codes: a snapshot is taken from one store, encoded, decoded
 * and written into another. The main test goes from SQLite to a browser-style store and back into
 * a second SQLite file, reopening stores along the way so that the values must come from what was
 * stored. Smaller tests cover prefixes that stay on the device and the empty cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/SqliteStore.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SaveCode.h"
#include "engine/webstore/LocalStorageStore.h"
#include "tests/engine/platform/TempDirectory.h"

namespace engine {
namespace {

using testing_support::TempDirectory;

// localStorage as a map that outlives the stores opened on it.
class MapStorage final : public EntryStorage {
 public:
  // Keeps a reference, so the map must outlive this object.
  explicit MapStorage(std::map<std::string, std::string>& items) : items_(items) {}
  std::optional<std::string> Get(const std::string& name) const override {
    auto it = items_.find(name);
    return it == items_.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  // Reports success on each call, so refused writes are not exercised through this class.
  bool Set(const std::string& name, const std::string& value) override {
    items_[name] = value;
    return true;
  }
  bool Remove(const std::string& name) override {
    items_.erase(name);
    return true;
  }
  // The names come out sorted, as std::map keeps them.
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& item : items_) names.push_back(item.first);
    return names;
  }

 private:
  std::map<std::string, std::string>& items_;
};

// On failure the error is recorded and an empty memory store returned, so callers can dereference
// the result without a check.
std::unique_ptr<KeyValueStore> OpenSqlite(const std::string& path) {
  auto store = OpenSqliteStore(path);
  EXPECT_TRUE(store.ok()) << (store.ok() ? "" : store.message());
  return store.ok() ? std::move(store).value() : MakeMemoryStore();
}

// A code that does not decode returns before the store is touched. The assertion leaves only this
// helper, and the calling test runs on.
void Apply(KeyValueStore& store, const std::string& code) {
  Result<SaveSnapshot> decoded = DecodeSaveCode(code);
  ASSERT_TRUE(decoded.ok()) << decoded.message();
  // Must be built before the write, so that removing old keys and setting new ones fall inside one
  // transaction.
  StoreTransaction applying(store);
  WriteSnapshot(store, *decoded);
}

// A save with what makes a code hard: shared key prefixes, both types, the ints' edges, empty
// and multi-byte texts, a text with a line break.
SaveSnapshot Sample() {
  return {{"Album.Card0.1", 1},
          {"Album.Card0.2", 1},
          {"Album.Card7.8", 1},
          {"Board.ReplayFor", INT_MIN},
          {"InfiniteLivesStartTime", std::string("639341424000000000")},
          {"Lives", 0},
          {"Milestone.Reward3", -1},
          {"Player.Coins", INT_MAX},
          {"Player.Level", 57},
          {"Settings.Name", std::string("Zoë 🛒\nsecond line")},
          {"Settings.Empty", std::string()}};
}

// Snapshots are compared element by element and a store lists its keys in order, while Sample has
// Settings.Name ahead of Settings.Empty.
SaveSnapshot Sorted(SaveSnapshot snapshot) {
  std::sort(snapshot.begin(), snapshot.end(),
            [](const SavedValue& a, const SavedValue& b) { return a.key < b.key; });
  return snapshot;
}

TEST(SaveTransferTest, ACodeCarriesEveryKeyFromSqliteToTheBrowserStoreAndBack) {
  TempDirectory dir;
  const SaveSnapshot sample = Sorted(Sample());
  std::string code;
  {
    auto desktop = OpenSqlite(dir.File("phone-a.db"));
    Apply(*desktop, EncodeSaveCode(sample));
    code = EncodeSaveCode(TakeSnapshot(*desktop));
  }
  // Read aloud in groups of four letters.
  for (size_t i = 4; i < code.size(); i += 5) EXPECT_EQ(code[i], '-') << code;

  std::map<std::string, std::string> browser;
  {
    auto web = MakeEntryStore(std::make_unique<MapStorage>(browser));
    web->SetInt("Player.Level", 1);  // replaced, like every key the code does not hold
    web->SetInt("Stale.Key", 5);
    Apply(*web, code);
  }
  // A second store on the same map, so the values must have reached the entries and not just the
  // first store's memory.
  auto web = MakeEntryStore(std::make_unique<MapStorage>(browser));
  EXPECT_EQ(TakeSnapshot(*web), sample);
  // No journal entry may remain once the code has been applied.
  EXPECT_EQ(browser.count("shelfwise#journal"), 0u);

  // Typed by hand from the browser: lower case, spaces, O and I for 0 and 1.
  std::string typed = EncodeSaveCode(TakeSnapshot(*web));
  for (char& c : typed) {
    if (c == '-') c = ' ';
    if (c == '0') c = 'o';
    if (c == '1') c = 'I';
    // The cast matters because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  {
    auto desktop = OpenSqlite(dir.File("phone-b.db"));
    Apply(*desktop, typed);
  }
  auto reopened = OpenSqlite(dir.File("phone-b.db"));
  EXPECT_EQ(TakeSnapshot(*reopened), sample);
}

TEST(SaveTransferTest, SkippedAndKeptPrefixesStayOnTheirDevice) {
  auto store = MakeMemoryStore();
  store->SetInt("Player.Level", 3);
  store->SetString("Transfer.Replaced", "old");
  // The prefix leaves out the Transfer key, so only Player.Level is taken.
  const SaveSnapshot taken = TakeSnapshot(*store, "Transfer.");
  ASSERT_EQ(taken.size(), 1u);

  WriteSnapshot(*store, {{"Transfer.Replaced", std::string("from the code")}}, "Transfer.");
  // Writing replaces the whole save: a key absent from the snapshot is removed, unless its prefix
  // is kept. The kept key is neither removed nor overwritten by the incoming value.
  EXPECT_FALSE(store->HasKey("Player.Level"));
  EXPECT_EQ(store->GetString("Transfer.Replaced"), "old");
}

TEST(SaveTransferTest, AnEmptySaveAndAnEmptyKeyRoundTrip) {
  // An empty key must survive as a key of its own, distinct from a snapshot without entries.
  for (const SaveSnapshot& snapshot : {SaveSnapshot{}, SaveSnapshot{{"", 4}, {"a", 5}}}) {
    Result<SaveSnapshot> decoded = DecodeSaveCode(EncodeSaveCode(snapshot));
    ASSERT_TRUE(decoded.ok()) << decoded.message();
    EXPECT_EQ(*decoded, snapshot);
  }
}

}  // namespace
}  // namespace engine
