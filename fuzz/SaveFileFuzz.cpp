// The desktop save on any file bytes: a damaged file is moved aside and a fresh save started,
// a sound one is read; either way every key reads without a crash and a write reads back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/native/SqliteStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Keys of the game's save, of both kinds, and the key written back.
constexpr const char* KEYS[] = {
    "Player.Level", "Player.Coins",      "Lives", "LivesRecoveryTime", "Settings.Music",
    "Stamp.State0", "Milestone.Reward0", ""};
constexpr const char* WRITTEN_KEY = "Fuzz.Written";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(fuzz::ScratchDir()) / "save";
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  fs::create_directories(dir);
  const std::string path = (dir / "save.db").string();
  fuzz::WriteFile(path, data, size);

  auto store = engine::OpenSqliteStore(path);
  if (!store) fuzz::Fail("a save file in a writable folder did not open: " + store.message());
  engine::KeyValueStore& kv = **store;
  for (const char* key : KEYS) {
    (void)kv.HasKey(key);
    (void)kv.GetInt(key, -7);
    (void)kv.GetString(key, "none");
  }
  kv.SetInt(WRITTEN_KEY, 41);
  kv.SetString("Player.Name",
               std::string(reinterpret_cast<const char*>(data), size > 64 ? 64 : size));
  if (kv.GetInt(WRITTEN_KEY, 0) != 41) fuzz::Fail("a value written to the save does not read back");
  (void)kv.Flush();
  store->reset();

  auto reopened = engine::OpenSqliteStore(path);
  if (!reopened) fuzz::Fail("the save did not reopen: " + reopened.message());
  if ((*reopened)->GetInt(WRITTEN_KEY, 0) != 41)
    fuzz::Fail("a written value was lost on reopening");
  return 0;
}
