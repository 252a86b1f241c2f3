#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/data/ContentPaths.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/gameplay/ShelfController.h"

namespace rendertest {

// A goods item as it is drawn: its object, product id and whether it is the lit front row.
struct StockedItem {
  engine::GameObject* object;
  int product;
  bool front;
};

inline int ProductOf(const engine::MeshRenderer& renderer) {
  const std::string& mesh = renderer.mesh;
  return mesh.rfind("goods/", 0) == 0 ? std::stoi(mesh.substr(6)) : 0;
}

// The goods the board drew, found by their meshes. When the board has placed none (a build
// whose generation is not in yet), stocks the shelves itself from the goods templates: the
// front row of every shelf lit and, on triple shelves, a shaded second row.
inline std::vector<StockedItem> StockBoard(engine::Runtime& runtime, game::BoardGenerator& board,
                                           const std::vector<int>& products) {
  std::vector<StockedItem> items;
  engine::Scene& scene = runtime.GetScene();
  for (engine::MeshRenderer* r : scene.FindObjectsOfType<engine::MeshRenderer>()) {
    const int id = ProductOf(*r);
    if (id > 0 && r->enabled) {
      items.push_back({&r->Owner(), id, r->materials.front().BaseColor().r > 0.9f});
    }
  }
  if (!items.empty() || !board.shelfRoot) return items;
  engine::Transform* holder = board.shelfRoot->GetTransform().Child(0);
  if (!holder) return items;
  size_t next = 0;
  for (engine::Transform* shelf : holder->Children()) {
    auto* controller = shelf->Owner().GetComponent<game::ShelfController>();
    engine::Transform* container = shelf->ChildCount() > 0 ? shelf->Child(0) : nullptr;
    if (!controller || !container) continue;
    const bool triple = controller->type == game::ShelfController::ShelfType::TRIPLE;
    for (int row = 0; row < (triple ? 2 : 1); ++row) {
      for (int place = 0; place < (triple ? 3 : 1); ++place) {
        const int id = products[next++ % products.size()];
        auto prefab = runtime.GetResources().LoadPrefab(game::ContentPaths::WaresTemplate(id));
        if (!prefab) continue;
        auto made = runtime.GetResources().Instantiate(scene, **prefab, container);
        if (!made) continue;
        engine::GameObject* item = *made;
        const float x = triple ? (2.0f * static_cast<float>(place) + 1.0f) * 0.5f : 0.5f;
        item->GetTransform().SetLocalPosition({x, 0.0f, -0.9f * static_cast<float>(row)});
        auto* renderer = item->GetComponentInChildren<engine::MeshRenderer>(true);
        if (renderer && row > 0)
          renderer->materials.front().SetColor(engine::Material::BASE_COLOR,
                                               glm::vec4(0.35f, 0.35f, 0.35f, 1));
        items.push_back({renderer ? &renderer->Owner() : item, id, row == 0});
      }
    }
  }
  return items;
}

}  // namespace rendertest
