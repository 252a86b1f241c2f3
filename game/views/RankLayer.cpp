#include "game/views/RankLayer.h"

namespace game {

void RankLayer::InitNode() {}

}  // namespace game
