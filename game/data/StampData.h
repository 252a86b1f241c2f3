#pragma once

#include <string>

namespace game {

// One stamp of the stamp page and, by the same number, one album package of eight cards.
struct StampData {
  static constexpr int LOCKED = 0;
  static constexpr int UNLOCKED = 1;
  static constexpr int CLAIMED = 2;
  static constexpr int CARD_COUNT = 8;

  // Save keys: a prefix and the stamp number.
  static constexpr const char* STATE_PREFIX = "Stamp.State";
  static constexpr const char* PROGRESS_PREFIX = "Stamp.Progress";
  static constexpr const char* CLAIM_PREFIX = "Stamp.Claim";
  static std::string StateKey(int stamp) { return STATE_PREFIX + std::to_string(stamp); }
  static std::string ProgressKey(int stamp) { return PROGRESS_PREFIX + std::to_string(stamp); }
  static std::string ClaimKey(int stamp) { return CLAIM_PREFIX + std::to_string(stamp); }

  int stampID = 0;  // also the package number and the position in the stamp list
  std::string stampName;
  int levelUnlock = 1;
  int stampState = LOCKED;
  int stampProgress = 0;  // cards of the package collected
  int isStampClaim = 0;
};

}  // namespace game
