/*
 * Reads whole numbers out of the save and forces them into a range. ReadIntWithin chains the two
 * steps: ReadInt decides whether a number is there at all, then Clamp bounds it. Nothing here
 * writes to the store, so correcting the saved value is left to the caller.
 */
#include "game/managers/SaveLimits.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace game::SaveLimits {

using engine::Concat;

int AddWithin(int value, int amount, int cap) {
  // Summed in 64 bits, since 2147483647 + 1 would overflow an int. A negative amount takes away: 3
  // and -5 give 0.
  const int64_t sum = static_cast<int64_t>(value) + amount;
  return static_cast<int>(std::clamp<int64_t>(sum, 0, cap));
}

std::optional<int> ReadInt(const engine::KeyValueStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  // The store gives the fallback for a value of the other type, so two fallbacks tell.
  const int value = store.GetInt(key, 1);
  if (value != store.GetInt(key, 2)) {
    engine::Log::Warning(Concat("save key ", key, " holds the text \"", store.GetString(key),
                                "\", not a whole number; read as absent"));
    return std::nullopt;
  }
  return value;
}

int Clamp(std::string_view key, int value, int low, int high) {
  const int clamped = std::clamp(value, low, high);
  if (clamped != value) {
    engine::Log::Warning(Concat("save key ", key, " holds ", value, ", outside ", low, " to ", high,
                                "; read as ", clamped));
  }
  return clamped;
}

int ReadIntWithin(const engine::KeyValueStore& store, std::string_view key, int low, int high,
                  int fallback) {
  const std::optional<int> value = ReadInt(store, key);
  // The fallback is returned as given, without clamping.
  return value ? Clamp(key, *value, low, high) : fallback;
}

}  // namespace game::SaveLimits
