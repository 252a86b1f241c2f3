#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/RankLayer.h"

namespace game {

RankLayer* BuildRankLayer(SceneContext&, engine::GameObject& page) {
  return page.AddComponent<RankLayer>();
}

}  // namespace game
