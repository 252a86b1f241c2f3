// The board camera frames every layout's shelves in the space between the bars, checked on the
// shelves' own meshes as the renderer draws them, through the real camera.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "game/art/FurnitureArt.h"
#include "game/gameplay/BoardCamera.h"
#include "game/gameplay/BoardGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/UIManager.h"
#include "game/views/GameView.h"
#include "tests/support/GameFixture.h"
#include "tests/support/UiGeometry.h"

namespace {

struct Bounds {
  glm::vec2 low{1e30f};
  glm::vec2 high{-1e30f};
  glm::vec2 Size() const { return high - low; }
  glm::vec2 Centre() const { return 0.5f * (low + high); }
};

class FramingTest : public testsupport::GameFixture {
 protected:
  // The first level of each layout, read from the built level records.
  static std::map<int, int> FirstLevelOfEachLayout() {
    std::map<int, int> levels;
    for (int level = 1; level <= game::BoardGenerator::LAST_AUTHORED_LEVEL; ++level) {
      std::ifstream file(std::string(SHELFWISE_CONTENT_DIR) + "/Levels/Level" +
                         std::to_string(level) + ".json");
      const nlohmann::json record = nlohmann::json::parse(file, nullptr, false);
      if (record.is_discarded()) continue;
      levels.emplace(record.value("sceneID", 0), level);
    }
    return levels;
  }

  // Where the camera draws the shelves' meshes, pixels.
  Bounds DrawnShelves() {
    static const engine::MeshData triple = game::FurnitureArt::BuildShelf(3.0f, 3);
    static const engine::MeshData single = game::FurnitureArt::BuildShelf(1.0f, 2);
    const engine::Camera* camera = engine::Camera::Main(runtime->GetScene());
    Bounds bounds;
    for (const auto* r : runtime->GetScene().FindObjectsOfType<engine::MeshRenderer>()) {
      const engine::MeshData* mesh = r->mesh == "shelf_triple"   ? &triple
                                     : r->mesh == "shelf_single" ? &single
                                                                 : nullptr;
      if (!mesh || !r->enabled) continue;
      for (const engine::MeshVertex& v : mesh->vertices) {
        const glm::vec2 seen(
            camera->WorldToScreenPoint(r->GetTransform().TransformPoint(v.position)));
        bounds.low = glm::min(bounds.low, seen);
        bounds.high = glm::max(bounds.high, seen);
      }
    }
    return bounds;
  }
};

TEST_F(FramingTest, EveryLayoutFillsTheSpaceBetweenTheBarsOnEveryScreenShape) {
  const std::map<int, int> levels = FirstLevelOfEachLayout();
  ASSERT_EQ(levels.size(), 19u);
  // A tall phone, the design shape, a tablet on its side and a phone on its side.
  const glm::ivec2 screens[] = {{1170, 2532}, {720, 1280}, {1024, 768}, {2532, 1170}};
  for (const auto& [layout, level] : levels) {
    if (!app) Start(level);
    game::BoardGenerator& board = app->Board();
    board.ClearBoard();
    harness->Advance(1);
    app->Manager().currentLevel = level;
    ASSERT_TRUE(board.StartLevel().ok()) << level;
    for (const glm::ivec2 screen : screens) {
      runtime->SetScreenSize(screen.x, screen.y);
      harness->Advance(2);
      const engine::UiRect area = testsupport::WorldRect(app->Ui().gameView->boardArea->Owner());
      const float width = area.width * game::BoardCamera::WIDTH_SHARE;
      const Bounds drawn = DrawnShelves();
      const std::string where = "layout " + std::to_string(layout) + " at " +
                                std::to_string(screen.x) + "x" + std::to_string(screen.y);
      // Inside the area, a pixel's rounding aside.
      EXPECT_GE(drawn.low.x, area.x + 0.5f * (area.width - width) - 1.0f) << where;
      EXPECT_LE(drawn.high.x, area.x + 0.5f * (area.width + width) + 1.0f) << where;
      EXPECT_GE(drawn.low.y, area.y - 1.0f) << where;
      EXPECT_LE(drawn.high.y, area.y + area.height + 1.0f) << where;
      // As large as fits: the limiting side reaches within 3 % of the area's.
      const float fill = std::max(drawn.Size().x / width, drawn.Size().y / area.height);
      EXPECT_GT(fill, 0.97f) << where;
      // The README's figure: the board's share of a phone's screen.
      if (screen == screens[0]) {
        std::printf(
            "layout %d at %dx%d: the shelves span %.0f%% of the width, %.0f%% of the "
            "height\n",
            layout, screen.x, screen.y, 100.0f * drawn.Size().x / screen.x,
            100.0f * drawn.Size().y / screen.y);
      }
      // Centred.
      EXPECT_NEAR(drawn.Centre().x, area.x + 0.5f * area.width, 0.02f * area.width) << where;
      EXPECT_NEAR(drawn.Centre().y, area.y + 0.5f * area.height, 0.02f * area.height) << where;
    }
  }
}

}  // namespace
