#include "game/managers/LivesManager.h"

namespace game {

bool LivesManager::UseLife() {
  if (lives <= 0) return false;
  --lives;
  return true;
}

std::string LivesManager::GetLivesText() const { return std::to_string(lives); }

std::string LivesManager::GetRecoveryTimeText() const { return "Full"; }

}  // namespace game
