#include "game/views/StampLayer.h"

namespace game {

void StampLayer::InitNode() {}

}  // namespace game
