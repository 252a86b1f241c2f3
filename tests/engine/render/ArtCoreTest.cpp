/*
 * Checks the building blocks of the game's pictures through their data: pixels painted from
 * shapes, glyphs baked into an atlas, and sprites painted on request. The font test bakes a small
 * atlas, writes it to bytes and reads it back, and the two atlases must agree. The sprite test
 * counts calls of its paint function and captured log lines to show that each happens once.
 */
#include <gtest/gtest.h>

#include "engine/render/FontAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureLibrary.h"
#include "tests/engine/platform/LogCapture.h"

namespace {

using engine::FontAtlas;

// A system font that may be missing; the baking test is then skipped instead of failing.
const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(PainterTest, ShapesAreSolidInsideClearOutsideAndSoftOnTheEdge) {
  engine::Painter p(64, 64);
  // 32 pixels a unit: a radius of 16.5 pixels puts the edge through the middle of column 48.
  p.Fill(engine::Shape::Circle({0, 0}, 16.5f / 32.0f), glm::vec4(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(p.Pixel(32, 32).a, 1.0f);
  EXPECT_FLOAT_EQ(p.Pixel(2, 2).a, 0.0f);
  // The edge crosses this pixel's centre, so about half is covered; the wide bounds leave the
  // exact smoothing free.
  const float edge = p.Pixel(48, 32).a;
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.9f);
  engine::ImageData image = p.ToImage();
  EXPECT_EQ(image.At(32, 32)[0], 255);
}

TEST(FontAtlasTest, BakesGlyphsWithKerningAndSurvivesARoundTrip) {
  auto bytes = FontAtlas::ReadFile(FONT);
  if (!bytes) GTEST_SKIP() << bytes.message();
  // 0xE9 is é, one code point beyond ASCII.
  auto atlas = FontAtlas::Bake({{"regular", *bytes}}, 32, 4, {'A', 'V', 'a', ' ', 0xE9});
  ASSERT_TRUE(atlas.ok()) << atlas.message();
  const FontAtlas::Face* face = atlas->FindFace("regular");
  ASSERT_NE(face, nullptr);
  ASSERT_NE(face->Find('A'), nullptr);
  ASSERT_NE(face->Find(0xE9), nullptr);
  EXPECT_GT(face->Find('A')->advance, 0.4f);
  // Kerning pulls A and V together, so the pair must measure less than the sum of its two
  // advances.
  EXPECT_LT(atlas->MeasureLine(*face, "AV"), face->Find('A')->advance + face->Find('V')->advance);

  auto again = FontAtlas::Deserialize(atlas->Serialize());
  ASSERT_TRUE(again.ok()) << again.message();
  EXPECT_EQ(again->Picture().pixels, atlas->Picture().pixels);
  // The text uses all five baked characters, so each one's metrics must survive the round trip.
  EXPECT_FLOAT_EQ(again->MeasureLine(*again->FindFace("regular"), "AVa é"),
                  atlas->MeasureLine(*face, "AVa é"));
  std::vector<uint8_t> cut = atlas->Serialize();
  cut.resize(cut.size() / 2);
  // Half of the bytes must give an error instead of an atlas with parts missing.
  EXPECT_FALSE(FontAtlas::Deserialize(cut).ok());
}

TEST(FontAtlasTest, DecodesUtf8AndMarksBrokenBytes) {
  struct Case {
    std::string text;
    std::vector<uint32_t> codepoints;
  };
  // C3 A9 joins to E9 and E2 80 A6 to 2026. A lead byte without its follower and a follower
  // without a lead each become one U+FFFD, and the x after the broken byte is still read.
  const Case cases[] = {{"Ab", {'A', 'b'}},
                        {"caf\xC3\xA9", {'c', 'a', 'f', 0xE9}},
                        {"\xE2\x80\xA6", {0x2026}},
                        {"\xC3", {0xFFFD}},
                        {"\x80x", {0xFFFD, 'x'}}};
  for (const Case& c : cases) EXPECT_EQ(FontAtlas::DecodeUtf8(c.text), c.codepoints) << c.text;
}

TEST(TextureLibraryTest, PaintsASpriteOnFirstUseAndReportsAnUnknownOneOnce) {
  engine::TextureLibrary library;
  int painted = 0;
  library.AddSprite("dot", {{8, 8}, {16, 16}, {4, 4, 4, 4}, [&](int w, int h) {
                              ++painted;
                              engine::ImageData image(w, h, 4);
                              std::fill(image.pixels.begin(), image.pixels.end(), uint8_t{200});
                              return image;
                            }});
  // Adding a sprite only stores the paint function.
  EXPECT_EQ(painted, 0);
  const engine::SpriteFrame& frame = library.Sprite("dot");
  library.Sprite("dot");
  EXPECT_EQ(painted, 1);
  // A border of 4 in a picture 16 wide is a quarter of it.
  EXPECT_FLOAT_EQ(frame.borderUv.x, 0.25f);
  EXPECT_GT(frame.uvMax.x, frame.uvMin.x);

  engine::testing_support::LogCapture log;
  const engine::SpriteFrame& missing = library.Sprite("nothing");
  library.Sprite("nothing");
  // An unknown name still gets a frame with a texture, so callers can draw it without a check.
  EXPECT_NE(missing.texture, "");
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
