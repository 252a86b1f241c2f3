#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Result.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

// A whole save as values, in ascending key order.
struct SavedValue {
  std::string key;
  std::variant<int, std::string> value;
  bool operator==(const SavedValue& other) const = default;
};
using SaveSnapshot = std::vector<SavedValue>;

// Every key of the store but those starting with skipPrefix (empty: none skipped).
SaveSnapshot TakeSnapshot(const KeyValueStore& store, std::string_view skipPrefix = {});

// Makes the store hold exactly the snapshot, but for the keys starting with keepPrefix, which
// stay as they are. Writes only; the caller holds the transaction that makes it one set.
void WriteSnapshot(KeyValueStore& store, const SaveSnapshot& snapshot,
                   std::string_view keepPrefix = {});

// A save as text a player can copy or read out: a format version, the values and a CRC-32,
// in the base-32 letters 0-9 A-Z without I, L, O and U, in groups of four joined by '-'.
// Reading takes lower case, spaces and line breaks too, and I, L as 1 and O as 0.
constexpr int SAVE_CODE_VERSION = 1;
std::string EncodeSaveCode(const SaveSnapshot& snapshot);
// A code that is empty, holds a character outside the letters, is cut short or has more at
// its end, fails its checksum, comes from a newer format or does not read as values is refused
// with a message saying which.
Result<SaveSnapshot> DecodeSaveCode(std::string_view code);

}  // namespace engine
