#pragma once

#include "engine/core/GameObject.h"
#include "game/scene/SceneContext.h"

namespace game {

class MilestoneLayer;
class RankLayer;
class StampLayer;
class StoreLayer;

// The builders of the home pager's pages. Each adds its page component to `page` (an object
// with a rectangle stretched to the canvas, one screen wide) and builds the page's contents
// under it; the home screen's builder sets the page's canvasGroup and nodeTransform.
StoreLayer* BuildStoreLayer(SceneContext& context, engine::GameObject& page);
StampLayer* BuildStampLayer(SceneContext& context, engine::GameObject& page);
MilestoneLayer* BuildMilestoneLayer(SceneContext& context, engine::GameObject& page);
RankLayer* BuildRankLayer(SceneContext& context, engine::GameObject& page);

}  // namespace game
