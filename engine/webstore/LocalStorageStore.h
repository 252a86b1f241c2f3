#pragma once

#include <memory>
#include <string>

#include "engine/platform/KeyValueStore.h"

namespace engine {

// The save in the browser: one localStorage entry per key, named prefix + key, holding
// "i:<decimal>" for an integer or "s:<text>" for a text. An entry that does not parse reads as
// absent and is logged; writes go to the browser at once.
std::unique_ptr<KeyValueStore> MakeLocalStorageStore(std::string prefix = "shelfwise:");

// Parses a stored entry; answers false for anything but the two forms above. Shared with
// tests, which run natively.
struct StoredValue {
  bool isInt = false;
  int intValue = 0;
  std::string text;
};
bool ParseStoredValue(const std::string& entry, StoredValue& out);
std::string FormatStoredInt(int value);
std::string FormatStoredString(const std::string& value);

}  // namespace engine
