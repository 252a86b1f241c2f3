/*
 * Checks the font atlas in the ways the game obtains it: baked from the font files, written to
 * disk and read back, and baked for a limited set of characters. The direct bake serves as the
 * reference, and the loaded atlas is compared with it by pixels and line widths. Files the tests
 * write live in a temporary directory, while the texts come from the real content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/ArtLibrary.h"
#include "game/art/GameArt.h"
#include "game/data/GoodsDefinition.h"
#include "game/data/Sprites.h"
#include "game/data/TextTable.h"
#include "tests/engine/platform/TempDirectory.h"

namespace {

// The stream is a temporary, so it is flushed and closed at the end of the statement, before the
// caller lets a loader open the path.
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
  // An empty goods catalog is enough, since the checks look at the font and an interface picture
  // and at no product.
  engine::Status built = game::GameArt::BuildWithAtlas(loaded, game::GoodsCatalog{}, file);
  ASSERT_TRUE(built.ok()) << built.message();
  ASSERT_NE(loaded.font, nullptr);
  EXPECT_EQ(loaded.font->Picture().pixels, baked.font->Picture().pixels);
  for (const char* face : {"regular", "bold"}) {
    SCOPED_TRACE(face);
    // The two libraries own separate atlases, so the face is looked up in both and each line is
    // measured with the face of its own atlas.
    const auto* a = baked.font->FindFace(face);
    const auto* b = loaded.font->FindFace(face);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->name, face);
    // The last text leaves ASCII: its escapes are the UTF-8 bytes of an ellipsis (U+2026) and of
    // an e with an acute accent (U+00E9).
    for (const char* text :
         {"Level 12", "Drag to match three!", "WAVE 1/5 \xE2\x80\xA6 \xC3\xA9"}) {
      EXPECT_FLOAT_EQ(loaded.font->MeasureLine(*b, text), baked.font->MeasureLine(*a, text));
    }
  }
  EXPECT_TRUE(loaded.textures.HasSprite(game::Sprites::STAR)) << "the pictures are registered too";
}

// The web's atlas holds only the characters the content uses: every language's every text must
// still find each of its characters in both faces.
TEST(BakedFontTest, TheWebAtlasHoldsEveryCharacterOfEveryLanguage) {
  // Gathers the raw bytes of the files, keys and punctuation included, so the set may hold more
  // characters than the shown texts need.
  std::string texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SHELFWISE_CONTENT_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".json" && ext != ".csv")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    texts.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::vector<uint32_t> wanted = game::GameArt::CodepointsOf(texts);
  EXPECT_LT(wanted.size(), engine::FontAtlas::DefaultCodepoints().size())
      << "the web's atlas leaves out the characters no text uses";
  engine::ArtLibrary art;
  ASSERT_TRUE(game::GameArt::BakeFont(art, game::GameArt::DEFAULT_FONT_FOLDER, wanted).ok());

  // The texts are now read through the game's own loaders, which makes this side of the comparison
  // independent of the raw scan above.
  engine::Resources resources(SHELFWISE_CONTENT_DIR);
  auto content = game::LoadLanguageContent(resources);
  ASSERT_TRUE(content) << content.message();
  for (const auto& language : content->languages) {
    auto table = game::LoadTextTable(resources, *content, language.code);
    ASSERT_TRUE(table) << table.message();
    std::vector<std::string> shown = content->texts;
    for (const auto& [english, translated] : table->entries) shown.push_back(translated);
    // The language's name is checked with its texts, since it may use characters that none of them
    // has.
    shown.push_back(language.name);
    for (const std::string& text : shown) {
      for (uint32_t c : engine::FontAtlas::DecodeUtf8(text)) {
        for (const char* face : {"regular", "bold"}) {
          EXPECT_NE(art.font->FindFace(face)->Find(c), nullptr)
              << language.code << ": U+" << std::hex << c << " of \"" << text << "\" in " << face;
        }
      }
    }
  }
}

TEST(BakedFontTest, AMissingOrDamagedAtlasIsAnErrorNamingTheFile) {
  engine::testing_support::TempDirectory dir;
  const std::string missing = dir.File("none.atlas");
  engine::ArtLibrary art;
  engine::Status status = game::GameArt::LoadFont(art, missing);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(missing), std::string::npos) << status.message();

  const std::string damaged = dir.File("damaged.atlas");
  // Six bytes open as a file but are too few for an atlas, so this failure comes from the content
  // and not from the path.
  Write(damaged, {'S', 'W', 'F', 'A', 1, 0});
  status = game::GameArt::LoadFont(art, damaged);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.message().find(damaged), std::string::npos) << status.message();
  // Both failed loads used this library, so the check covers them together: neither left a font
  // behind.
  EXPECT_EQ(art.font, nullptr);
}

}  // namespace
