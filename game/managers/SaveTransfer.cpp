/*
 * Swaps the game's saved keys for those of a decoded snapshot. Import and Restore both decode
 * first, so a bad code fails before anything is written, and then share Replace. The snapshot
 * Replace takes beforehand serves three ends: the code kept for a later Restore, the values put
 * back after a refused commit, and the text describing the old progress.
 */
#include "game/managers/SaveTransfer.h"

#include <string>

#include "engine/core/Log.h"
#include "game/managers/GameManager.h"

namespace game {
namespace {

int IntOf(const engine::SaveSnapshot& snapshot, std::string_view key, int fallback) {
  for (const engine::SavedValue& value : snapshot) {
    if (value.key != key) continue;
    // A key that holds another type gives the fallback, just like a missing one.
    const int* number = std::get_if<int>(&value.value);
    return number ? *number : fallback;
  }
  return fallback;
}

}  // namespace

std::string SaveTransfer::Export(const engine::KeyValueStore& store) {
  return engine::EncodeSaveCode(engine::TakeSnapshot(store, KEY_PREFIX));
}

std::string SaveTransfer::Describe(const engine::SaveSnapshot& snapshot) {
  const int level = IntOf(snapshot, GameManager::LEVEL_KEY, 0);
  // A snapshot without a level reads as 0 and so counts as not started; its coins are then not
  // mentioned.
  if (level < 1) return "a game not yet started";
  const int coins = IntOf(snapshot, GameManager::COIN_KEY, 0);
  return engine::Concat("level ", level, ", ", coins, coins == 1 ? " coin" : " coins");
}

engine::Result<SaveTransfer::Outcome> SaveTransfer::Import(engine::KeyValueStore& store,
                                                           std::string_view code) {
  engine::Result<engine::SaveSnapshot> incoming = engine::DecodeSaveCode(code);
  if (!incoming) return engine::Error{incoming.message()};
  return Replace(store, *incoming, Keep::REPLACED);
}

bool SaveTransfer::CanRestore(const engine::KeyValueStore& store) {
  return !store.GetString(REPLACED_KEY).empty();
}

engine::Result<SaveTransfer::Outcome> SaveTransfer::Restore(engine::KeyValueStore& store) {
  if (!CanRestore(store)) return engine::Error{"there is no replaced progress to put back"};
  engine::Result<engine::SaveSnapshot> kept = engine::DecodeSaveCode(store.GetString(REPLACED_KEY));
  if (!kept) {
    return engine::Error{engine::Concat("the replaced progress kept in ", REPLACED_KEY,
                                        " is damaged: ", kept.message())};
  }
  // Dropping the kept code belongs to the same commit, so a second Restore finds nothing, while a
  // refused commit leaves it in place for another try.
  return Replace(store, *kept, Keep::NOTHING);
}

engine::Result<SaveTransfer::Outcome> SaveTransfer::Replace(engine::KeyValueStore& store,
                                                            const engine::SaveSnapshot& with,
                                                            Keep keep) {
  const engine::SaveSnapshot before = engine::TakeSnapshot(store, KEY_PREFIX);
  // Remembered separately because the snapshot leaves the transfer's own keys out. HasKey tells an
  // absent key from an empty text, and both reads must come before the writes below.
  const bool hadReplaced = store.HasKey(REPLACED_KEY);
  const std::string replacedBefore = store.GetString(REPLACED_KEY);
  engine::StoreTransaction replacing(store);
  engine::WriteSnapshot(store, with, KEY_PREFIX);
  if (keep == Keep::REPLACED) {
    // Overwrites the code an earlier import kept, so only the latest replacement can be put back.
    store.SetString(REPLACED_KEY, engine::EncodeSaveCode(before));
  } else {
    store.DeleteKey(REPLACED_KEY);
  }
  if (engine::Status committed = replacing.Commit(); !committed) {
    // A refused set stays readable in memory and would join the next commit: put every value
    // back, so that neither the reads nor a later write carry half of the new progress.
    engine::StoreTransaction undoing(store);
    engine::WriteSnapshot(store, before, KEY_PREFIX);
    if (hadReplaced) {
      store.SetString(REPLACED_KEY, replacedBefore);
    } else {
      store.DeleteKey(REPLACED_KEY);
    }
    return engine::Error{
        engine::Concat("the save refused the new progress: ", committed.message())};
  }
  return Outcome{Describe(before), Describe(with)};
}

}  // namespace game
