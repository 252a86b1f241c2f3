#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/ArtLibrary.h"
#include "game/art/GameArt.h"
#include "game/data/GoodsDefinition.h"
#include "game/data/Sprites.h"
#include "tests/engine/platform/TempDirectory.h"

namespace {

void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The web build ships the bake instead of the font files: the art it builds from the baked file
// measures text exactly as the art baked from the faces.
TEST(BakedFontTest, ArtFromTheBakedAtlasMeasuresTextAsTheFacesDo) {
  engine::ArtLibrary baked;
  ASSERT_TRUE(game::GameArt::BakeFont(baked, game::GameArt::DEFAULT_FONT_FOLDER).ok());
  engine::testing_support::TempDirectory dir;
  const std::string file = dir.File(game::GameArt::FONT_ATLAS_FILE);
  Write(file, baked.font->Serialize());

  engine::ArtLibrary loaded;
  engine::Status built = game::GameArt::BuildWithAtlas(loaded, game::GoodsCatalog{}, file);
  ASSERT_TRUE(built.ok()) << built.message();
  ASSERT_NE(loaded.font, nullptr);
  EXPECT_EQ(loaded.font->Picture().pixels, baked.font->Picture().pixels);
  for (const char* face : {"regular", "bold"}) {
    SCOPED_TRACE(face);
    const auto* a = baked.font->FindFace(face);
    const auto* b = loaded.font->FindFace(face);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->name, face);
    for (const char* text :
         {"Level 12", "Drag to match three!", "WAVE 1/5 \xE2\x80\xA6 \xC3\xA9"}) {
      EXPECT_FLOAT_EQ(loaded.font->MeasureLine(*b, text), baked.font->MeasureLine(*a, text));
    }
  }
  EXPECT_TRUE(loaded.textures.HasSprite(game::Sprites::STAR)) << "the pictures are registered too";
}

TEST(BakedFontTest, AMissingOrDamagedAtlasIsAnErrorNamingTheFile) {
  engine::testing_support::TempDirectory dir;
  const std::string missing = dir.File("none.atlas");
  engine::ArtLibrary art;
  engine::Status status = game::GameArt::LoadFont(art, missing);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(missing), std::string::npos) << status.message();

  const std::string damaged = dir.File("damaged.atlas");
  Write(damaged, {'S', 'W', 'F', 'A', 1, 0});
  status = game::GameArt::LoadFont(art, damaged);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(damaged), std::string::npos) << status.message();
  EXPECT_EQ(art.font, nullptr);
}

}  // namespace
