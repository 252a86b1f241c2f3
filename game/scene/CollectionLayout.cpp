#include "game/scene/HomePages.h"
#include "game/scene/Layouts.h"
#include "game/scene/Sprites.h"
#include "game/views/MilestoneLayer.h"
#include "game/views/StampLayer.h"

namespace game {

StampLayer* BuildStampLayer(SceneContext&, engine::GameObject& page) {
  return page.AddComponent<StampLayer>();
}

MilestoneLayer* BuildMilestoneLayer(SceneContext&, engine::GameObject& page) {
  return page.AddComponent<MilestoneLayer>();
}

}  // namespace game
