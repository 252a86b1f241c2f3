#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SaveCode.h"

namespace game {

// Moves the whole save to another device as a code (engine/platform/SaveCode.h). Applying a
// code replaces every key the game wrote in one set, and keeps the progress it replaced so
// that it can be put back, once.
class SaveTransfer {
 public:
  // The transfer's own keys; they stay on the device and never travel in a code.
  static constexpr const char* KEY_PREFIX = "Transfer.";
  static constexpr const char* REPLACED_KEY = "Transfer.Replaced";

  // What a replacement changed, for the player: "level 12, 340 coins" each.
  struct Outcome {
    std::string replaced;
    std::string now;
  };

  static std::string Export(const engine::KeyValueStore& store);
  // A code that does not read is refused with why, and the store is left as it was.
  static engine::Result<Outcome> Import(engine::KeyValueStore& store, std::string_view code);
  static bool CanRestore(const engine::KeyValueStore& store);
  // Puts back what the last import replaced, and forgets it.
  static engine::Result<Outcome> Restore(engine::KeyValueStore& store);
  static std::string Describe(const engine::SaveSnapshot& snapshot);

 private:
  // Whether a replacement keeps the progress it replaces, so that it can be put back.
  enum class Keep { NOTHING, REPLACED };
  static engine::Result<Outcome> Replace(engine::KeyValueStore& store,
                                         const engine::SaveSnapshot& with, Keep keep);
};

}  // namespace game
