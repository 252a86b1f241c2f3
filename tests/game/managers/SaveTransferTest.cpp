/*
 * Checks that a whole save can travel between devices as a text code. An import replaces
 * everything in the store and sets the old save aside for one undo, while a refused code leaves
 * the store as it was. Both tests export from small in-memory stores, then compare full snapshots
 * taken before and after. Codes that an export would not give are framed here with a valid
 * checksum, so they are refused for their content and not for a bad sum.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SaveCode.h"
#include "game/managers/SaveTransfer.h"

namespace {

using engine::SaveSnapshot;
using game::SaveTransfer;

// Frames raw bytes as a code, with a correct checksum, to make codes the game never writes.
std::string Framed(int version, const std::string& body) {
  // The length takes one byte and the cast keeps only its low eight bits, so a body has to stay
  // under 256 bytes.
  std::vector<uint8_t> bytes{static_cast<uint8_t>(version), static_cast<uint8_t>(body.size())};
  bytes.insert(bytes.end(), body.begin(), body.end());
  uint32_t crc = 0xFFFFFFFFu;
  // This is the reflected CRC-32, taken over the version and length as well as the body. The mask
  // is all ones when the lowest bit is set and zero otherwise, which applies the polynomial
  // without a branch.
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  crc = ~crc;
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(crc >> shift));
  const char* letters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::string code;
  uint32_t buffer = 0;
  int bits = 0;
  // Each letter carries five bits, highest first, and leftover bits wait for the next byte.
  // Fourteen bytes are 112 bits: 22 letters, then two bits padded with zeros into a 23rd.
  for (uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    for (bits += 8; bits >= 5; bits -= 5) code.push_back(letters[(buffer >> (bits - 5)) & 31u]);
  }
  if (bits > 0) code.push_back(letters[(buffer << (5 - bits)) & 31u]);
  return code;
}

std::unique_ptr<engine::KeyValueStore> SaveAt(int level, int coins) {
  auto store = engine::MakeMemoryStore();
  store->SetInt("Player.Level", level);
  store->SetInt("Player.Coins", coins);
  store->SetInt("Player.FirstRunDone", 1);
  store->SetString("LivesRecoveryTime", "639341424000000000");
  return store;
}

TEST(GameSaveTransferTest, AnImportReplacesEverythingAndCanBeUndoneOnce) {
  auto here = SaveAt(12, 340);
  here->SetInt("Album.Card0.3", 1);  // only on this device: gone after the import
  const SaveSnapshot original = engine::TakeSnapshot(*here);
  auto there = SaveAt(30, 1200);
  there->SetInt("Stamp.State2", 2);
  const std::string code = SaveTransfer::Export(*there);
  EXPECT_FALSE(SaveTransfer::CanRestore(*here));

  auto imported = SaveTransfer::Import(*here, code);
  ASSERT_TRUE(imported.ok()) << imported.message();
  EXPECT_EQ(imported->replaced, "level 12, 340 coins");
  EXPECT_EQ(imported->now, "level 30, 1200 coins");
  // The prefix leaves the set-aside copy out of the comparison, since the other store has none.
  EXPECT_EQ(engine::TakeSnapshot(*here, SaveTransfer::KEY_PREFIX), engine::TakeSnapshot(*there));
  // What was replaced never travels on.
  EXPECT_EQ(SaveTransfer::Export(*here), code);
  ASSERT_TRUE(SaveTransfer::CanRestore(*here));

  auto restored = SaveTransfer::Restore(*here);
  ASSERT_TRUE(restored.ok()) << restored.message();
  EXPECT_EQ(restored->now, "level 12, 340 coins");
  // No prefix this time: the restore must also remove the set-aside copy.
  EXPECT_EQ(engine::TakeSnapshot(*here), original);
  EXPECT_FALSE(SaveTransfer::CanRestore(*here));
  auto again = SaveTransfer::Restore(*here);
  ASSERT_FALSE(again.ok());
  EXPECT_EQ(engine::TakeSnapshot(*here), original);
}

TEST(GameSaveTransferTest, EveryKindOfBadCodeIsRefusedWithTheSaveUntouched) {
  const std::string good = SaveTransfer::Export(*SaveAt(30, 1200));
  // In the middle of the values, not in the length the frame starts with.
  size_t middle = good.size() / 2;
  // Separators are ignored on import and swapping two equal letters changes nothing, so the spot
  // must hold two different letters.
  while (good[middle] == '-' || good[middle + 1] == '-' || good[middle] == good[middle + 1]) {
    ++middle;
  }
  std::string changed = good;
  changed[middle] = changed[middle] == 'A' ? 'B' : 'A';
  std::string swapped = good;
  std::swap(swapped[middle], swapped[middle + 1]);
  // A body of one value whose key claims more shared letters than there are.
  const std::string unreadable = Framed(1, std::string("\x01\x05\x01", 3) + "a\x00\x02");
  struct Case {
    const char* what;
    std::string code;
    const char* message;
  };
  // Each message is only a fragment of the full text. Positions count from one: the "!" put in
  // after seven characters is character 8.
  const std::vector<Case> cases = {
      {"empty", "", "it is empty"},
      {"separators only", " - -\n", "it is empty"},
      {"a foreign character", good.substr(0, 7) + "!" + good.substr(7),
       "holds \"!\" (character 8)"},
      {"a byte outside ASCII", "AB\xC3\xA9", "holds the byte 0xC3 (character 3)"},
      {"cut short", good.substr(0, good.size() - 5), "it is cut short: it has"},
      {"only its start", good.substr(0, 2), "cut short"},
      {"run on", good + "-7ZZZ", "it runs on past its end"},
      {"a letter changed", changed, "does not check out"},
      {"two letters swapped", swapped, "does not check out"},
      {"a newer format", Framed(2, "anything"), "newer version of the game (code format 2"},
      {"no format", Framed(0, std::string("\x00", 1)), "holds no code format"},
      {"unreadable values", unreadable, "its values cannot be read"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.what);
    auto store = SaveAt(12, 340);
    // An earlier undo copy is already in the store, so the snapshot also proves that a refused
    // import does not overwrite it.
    store->SetString(SaveTransfer::REPLACED_KEY, SaveTransfer::Export(*SaveAt(3, 5)));
    const SaveSnapshot before = engine::TakeSnapshot(*store);
    auto outcome = SaveTransfer::Import(*store, bad.code);
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.message().find(bad.message), std::string::npos) << outcome.message();
    EXPECT_EQ(engine::TakeSnapshot(*store), before);
  }
}

}  // namespace
