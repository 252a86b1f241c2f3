#include "game/views/StoreLayer.h"

namespace game {

void StoreLayer::InitNode() {}

}  // namespace game
