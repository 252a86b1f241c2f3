/*
 * Builds the game's art from the real content and inspects it without a screen: interface pictures
 * by sampling pixels on their packed pages, products by the vertices and bounds of their meshes,
 * and label marks by their brightness. The build registers the pictures but paints them at first
 * use, so the order of the checks in the picture test matters. Products come from the content
 * folder, so a new one is covered without a change here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/ArtLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteSizes.h"
#include "game/art/CardArt.h"
#include "game/art/GameArt.h"
#include "game/art/GoodsArt.h"
#include "game/data/ContentRecords.h"
#include "game/data/Sprites.h"
#include "game/data/StampData.h"
#include "game/managers/GameManager.h"
#include "game/views/UnlockStampView.h"

namespace {

// A failed load is recorded with EXPECT and an empty catalog returned, because ASSERT cannot be
// used in a function that returns a value.
game::GoodsCatalog Catalog() {
  engine::Resources resources(SHELFWISE_CONTENT_DIR);
  auto goods = game::LoadGoodsCatalog(resources);
  EXPECT_TRUE(goods.ok()) << goods.message();
  return goods.ok() ? *goods : game::GoodsCatalog{};
}

TEST(GameArtTest, EveryPictureTheInterfaceNamesIsPaintedWithANativeSize) {
  engine::ArtLibrary art;
  ASSERT_TRUE(game::GameArt::Build(art, Catalog()).ok());
  // The names must be distinct: the last check compares the packed count with the size of this
  // list, and a name listed twice would be packed once but counted twice.
  std::vector<std::string> names = {
      game::Sprites::PANEL,        game::Sprites::PANEL_OUTLINE, game::Sprites::BUTTON,
      game::Sprites::PILL,         game::Sprites::BAR_BG,        game::Sprites::BAR_FILL,
      game::Sprites::CIRCLE,       game::Sprites::RING,          game::Sprites::GLOW,
      game::Sprites::RAYS,         game::Sprites::BANNER,        game::Sprites::WHITE,
      game::Sprites::SHADOW,       game::Sprites::CURTAIN,       game::Sprites::COIN,
      game::Sprites::STAR,         game::Sprites::HEART,         game::Sprites::HINT,
      game::Sprites::SHUFFLE,      game::Sprites::FREEZE,        game::Sprites::LOCK,
      game::Sprites::PLUS,         game::Sprites::PAUSE,         game::Sprites::PLAY,
      game::Sprites::HOME,         game::Sprites::REPLAY,        game::Sprites::CLOSE,
      game::Sprites::MUSIC,        game::Sprites::SOUND,         game::Sprites::VIBRATION,
      game::Sprites::OFF_SLASH,    game::Sprites::CLOCK,         game::Sprites::MEDAL_GOLD,
      game::Sprites::MEDAL_SILVER, game::Sprites::MEDAL_BRONZE,  game::Sprites::CHEST,
      game::Sprites::GIFT,         game::Sprites::TROPHY,        game::Sprites::SETTINGS,
      game::Sprites::STORE,        game::Sprites::ALBUM,         game::Sprites::STAMP,
      game::Sprites::RANKING,      game::Sprites::HAND,          game::Sprites::ARROW_DOWN,
      game::Sprites::AD,           game::Sprites::CHECK,         game::Sprites::WHEEL,
      game::Sprites::INFINITY_SIGN};
  for (const char* flash : game::Sprites::CLEAR_FLASHES) names.push_back(flash);
  for (const char* stamp : game::Sprites::STAMP_PICTURES) names.push_back(stamp);
  // Every card the album can show, named as the views name it, for every package the game has.
  for (int p = 0; p < game::GameManager::CARD_PACKAGES; ++p) {
    for (int c = 0; c < game::StampData::CARD_COUNT; ++c) {
      names.push_back(game::UnlockStampView::CardPicture(p, c));
    }
  }
  // These lookups leave the pictures unpainted, which the zero count after the loop confirms.
  // Asking for a frame here would break that check.
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(art.textures.HasSprite(name));
    ASSERT_TRUE(engine::SpriteSizes::Find(name).has_value());
  }
  // Painted on first use only, then packed: every picture has some visible pixels.
  EXPECT_EQ(art.textures.PackedSpriteCount(), 0);
  for (const std::string& name : names) {
    // Asking for the frame is what paints and packs the picture, so it has to come before the page
    // is looked up.
    const engine::SpriteFrame& frame = art.textures.Sprite(name);
    const auto* page = art.textures.FindTexture(frame.texture);
    ASSERT_NE(page, nullptr);
    // Texture coordinates run from 0 to 1 across the page, so multiplying by its size gives
    // pixels: 0.25 on a page 1024 wide is pixel 256.
    const glm::ivec2 lo(frame.uvMin * glm::vec2(page->image.width, page->image.height));
    const glm::ivec2 hi(frame.uvMax * glm::vec2(page->image.width, page->image.height));
    const glm::ivec2 mid = (lo + hi) / 2;
    // Samples one column and one row through the middle instead of the whole picture; channel 3 is
    // alpha. A hollow picture still passes, because its outline crosses them even where its centre
    // is clear.
    int visible = 0;
    for (int y = lo.y; y < hi.y; ++y) visible += page->image.At(mid.x, y)[3] > 0;
    for (int x = lo.x; x < hi.x; ++x) visible += page->image.At(x, mid.y)[3] > 0;
    EXPECT_GT(visible, 0) << name << " is empty across its middle";
  }
  // Each name asked for was packed once, and nothing else was packed alongside.
  EXPECT_EQ(art.textures.PackedSpriteCount(), static_cast<int>(names.size()));
}

TEST(GameArtTest, EveryProductsMeshStandsOnTheShelfWithinItsSizeAndIsWellFormed) {
  const game::GoodsCatalog catalog = Catalog();
  ASSERT_FALSE(catalog.goods.empty());
  for (size_t i = 0; i < catalog.goods.size(); ++i) {
    const game::GoodsDefinition& g = catalog.goods[i];
    SCOPED_TRACE(g.name);
    engine::MeshData mesh = game::GoodsArt::BuildMesh(g, static_cast<int>(i));
    ASSERT_FALSE(mesh.indices.empty());
    // An index past the last vertex would read outside the vertex buffer when the mesh is drawn.
    for (uint32_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
    for (const engine::MeshVertex& v : mesh.vertices) {
      ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
      // Checked before the bounds are used, because a NaN can slip through min and max comparisons
      // and leave plausible bounds.
      ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) &&
                  std::isfinite(v.position.z));
    }
    const glm::vec3 lo = mesh.BoundsMin(), hi = mesh.BoundsMax();
    // The shelf surface is y = 0. A product with a height of 1.0 must reach between 0.85 and 1.02,
    // so it fills its size without sticking out, while width and depth may run over by 5 percent.
    EXPECT_NEAR(lo.y, 0.0f, 0.02f);
    EXPECT_LE(hi.y, g.size.y * 1.02f);
    EXPECT_LE(hi.x - lo.x, g.size.x * 1.05f);
    EXPECT_LE(hi.z - lo.z, g.size.z * 1.05f);
    EXPECT_GT(hi.y, g.size.y * 0.85f);
  }
}

TEST(GameArtTest, EveryMarkStandsOutFromItsLabel) {
  for (const game::GoodsDefinition& g : Catalog().goods) {
    // Weighted brightness, with green counting most and blue least. The weights add up to 1, so
    // black is 0 and white is 1.
    auto luminance = [](glm::vec3 c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    const glm::vec3 mark = game::GoodsArt::MarkColor(g);
    // The mark may be lighter or darker than the label, hence the absolute difference. Pure red
    // (0.3) on black (0) passes, while two different hues of equal brightness fail.
    EXPECT_GT(std::fabs(luminance(mark) - luminance(g.accent)), 0.2f) << g.name;
  }
}

}  // namespace
