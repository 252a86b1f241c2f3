// The renderer drawing the real game off-screen (EGL's surfaceless platform, no display).
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>

#include "engine/desktop/OffscreenContext.h"
#include "engine/gl/Framebuffer.h"
#include "engine/gl/Renderer.h"
#include "engine/harness/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/art/GameArt.h"
#include "game/art/GoodsArt.h"
#include "game/data/ContentRecords.h"
#include "game/gameplay/BoardTouch.h"
#include "game/gameplay/WaresController.h"
#include "game/managers/UIManager.h"
#include "game/scene/GameApp.h"
#include "game/scene/UiPaths.h"
#include "game/views/HomeView.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/render/BoardStock.h"
#include "tests/render/Chroma.h"

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    context_ = engine::OffscreenContext::Create(error).release();
    if (!context_) reason_ = error;
  }
  static void TearDownTestSuite() {
    delete context_;
    context_ = nullptr;
  }
  void SetUp() override {
    if (!context_) GTEST_SKIP() << "no off-screen GL: " << reason_;
  }
  void TearDown() override {
    renderer.reset();
    harness.reset();
    app.reset();
    runtime.reset();
  }

  // The game on a fresh save at `level`, past the loading curtain, its shelves stocked.
  void Start(int level) {
    engine::RuntimeOptions options;
    options.contentRoot = SHELFWISE_CONTENT_DIR;
    options.seed = 7;
    options.screen = {WIDTH, HEIGHT};
    runtime = std::make_unique<engine::Runtime>(std::move(options));
    game::GameConfig config;
    config.testLevel = level;
    auto created = game::GameApp::Create(*runtime, config);
    ASSERT_TRUE(created.ok()) << created.message();
    app = std::move(*created);
    auto goods = game::LoadGoodsCatalog(runtime->GetResources());
    ASSERT_TRUE(goods.ok()) << goods.message();
    catalog = *goods;
    ASSERT_TRUE(game::GameArt::Build(art, catalog).ok());
    renderer = std::make_unique<engine::Renderer>(art);
    ASSERT_TRUE(renderer->Init());
    ASSERT_TRUE(target.Create(WIDTH, HEIGHT));
    harness = std::make_unique<engine::Harness>(*runtime);
    harness->Advance(1);
    harness->AdvanceSeconds(1.5);
    std::vector<int> products;
    for (const auto& g : catalog.goods) products.push_back(g.id);
    items = rendertest::StockBoard(*runtime, app->Board(), products);
  }

  engine::ImageData Render() {
    target.Bind();
    renderer->Draw(runtime->GetScene(), WIDTH, HEIGHT);
    engine::ImageData image = engine::Framebuffer::ReadPixels(WIDTH, HEIGHT);
    engine::Framebuffer::BindDefault();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return image;
  }

  static glm::vec3 PixelAt(const engine::ImageData& image, glm::vec2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, image.height - 1);
    const uint8_t* p = image.At(x, y);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }

  // Where the camera sees the middle of an item's front (its label or sticker).
  glm::vec2 FrontOf(const engine::GameObject& item, const game::GoodsDefinition& g) const {
    engine::Camera* camera = engine::Camera::Main(runtime->GetScene());
    const glm::vec3 local(0.0f, g.size.y * 0.47f, g.size.z * 0.5f);
    return glm::vec2(camera->WorldToScreenPoint(item.GetTransform().TransformPoint(local)));
  }

  // Whether the item's front shows one of its product's colours (body, label or mark).
  bool ShowsItsColours(const engine::ImageData& image, const engine::GameObject& item,
                       const game::GoodsDefinition& g) const;

  inline static engine::OffscreenContext* context_ = nullptr;
  inline static std::string reason_;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::GameApp> app;
  std::unique_ptr<engine::Harness> harness;
  engine::ArtLibrary art;
  std::unique_ptr<engine::Renderer> renderer;
  engine::Framebuffer target;
  game::GoodsCatalog catalog;
  std::vector<rendertest::StockedItem> items;
};

using rendertest::ChromaDistance;

bool RenderTest::ShowsItsColours(const engine::ImageData& image, const engine::GameObject& item,
                                 const game::GoodsDefinition& g) const {
  const glm::vec2 at = FrontOf(item, g);
  float best = 1e9f;
  for (int dy = -4; dy <= 4; dy += 2) {
    for (int dx = -4; dx <= 4; dx += 2) {
      const glm::vec3 seen = PixelAt(image, at + glm::vec2(dx, dy));
      for (glm::vec3 expected : {g.color, g.accent, game::GoodsArt::MarkColor(g)}) {
        best = std::min(best, ChromaDistance(seen, expected));
      }
    }
  }
  return best < 0.06f;
}

// Level 1 (three triple shelves, the tutorial pair) and level 15 (the first single shelf).
class BoardColours : public RenderTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardColours, FrontGoodsShowTheirProductsColoursWhereTheCameraSeesThem) {
  Start(GetParam());
  if (HasFatalFailure()) return;
  engine::ImageData image = Render();
  std::set<uint32_t> colours;
  for (int y = 0; y < HEIGHT; y += 7) {
    for (int x = 0; x < WIDTH; x += 7) {
      const uint8_t* p = image.At(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  EXPECT_GT(colours.size(), 200u) << "the frame looks blank";

  int front = 0, matched = 0;
  bool sawSingle = false;
  for (const rendertest::StockedItem& item : items) {
    if (!item.front) continue;
    const game::GoodsDefinition* g = catalog.Find(item.product);
    ASSERT_NE(g, nullptr);
    ++front;
    const bool shows = ShowsItsColours(image, *item.object, *g);
    if (shows) ++matched;
    const auto* shelf = item.object->GetTransform().Parent();
    while (shelf && !shelf->Owner().GetComponent<game::ShelfController>()) shelf = shelf->Parent();
    if (shelf && shelf->Owner().GetComponent<game::ShelfController>()->type ==
                     game::ShelfController::ShelfType::SINGLE) {
      sawSingle = sawSingle || shows;
    }
  }
  ASSERT_GT(front, 0);
  // Neighbours can overlap an edge; nearly every front item must show its own colours.
  EXPECT_GE(matched * 10, front * 9) << matched << " of " << front << " front goods";
  if (GetParam() == 15) {
    EXPECT_TRUE(sawSingle) << "the single shelf's goods are not seen";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardColours, ::testing::Values(1, 15));

// Labels are painted into the shared sheet as goods first show, long after the sheet and its
// smaller mipmaps went up; goods drawn this small read those mipmaps.
TEST_F(RenderTest, GoodsShownAfterTheFirstFrameShowTheirOwnLabels) {
  Start(1);
  if (HasFatalFailure()) return;
  Render();
  std::set<int> shown;
  for (const auto& item : items) shown.insert(item.product);
  std::vector<const game::GoodsDefinition*> unseen;
  for (const auto& g : catalog.goods) {
    if (!shown.count(g.id)) unseen.push_back(&g);
  }
  int front = 0, matched = 0;
  for (const auto& item : items) {
    if (!item.front || static_cast<size_t>(front) >= unseen.size()) continue;
    const game::GoodsDefinition& g = *unseen[static_cast<size_t>(front++)];
    item.object->GetComponent<engine::MeshRenderer>()->mesh = "goods/" + std::to_string(g.id);
  }
  ASSERT_GT(front, 0);
  const engine::ImageData image = Render();
  front = 0;
  for (const auto& item : items) {
    if (!item.front || static_cast<size_t>(front) >= unseen.size()) continue;
    matched += ShowsItsColours(image, *item.object, *unseen[static_cast<size_t>(front++)]);
  }
  EXPECT_GE(matched * 10, front * 9) << matched << " of " << front << " goods";
}

// The top bar is drawn see-through; its flat middle is drawn without its picture.
TEST_F(RenderTest, APanelsFlatMiddleBlendsItsColourOverTheBoard) {
  Start(1);
  if (HasFatalFailure()) return;
  const std::string path = "UI/GameView/TopBar";
  auto* bar = harness->Get<engine::Image>(path);
  ASSERT_NE(bar, nullptr);
  auto centre = harness->ScreenPointOf(path);
  ASSERT_TRUE(centre.ok()) << centre.message();
  const float scale = engine::Canvas::InDrawOrder(runtime->GetScene()).front()->ScaleFactor();
  // Between the pause button and the timer, clear of the borders.
  const glm::vec2 at = *centre + glm::vec2(-0.25f, 0.0f) * bar->GetRectTransform()->Size() * scale;
  const float alpha = bar->EffectiveAlpha();
  ASSERT_GT(alpha, 0.5f);
  ASSERT_LT(alpha, 0.99f);
  const glm::vec3 drawn = PixelAt(Render(), at);
  const glm::vec4 color = bar->color;
  bar->color.a = 0.0f;
  const glm::vec3 behind = PixelAt(Render(), at);
  bar->color = color;
  const glm::vec3 expected = glm::vec3(color) * alpha + behind * (1.0f - alpha);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(drawn[c], expected[c], 0.02f) << "channel " << c;
  EXPECT_GT(glm::length(drawn - behind), 0.1f) << "the bar is not drawn";
}

TEST_F(RenderTest, ShadedGoodsAreDrawnDarkerThanLitOnes) {
  Start(1);
  if (HasFatalFailure()) return;
  const rendertest::StockedItem* lit = nullptr;
  for (const auto& item : items) {
    if (item.front) lit = &item;
  }
  ASSERT_NE(lit, nullptr);
  const game::GoodsDefinition* g = catalog.Find(lit->product);
  auto* mesh = lit->object->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  const glm::vec2 at = FrontOf(*lit->object, *g);
  mesh->materials.front().SetColor(engine::Material::BASE_COLOR, glm::vec4(1.0f));
  const glm::vec3 bright = PixelAt(Render(), at);
  mesh->materials.front().SetColor(engine::Material::BASE_COLOR, glm::vec4(0.35f, 0.35f, 0.35f, 1));
  const glm::vec3 dark = PixelAt(Render(), at);
  const float ratio = (dark.r + dark.g + dark.b) / std::max(bright.r + bright.g + bright.b, 1e-3f);
  EXPECT_NEAR(ratio, 0.35f, 0.08f);
}

TEST_F(RenderTest, TheDepthCueGreysAndDarkensWhatTheTintLeaves) {
  Start(1);
  if (HasFatalFailure()) return;
  auto spread = [](glm::vec3 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
  // Greying keeps the luminance; the cue's darkening scales it.
  auto brightness = [](glm::vec3 c) { return glm::dot(c, glm::vec3(0.299f, 0.587f, 0.114f)); };
  int checked = 0;
  for (const auto& item : items) {
    if (!item.front) continue;
    auto* mesh = item.object->GetComponentInChildren<engine::MeshRenderer>(true);
    ASSERT_NE(mesh, nullptr);
    const glm::vec2 at = FrontOf(*item.object, *catalog.Find(item.product));
    const glm::vec3 full = PixelAt(Render(), at);
    if (spread(full) < 0.2f) continue;  // a grey product shows nothing to grey
    mesh->materials.front().SetColor(
        engine::Material::DEPTH_CUE,
        {game::WaresController::DEPTH_SATURATION, game::WaresController::DEPTH_BRIGHTNESS, 1, 1});
    const glm::vec3 cued = PixelAt(Render(), at);
    EXPECT_LT(spread(cued), 0.6f * spread(full)) << item.product;
    EXPECT_NEAR(brightness(cued) / brightness(full), game::WaresController::DEPTH_BRIGHTNESS, 0.1f)
        << item.product;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Mean brightness of a 7-by-7 patch: one pixel is too much at the mercy of the wood's grain.
float PatchBrightness(const engine::ImageData& image, glm::vec2 centre) {
  float sum = 0.0f;
  for (int dy = -3; dy <= 3; ++dy) {
    for (int dx = -3; dx <= 3; ++dx) {
      const int x = std::clamp(static_cast<int>(centre.x) + dx, 0, image.width - 1);
      const int y = std::clamp(static_cast<int>(centre.y) + dy, 0, image.height - 1);
      const uint8_t* p = image.At(x, y);
      sum += (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
    }
  }
  return sum / 49.0f;
}

// Goods stand upright on a floor that tilts towards the viewer: the shadow must lie on the
// floor, where it shows round the foot (the shelf's lip hides the strip in front of it), not
// level through the foot, where it is a line.
TEST_F(RenderTest, AnItemDarkensTheShelfRoundItsFootButNotFurtherAway) {
  Start(1);
  if (HasFatalFailure()) return;
  const rendertest::StockedItem* lit = nullptr;
  for (const auto& item : items) {
    if (item.front && !lit) lit = &item;
  }
  ASSERT_NE(lit, nullptr);
  const game::GoodsDefinition& g = *catalog.Find(lit->product);
  auto* mesh = lit->object->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  engine::Camera* camera = engine::Camera::Main(runtime->GetScene());
  const float slope = std::tan(glm::radians(18.0f));
  // A point on the floor in the item's own (upright) space, `z` in front of its middle.
  auto floorAt = [&](float x, float z) {
    const glm::vec3 local(x, -z * slope, z);
    return glm::vec2(camera->WorldToScreenPoint(lit->object->GetTransform().TransformPoint(local)));
  };
  const glm::vec2 near = floorAt(g.size.x * 0.5f + 0.07f, 0.0f);
  // Further along, clear of its own shadow.
  const glm::vec2 far = floorAt(g.size.x * 0.5f + 0.45f, 0.0f);
  const engine::ImageData with = Render();
  mesh->enabled = false;
  const engine::ImageData without = Render();
  EXPECT_LT(PatchBrightness(with, near), 0.9f * PatchBrightness(without, near))
      << "no shadow beside product " << g.id;
  EXPECT_NEAR(PatchBrightness(with, far), PatchBrightness(without, far), 0.02f);
}

// A held item stands out of the board towards the camera and darkens the board below it.
TEST_F(RenderTest, AHeldItemCastsASoftShadowOnTheBoardBelowIt) {
  Start(1);
  if (HasFatalFailure()) return;
  game::BoardTouch& touch = *app->Board().touch;
  engine::Camera* camera = engine::Camera::Main(runtime->GetScene());
  auto screen = [&](const glm::vec3& world) {
    return glm::vec2(camera->WorldToScreenPoint(world));
  };
  game::WaresController* item = nullptr;
  for (const auto& shelf : app->Board().shelfControllerList) {
    for (const auto& w : shelf->shelfSlotList.front().waresInRowSlot) {
      if (w && !item) item = w.Get();
    }
  }
  ASSERT_NE(item, nullptr);
  const auto* box = item->Owner().GetComponent<engine::BoxCollider>();
  const glm::vec2 at = screen(item->GetTransform().TransformPoint(box->center));
  harness->TouchDown(at);
  ASSERT_EQ(touch.currentSelectWares.Get(), item);
  for (int frame = 0; frame < 10; ++frame) harness->TouchMove(at);
  engine::BlobShadow& shadow = *touch.heldShadow;
  ASSERT_TRUE(shadow.enabled);
  const glm::vec3 middle = shadow.GetTransform().Position();
  const engine::ImageData with = Render();
  shadow.enabled = false;
  const engine::ImageData without = Render();
  // Down its middle the item hides the top; below the item the board is darker, most where
  // the shadow is thick, and untouched past its edge.
  float darkest = 1.0f;
  float darkestAt = 0.0f;
  for (float down = 0.0f; down <= 0.45f; down += 0.05f) {
    const glm::vec2 p = screen(middle - glm::vec3(0.0f, down * shadow.size.y, 0.0f));
    const float ratio = PatchBrightness(with, p) / PatchBrightness(without, p);
    if (ratio < darkest) std::tie(darkest, darkestAt) = std::pair(ratio, down);
  }
  EXPECT_LT(darkest, 0.85f) << "a shadow below the item";
  const glm::vec2 rim = screen(middle - glm::vec3(0.0f, 0.47f * shadow.size.y, 0.0f));
  EXPECT_GT(PatchBrightness(with, rim) / PatchBrightness(without, rim), darkest + 0.05f)
      << "soft: paler towards its edge than at " << darkestAt;
  const glm::vec2 past = screen(middle - glm::vec3(0.0f, 0.6f * shadow.size.y, 0.0f));
  EXPECT_NEAR(PatchBrightness(with, past), PatchBrightness(without, past), 0.01f);
  harness->TouchUp(at);
}

// Told apart without colour: each product of a set drawn alone on the same place, the
// pictures compared in grey.
TEST_F(RenderTest, TheGoodsOfEveryProductSetDifferInGrey) {
  Start(1);
  if (HasFatalFailure()) return;
  auto sets = game::LoadProductSet(runtime->GetResources());
  ASSERT_TRUE(sets.ok()) << sets.message();
  engine::MeshRenderer* shown = nullptr;
  for (const auto& item : items) {
    auto* r = item.object->GetComponent<engine::MeshRenderer>();
    if (!r) continue;
    if (item.front && !shown) {
      shown = r;
    } else {
      r->enabled = false;
    }
  }
  ASSERT_NE(shown, nullptr);
  engine::Camera* camera = engine::Camera::Main(runtime->GetScene());
  const engine::Transform& at = shown->GetTransform();
  // The frame round the largest good, in pixels.
  const glm::vec2 low(camera->WorldToScreenPoint(at.TransformPoint({-0.6f, -0.1f, 0.5f})));
  const glm::vec2 high(camera->WorldToScreenPoint(at.TransformPoint({0.6f, 1.3f, 0.5f})));
  const int x0 = static_cast<int>(std::min(low.x, high.x)),
            x1 = static_cast<int>(std::max(low.x, high.x));
  const int y0 = static_cast<int>(std::min(low.y, high.y)),
            y1 = static_cast<int>(std::max(low.y, high.y));
  ASSERT_GT(x1 - x0, 20);
  ASSERT_GT(y1 - y0, 20);
  std::map<int, std::vector<float>> grey;
  auto picture = [&](int id) -> const std::vector<float>& {
    auto found = grey.find(id);
    if (found != grey.end()) return found->second;
    shown->mesh = "goods/" + std::to_string(id);
    const engine::ImageData image = Render();
    std::vector<float> values;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const uint8_t* p = image.At(std::clamp(x, 0, WIDTH - 1), std::clamp(y, 0, HEIGHT - 1));
        values.push_back((0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f);
      }
    }
    return grey.emplace(id, std::move(values)).first->second;
  };
  float closest = 1.0f;
  for (const game::ProductItem& set : sets->productSetList) {
    for (size_t i = 0; i < set.productList.size(); ++i) {
      for (size_t j = i + 1; j < set.productList.size(); ++j) {
        const int a = set.productList[i], b = set.productList[j];
        const std::vector<float>& pa = picture(a);
        const std::vector<float>& pb = picture(b);
        // The share of the frame that reads clearly lighter or darker in one than the other.
        int differing = 0;
        for (size_t k = 0; k < pa.size(); ++k) differing += std::fabs(pa[k] - pb[k]) > 0.12f;
        const float share = static_cast<float>(differing) / static_cast<float>(pa.size());
        closest = std::min(closest, share);
        // A mark alone, on goods of one shape and one grey, covers about this much.
        EXPECT_GT(share, 0.03f) << "products " << a << " and " << b << " of set " << set.ID
                                << " look alike in grey";
      }
    }
  }
  std::cout << "closest pair differs in " << closest * 100.0f << "% of the frame\n";
}

TEST_F(RenderTest, ButtonsShowTheirColourWhereTheHarnessFindsThemAndDarkenWhilePressed) {
  Start(1);
  if (HasFatalFailure()) return;
  const std::string path = game::UiPaths::GAME_PAUSE;
  auto centre = harness->ScreenPointOf(path);
  ASSERT_TRUE(centre.ok()) << centre.message();
  auto* image = harness->Get<engine::Image>(path);
  ASSERT_NE(image, nullptr);
  const float scale = engine::Canvas::InDrawOrder(runtime->GetScene()).front()->ScaleFactor();
  // Left of the pause bars, on the round face of the button.
  const glm::vec2 face =
      *centre + glm::vec2(-0.33f, 0.05f) * image->GetRectTransform()->Size() * scale;
  const glm::vec3 released = PixelAt(Render(), face);
  EXPECT_LT(ChromaDistance(released, glm::vec3(image->color)), 0.05f)
      << released.r << " " << released.g << " " << released.b;
  EXPECT_GT(released.r, 0.8f);

  harness->TouchDown(*centre);
  auto* button = harness->Get<engine::Button>(path);
  ASSERT_TRUE(button && button->IsPressed());
  const glm::vec3 pressed = PixelAt(Render(), face);
  EXPECT_NEAR(pressed.r / released.r, button->pressedTint.r, 0.05f);
  harness->TouchUp(*centre);
}

TEST_F(RenderTest, UnknownMeshesAndPicturesDrawPlaceholdersAndAreReportedOnce) {
  Start(1);
  if (HasFatalFailure()) return;
  engine::testing_support::LogCapture log;
  engine::GameObject* odd = runtime->GetScene().CreateObject("Odd");
  odd->AddComponent<engine::MeshRenderer>()->mesh = "no/such/mesh";
  auto* picture = harness->Get<engine::Image>(game::UiPaths::GAME_PAUSE);
  ASSERT_NE(picture, nullptr);
  picture->sprite = "no/such/picture";
  Render();
  Render();
  int meshLines = 0, pictureLines = 0;
  for (const std::string& line : log.Lines()) {
    meshLines += line.find("no/such/mesh") != std::string::npos;
    pictureLines += line.find("no/such/picture") != std::string::npos;
  }
  EXPECT_EQ(meshLines, 1);
  EXPECT_EQ(pictureLines, 1);
}

}  // namespace

namespace {

TEST_F(RenderTest, AnOpaqueFullScreenPictureHidesTheWorldWhichIsThenNotDrawn) {
  Start(1);
  if (HasFatalFailure()) return;
  Render();
  ASSERT_GT(renderer->Stats().meshInstances, 0);

  // The home screen's backdrop covers everything: the board under it is skipped.
  app->Ui().homeView->ShowView();
  harness->AdvanceSeconds(0.3);
  auto* backdrop = harness->Get<engine::Image>("UI/HomeView/Background");
  ASSERT_NE(backdrop, nullptr);
  // A bare stretch of the shop's wall, clear of its shelves and sign.
  const glm::vec3 seen = PixelAt(Render(), {WIDTH * 0.02f, HEIGHT * 0.66f});
  EXPECT_EQ(renderer->Stats().meshInstances, 0);
  EXPECT_GT(renderer->Stats().graphics, 10) << "the home screen itself is drawn";
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], backdrop->color[c], 0.02f) << c;

  // Anything that lets the world show through draws it again.
  const struct {
    const char* name;
    std::function<void()> change, undo;
  } cases[] = {
      {"translucent", [&] { backdrop->color.a = 0.9f; }, [&] { backdrop->color.a = 1.0f; }},
      {"smaller than the screen",
       [&] {
         backdrop->GetRectTransform()->SetOffsetMax({-40.0f, 0.0f});
       },
       [&] {
         backdrop->GetRectTransform()->SetOffsetMax({0.0f, 0.0f});
       }},
      {"fading", [&] { app->Ui().homeView->canvasGroup->alpha = 0.5f; },
       [&] { app->Ui().homeView->canvasGroup->alpha = 1.0f; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    Render();
    EXPECT_GT(renderer->Stats().meshInstances, 0);
    c.undo();
    Render();
    EXPECT_EQ(renderer->Stats().meshInstances, 0);
  }
}

}  // namespace

namespace {

// A software driver builds a mesh and a shader variant on first use, which stalls the frame;
// frames drawn while a full-screen picture hides the world get that done beforehand.
TEST_F(RenderTest, FramesThatHideTheWorldReadyItsFirstVisibleFrame) {
  Start(1);
  if (HasFatalFailure()) return;
  game::HomeView* home = app->Ui().homeView.Get();
  for (const bool hiddenFirst : {false, true}) {
    SCOPED_TRACE(hiddenFirst ? "behind the home screen first" : "straight away");
    renderer = std::make_unique<engine::Renderer>(art);
    ASSERT_TRUE(renderer->Init());
    if (hiddenFirst) {
      home->ShowView();
      harness->AdvanceSeconds(0.3);
      for (int i = 0; i < 30; ++i) Render();
      EXPECT_EQ(renderer->Stats().meshInstances, 0) << "the world showed through";
      home->HideView();
      harness->AdvanceSeconds(0.6);
    }
    Render();
    ASSERT_GT(renderer->Stats().meshInstances, 0);
    EXPECT_EQ(renderer->Stats().meshUploads == 0, hiddenFirst) << renderer->Stats().meshUploads;
  }
}

// Sprites are painted on first use: a screen that first shows many of them would paint them
// all in that frame. Frames under a cover paint a few of them ahead each.
TEST_F(RenderTest, SpritesUnderACoverArePaintedAheadAFewAFrameAndNotWhenItLifts) {
  Start(1);
  if (HasFatalFailure()) return;
  // A plain splash over the level's screen, none of whose pictures has been drawn yet.
  engine::Scene& scene = runtime->GetScene();
  engine::Canvas* canvas = engine::CreateCanvas(scene, "Cover", 10000);
  engine::GameObject* fill = engine::CreateUiObject(scene, "Fill", &canvas->Owner().GetTransform());
  engine::Stretch(engine::UiRectOf(*fill));
  auto* cover = fill->AddComponent<engine::Image>();
  cover->color = {0.2f, 0.3f, 0.4f, 1.0f};
  cover->bleedToScreenEdge = true;

  const engine::TextureLibrary& textures = art.textures;
  Render();
  ASSERT_EQ(renderer->Stats().meshInstances, 0) << "the cover does not hide the board";
  const int first = textures.PackedSpriteCount();
  Render();
  const int afterOne = textures.PackedSpriteCount();
  EXPECT_GT(afterOne, first) << "nothing painted ahead";
  for (int i = 0; i < 120; ++i) Render();
  const int ahead = textures.PackedSpriteCount();
  EXPECT_LT(afterOne, ahead) << "one frame painted everything under the cover";

  canvas->Owner().SetActive(false);
  const glm::vec3 shown = PixelAt(Render(), {WIDTH * 0.5f, HEIGHT * 0.5f});
  EXPECT_GT(renderer->Stats().meshInstances, 0) << "the board shows";
  EXPECT_EQ(textures.PackedSpriteCount(), ahead) << "the level's screen painted as it showed";
  EXPECT_GT(glm::distance(shown, glm::vec3(0.2f, 0.3f, 0.4f)), 0.1f);
}

}  // namespace

namespace {

TEST_F(RenderTest, AWorldDrawnSmallerIsStretchedUnderAnInterfaceAtFullResolution) {
  Start(1);
  if (HasFatalFailure()) return;
  const engine::ImageData full = Render();
  renderer->SetWorldScale(0.5f);
  const engine::ImageData half = Render();
  ASSERT_GT(renderer->Stats().meshInstances, 0);

  // The pause button's face, drawn opaque over the world, is the same pixel for pixel.
  const std::string path = game::UiPaths::GAME_PAUSE;
  auto centre = harness->ScreenPointOf(path);
  ASSERT_TRUE(centre.ok()) << centre.message();
  const float scale = engine::Canvas::InDrawOrder(runtime->GetScene()).front()->ScaleFactor();
  auto* image = harness->Get<engine::Image>(path);
  ASSERT_NE(image, nullptr);
  const glm::vec2 face =
      *centre + glm::vec2(-0.33f, 0.05f) * image->GetRectTransform()->Size() * scale;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const glm::vec2 at = face + glm::vec2(dx, dy);
      EXPECT_EQ(PixelAt(half, at), PixelAt(full, at)) << at.x << "," << at.y;
    }
  }
  // The world is drawn coarser, yet every front good still shows its colours where it stands.
  int front = 0, matched = 0, changed = 0;
  for (const auto& item : items) {
    if (!item.front) continue;
    ++front;
    matched += ShowsItsColours(half, *item.object, *catalog.Find(item.product));
  }
  EXPECT_GE(matched * 10, front * 9) << matched << " of " << front << " goods";
  for (size_t i = 0; i < full.pixels.size(); ++i) changed += full.pixels[i] != half.pixels[i];
  EXPECT_GT(changed, 1000) << "the world was not drawn smaller";

  renderer->SetWorldScale(1.0f);
  EXPECT_EQ(Render().pixels, full.pixels) << "back at the full scale, the same picture";
  const struct {
    float asked, kept;
  } scales[] = {{0.01f, engine::Renderer::MIN_WORLD_SCALE},
                {2.0f, 1.0f},
                {std::nanf(""), 1.0f},
                {0.75f, 0.75f}};
  for (const auto& s : scales) {
    renderer->SetWorldScale(s.asked);
    EXPECT_EQ(renderer->WorldScale(), s.kept) << s.asked;
  }
}

// The scale moves in steps; the smaller world's buffers stay as large as the largest step so
// far, and a smaller world drawn in their corner must look as if it had buffers of its own.
TEST_F(RenderTest, AWorldDrawnSmallerLooksTheSameWhicheverScaleCameBefore) {
  Start(1);
  if (HasFatalFailure()) return;
  renderer->SetWorldScale(0.5f);
  const engine::ImageData fresh = Render();
  for (const float before : {0.75f, 0.9f}) {
    SCOPED_TRACE(before);
    renderer = std::make_unique<engine::Renderer>(art);
    ASSERT_TRUE(renderer->Init());
    renderer->SetWorldScale(before);
    Render();
    renderer->SetWorldScale(0.5f);
    const engine::ImageData after = Render();
    int differ = 0, most = 0;
    for (size_t i = 0; i < fresh.pixels.size(); ++i) {
      const int d = std::abs(fresh.pixels[i] - after.pixels[i]);
      differ += d > 0;
      most = std::max(most, d);
    }
    // Within a unit of rounding: the texture coordinates are worked out in another size.
    EXPECT_LE(most, 1) << differ << " of " << fresh.pixels.size() << " bytes differ";
  }
}

}  // namespace

namespace {

// A world at rest is drawn twice, then copied; a change to one thing draws the world again
// round it alone, a change to what everything shares draws all of it, and either way the
// picture is the one a renderer that keeps nothing draws.
TEST_F(RenderTest, AKeptWorldIsDrawnAgainWhereItChangedAndLooksAsIfDrawnWhole) {
  Start(1);
  if (HasFatalFailure()) return;
  Render();
  const engine::ImageData drawn = Render();
  EXPECT_FALSE(renderer->Stats().worldKept);
  const engine::ImageData copied = Render();
  EXPECT_TRUE(renderer->Stats().worldKept);
  EXPECT_GT(renderer->Stats().meshInstances, 0) << "the counts are the kept picture's";
  EXPECT_EQ(copied.pixels, drawn.pixels);
  auto whole = [&] {
    engine::Renderer fresh(art);
    EXPECT_TRUE(fresh.Init());
    fresh.SetWorldScale(renderer->WorldScale());
    target.Bind();
    fresh.Draw(runtime->GetScene(), WIDTH, HEIGHT);
    EXPECT_FALSE(fresh.Stats().worldKept);
    engine::ImageData image = engine::Framebuffer::ReadPixels(WIDTH, HEIGHT);
    engine::Framebuffer::BindDefault();
    return image;
  };

  const rendertest::StockedItem* front = nullptr;
  for (const auto& item : items) {
    if (item.front && !front) front = &item;
  }
  ASSERT_NE(front, nullptr);
  engine::Transform& held = front->object->GetTransform();
  auto* mesh = front->object->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(mesh, nullptr);
  auto* outline = front->object->AddComponent<engine::OutlineHighlight>();
  outline->width = 0.2f;
  engine::Transform& eye = engine::Camera::Main(runtime->GetScene())->GetTransform();
  const glm::vec3 heldAt = held.Position(), eyeAt = eye.Position();
  const glm::vec4 tint = mesh->materials.front().BaseColor();
  const std::string wood = art.meshes.Get("shelf_triple").texture;
  ASSERT_FALSE(wood.empty());
  const engine::ImageData woodBefore = art.textures.FindTexture(wood)->image;
  engine::ImageData dark(woodBefore.width, woodBefore.height, woodBefore.channels);
  const struct {
    const char* name;
    bool local;  // drawn again round the item alone
    std::function<void()> change, undo;
  } cases[] = {
      {"an item moved", true, [&] { held.SetPosition(heldAt + glm::vec3(0.3f, 0.2f, 0.0f)); },
       [&] { held.SetPosition(heldAt); }},
      {"an item recoloured", true,
       [&] {
         mesh->materials.front().SetColor(engine::Material::BASE_COLOR, {0.2f, 0.9f, 0.2f, 1});
       },
       [&] { mesh->materials.front().SetColor(engine::Material::BASE_COLOR, tint); }},
      {"an item hidden", true, [&] { mesh->enabled = false; }, [&] { mesh->enabled = true; }},
      {"an item highlighted", true, [&] { outline->highlighted = true; },
       [&] { outline->highlighted = false; }},
      {"the camera moved", false, [&] { eye.SetPosition(eyeAt + glm::vec3(0.5f, 0.0f, 0.0f)); },
       [&] { eye.SetPosition(eyeAt); }},
      {"the world drawn smaller", false, [&] { renderer->SetWorldScale(0.5f); },
       [&] { renderer->SetWorldScale(1.0f); }},
      {"the shelves' picture painted over", false,
       [&] { art.textures.UpdateRegion(wood, dark, 0, 0); },
       [&] { art.textures.UpdateRegion(wood, woodBefore, 0, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    const engine::ImageData changed = Render();
    const engine::RenderStats stats = renderer->Stats();
    EXPECT_FALSE(stats.worldKept);
    if (c.local) {
      EXPECT_GT(stats.worldRedrawn, 0.0f);
      EXPECT_LT(stats.worldRedrawn, 0.2f);
    } else {
      EXPECT_EQ(stats.worldRedrawn, 1.0f);
    }
    EXPECT_NE(changed.pixels, drawn.pixels);
    EXPECT_EQ(changed.pixels, whole().pixels);
    c.undo();
    EXPECT_EQ(Render().pixels, drawn.pixels);
    Render();
    const engine::ImageData back = Render();
    EXPECT_TRUE(renderer->Stats().worldKept);
    EXPECT_EQ(back.pixels, drawn.pixels);
  }

  // A smaller world is kept while all of it stays the same, and drawn whole on any change.
  renderer->SetWorldScale(0.5f);
  const engine::ImageData smaller = Render();
  Render();
  EXPECT_EQ(Render().pixels, smaller.pixels);
  EXPECT_TRUE(renderer->Stats().worldKept);
  held.SetPosition(heldAt + glm::vec3(0.3f, 0.2f, 0.0f));
  EXPECT_EQ(Render().pixels, whole().pixels);
  EXPECT_EQ(renderer->Stats().worldRedrawn, 1.0f);
}

}  // namespace
