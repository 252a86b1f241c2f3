#include "game/gameplay/BoardGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/data/ContentPaths.h"
#include "game/data/ContentRecords.h"
#include "game/gameplay/ShelfController.h"
#include "game/managers/GameManager.h"

namespace game {

engine::Status BoardGenerator::StartLevel() { return ResolveLevel(); }

void BoardGenerator::ClearBoard() {
  engine::Transform& board = GetTransform();
  if (board.ChildCount() > 0) GetScene().Destroy(&board.Child(0)->Owner());
  shelfRoot.Reset();
}

engine::Status BoardGenerator::ResolveLevel() {
  engine::Services& services = GetServices();
  const int current = GameManager::Instance()->currentLevel;
  int level = current;
  if (current > LAST_AUTHORED_LEVEL) {
    engine::KeyValueStore& store = *services.store;
    if (current == store.GetInt(REPLAY_FOR_KEY)) {
      replayLevel_ = store.GetInt(REPLAY_LEVEL_KEY);
    } else {
      replayLevel_ = services.random->Range(REPLAY_LOW, REPLAY_HIGH);
    }
    level = replayLevel_;
    store.SetInt(REPLAY_FOR_KEY, current);
    store.SetInt(REPLAY_LEVEL_KEY, replayLevel_);
  }

  auto record = LoadLevelData(*services.resources, level);
  if (!record) return engine::Error{record.message()};
  currentLv = *record;

  auto layout = services.resources->LoadPrefab(ContentPaths::Layout(currentLv.sceneID));
  if (!layout) return engine::Error{layout.message()};
  auto root = services.resources->Instantiate(GetScene(), **layout, &GetTransform());
  if (!root) return engine::Error{root.message()};
  shelfRoot = *root;

  engine::Transform* holder = shelfRoot->GetTransform().Child(0);
  if (!holder) {
    return engine::Error{(*layout)->path + ": the layout has no shelf holder (its first child)"};
  }
  shelfCount = 0;
  singlePushCount = 0;
  for (engine::Transform* shelf : holder->Children()) {
    auto* controller = shelf->Owner().GetComponent<ShelfController>();
    if (!controller) continue;
    if (controller->type == ShelfController::ShelfType::TRIPLE) ++shelfCount;
    if (controller->type == ShelfController::ShelfType::SINGLE) ++singlePushCount;
  }
  shelfDeepMax = currentLv.singlePush;
  return engine::Status::Ok();
}

}  // namespace game
