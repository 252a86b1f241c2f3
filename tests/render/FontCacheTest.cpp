// The glyph bake kept in a file between runs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "game/art/FontCache.h"

namespace {

namespace fs = std::filesystem;

// Checks that a font bake survives in a cache file and is replaced when it is stale or unreadable.
// Each test gets its own scratch folder with a cache path and a small program file whose age the
// cache is compared with. Building with a font folder that does not exist is the main probe:
// success then means the glyphs came from the cache, and failure means it was refused.
class FontCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(game::GameArt::DEFAULT_FONT_FOLDER) / "dejavu/DejaVuSans.ttf")) {
      GTEST_SKIP() << "the DejaVu fonts are not installed";
    }
    folder = fs::temp_directory_path() /
             ("shelfwise-font-cache-" +
              std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    cache = (folder / "font.atlas.cache").string();
    program = (folder / "program").string();
    // The temporary stream closes at the semicolon, so no later flush can disturb the time set
    // below.
    std::ofstream(program) << "built";
    // The program was built well before the cache is written.
    fs::last_write_time(program, fs::file_time_type::clock::now() - std::chrono::hours(1));
  }
  // Also runs after a skip in SetUp, when the folder path is still empty and nothing is removed.
  void TearDown() override { fs::remove_all(folder); }

  engine::Status Build(engine::ArtLibrary& art, const std::string& fonts) {
    return game::FontCache::Build(art, {}, cache, {program}, fonts);
  }

  fs::path folder;
  std::string cache;
  std::string program;
  const std::string missingFonts = "/no/such/font/folder";
};

TEST_F(FontCacheTest, TheFirstStartBakesAndLaterOnesReadTheBake) {
  engine::ArtLibrary first;
  ASSERT_TRUE(Build(first, game::GameArt::DEFAULT_FONT_FOLDER).ok());
  ASSERT_TRUE(fs::exists(cache));
  EXPECT_FALSE(fs::exists(cache + ".part"));

  // With the fonts gone only the cache can supply the glyphs.
  engine::ArtLibrary second;
  ASSERT_TRUE(Build(second, missingFonts).ok());
  ASSERT_NE(second.font, nullptr);
  EXPECT_EQ(second.font->Picture().pixels, first.font->Picture().pixels);
  const engine::FontAtlas::Face* face = second.font->FindFace("bold");
  ASSERT_NE(face, nullptr);
  // Equal pixels say nothing of the glyph metrics, so a measured width is compared too.
  EXPECT_FLOAT_EQ(second.font->MeasureLine(*face, "Level 195"),
                  first.font->MeasureLine(*first.font->FindFace("bold"), "Level 195"));
}

TEST_F(FontCacheTest, ANewerProgramOrABrokenFileMeansBakingAgain) {
  engine::ArtLibrary art;
  ASSERT_TRUE(Build(art, game::GameArt::DEFAULT_FONT_FOLDER).ok());

  // As if the program had been rebuilt since the bake.
  fs::last_write_time(cache, fs::last_write_time(program) - std::chrono::seconds(1));
  EXPECT_FALSE(game::FontCache::IsFresh(cache, missingFonts, {program}));
  engine::ArtLibrary rebuilt;
  EXPECT_FALSE(Build(rebuilt, missingFonts).ok()) << "a stale cache must not be read";
  ASSERT_TRUE(Build(rebuilt, game::GameArt::DEFAULT_FONT_FOLDER).ok());
  // Baking again rewrote the cache, which is now about an hour newer than the program.
  EXPECT_TRUE(game::FontCache::IsFresh(cache, missingFonts, {program}));

  // This write also renews the file's time, so its age cannot give the damage away; only reading
  // it can.
  std::ofstream(cache, std::ios::trunc) << "not an atlas";
  engine::ArtLibrary repaired;
  ASSERT_TRUE(Build(repaired, game::GameArt::DEFAULT_FONT_FOLDER).ok());
  ASSERT_NE(repaired.font, nullptr);
  engine::ArtLibrary again;
  EXPECT_TRUE(Build(again, missingFonts).ok()) << "the broken file was replaced by a good bake";
}

}  // namespace
