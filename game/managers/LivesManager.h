#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

// The player's lives (contract; behaviour lands with the lives work).
class LivesManager : public engine::Component {
 public:
  int lives = 5;
  int MaxLives() const { return maxLives_; }

  bool UseLife();
  std::string GetLivesText() const;
  std::string GetRecoveryTimeText() const;

 private:
  int maxLives_ = 5;
};

}  // namespace game
