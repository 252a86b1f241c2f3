#pragma once

#include <optional>
#include <string_view>

namespace engine {
class KeyValueStore;
}

namespace game {

// The caps of the saved wallet and stocks, and the checks every value read from the save goes
// through: a hand-edited or damaged save is brought back into range (with a log line naming
// the key and the value) instead of wrapping, locking the player out or breaking a level.
namespace SaveLimits {

constexpr int MAX_COINS = 999'999'999;
constexpr int MAX_STARS = 999'999'999;
constexpr int MAX_BOOSTERS = 9'999;  // hints, shuffles and freezes, each
constexpr int MAX_LEVEL = 999'999'999;
constexpr int MAX_PROGRESS = 999'999'999;  // rank XP, chest and wheel progress
constexpr int MAX_LIVES = 99;              // the cap of the lives' cap
constexpr int MAX_INFINITE_MINUTES = 1'000'000;

// value + amount, kept within [0, cap] without overflowing on the way.
int AddWithin(int value, int amount, int cap);

// The whole number saved at key; empty when the key is absent, and also when it holds a text
// (logged): a value of the wrong type reads as absent.
std::optional<int> ReadInt(const engine::KeyValueStore& store, std::string_view key);

// value within [low, high]; a value outside is logged with its key and brought to the nearer
// end.
int Clamp(std::string_view key, int value, int low, int high);

// ReadInt, then Clamp; fallback when the key is absent or of the wrong type.
int ReadIntWithin(const engine::KeyValueStore& store, std::string_view key, int low, int high,
                  int fallback);

}  // namespace SaveLimits
}  // namespace game
