#include "game/views/MilestoneLayer.h"

namespace game {

void MilestoneLayer::InitNode() {}

}  // namespace game
