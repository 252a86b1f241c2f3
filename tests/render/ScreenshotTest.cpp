// The program's own --screenshot command, run as a player or a reader of the README runs it:
// the PNG it writes must decode and show the board with its goods.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/data/ContentRecords.h"
#include "tests/render/Chroma.h"

namespace {

struct Png {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  glm::vec3 At(int x, int y) const {
    const unsigned char* p = pixels.get() + 3 * (static_cast<size_t>(y) * width + x);
    return glm::vec3(p[0], p[1], p[2]) / 255.0f;
  }
};

using rendertest::ChromaDistance;

class ScreenshotTest : public ::testing::TestWithParam<std::pair<int, size_t>> {
 protected:
  Png Shoot(int level) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) /
                              ("shelfwise-shot-" + std::to_string(level) + ".png"))
                                 .string();
    std::filesystem::remove(path);
    const std::string command = std::string(SHELFWISE_PROGRAM) + " --content " +
                                SHELFWISE_CONTENT_DIR + " --screenshot " + path + " --test-level " +
                                std::to_string(level) + " --frames 90" + " > /dev/null";
    // No display: the command must draw off-screen, as on a build machine.
    EXPECT_EQ(std::system(("env -u DISPLAY -u WAYLAND_DISPLAY " + command).c_str()), 0) << command;
    Png png;
    int channels = 0;
    png.pixels.reset(stbi_load(path.c_str(), &png.width, &png.height, &channels, 3));
    return png;
  }

  // The product ids the level deals, as the board dump reports them.
  static std::vector<int> DealtProducts(int level) {
    const std::string command = std::string(SHELFWISE_PROGRAM) + " --content " +
                                SHELFWISE_CONTENT_DIR + " --dump-board --test-level " +
                                std::to_string(level) + " 2> /dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
      pclose(pipe);
    }
    const nlohmann::json dump = nlohmann::json::parse(out, nullptr, false);
    if (dump.is_discarded() || !dump.contains("productIDList")) return {};
    return dump["productIDList"].get<std::vector<int>>();
  }
};

TEST_P(ScreenshotTest, ThePictureShowsTheBoardWithItsGoods) {
  const auto [level, kinds] = GetParam();
  const Png png = Shoot(level);
  ASSERT_TRUE(png.pixels) << stbi_failure_reason();
  EXPECT_EQ(png.width, 720);
  EXPECT_EQ(png.height, 1280);

  std::set<uint32_t> colours;
  for (int y = 0; y < png.height; y += 4) {
    for (int x = 0; x < png.width; x += 4) {
      const glm::vec3 c = png.At(x, y) * 255.0f;
      colours.insert((static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) |
                     static_cast<uint32_t>(c.b));
    }
  }
  EXPECT_GT(colours.size(), 500u) << "a blank or flat picture";

  // The board lies between the top bar and the booster bar: every product the level deals
  // must show its own colour there.
  engine::Resources resources(SHELFWISE_CONTENT_DIR);
  auto catalog = game::LoadGoodsCatalog(resources);
  ASSERT_TRUE(catalog.ok()) << catalog.message();
  const std::vector<int> products = DealtProducts(level);
  ASSERT_GE(products.size(), kinds);
  for (int id : products) {
    const game::GoodsDefinition* g = catalog->Find(id);
    ASSERT_NE(g, nullptr) << id;
    bool found = false;
    for (int y = 260; y < 1040 && !found; y += 2) {
      for (int x = 0; x < png.width && !found; x += 2) {
        found = ChromaDistance(png.At(x, y), g->color) < 0.02f &&
                glm::length(png.At(x, y) - g->color) < 0.35f;
      }
    }
    EXPECT_TRUE(found) << "product " << id << " (" << g->name << ") does not show on the board";
  }
}

// Level 1, the tutorial's two products; level 15, the first with a single shelf.
INSTANTIATE_TEST_SUITE_P(Levels, ScreenshotTest,
                         ::testing::Values(std::pair<int, size_t>{1, 2},
                                           std::pair<int, size_t>{15, 5}));

}  // namespace
