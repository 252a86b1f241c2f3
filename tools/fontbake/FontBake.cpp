// Bakes what the web build ships in place of font files and icon art: the glyph atlas of the
// game's two DejaVu faces, and the home-screen icons.
//   shelfwise_fontbake OUTPUT_DIR CONTENT_DIR [FONT_DIR]
// The atlas holds the characters the content's texts use (every language's), not all of
// Latin-1: the web downloads it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/art/GameArt.h"
#include "tools/fontbake/AppIcon.h"
#include "tools/fontbake/CompactPng.h"

namespace {

constexpr int ICON_SIZES[] = {192, 512};

bool WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: shelfwise_fontbake OUTPUT_DIR CONTENT_DIR [FONT_DIR]\n");
    return 2;
  }
  const std::filesystem::path output = argv[1];
  const std::filesystem::path content = argv[2];
  const std::string fonts = argc == 4 ? argv[3] : game::GameArt::DEFAULT_FONT_FOLDER;
  std::error_code ec;
  std::filesystem::create_directories(output, ec);

  std::string texts;
  for (std::filesystem::recursive_directory_iterator it(content, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (!it->is_regular_file() || (ext != ".json" && ext != ".csv")) continue;
    std::ifstream in(it->path(), std::ios::binary);
    texts.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (ec || texts.empty()) {
    std::fprintf(stderr, "shelfwise_fontbake: cannot read the content in %s\n", content.c_str());
    return 1;
  }

  engine::ArtLibrary art;
  engine::Status baked = game::GameArt::BakeFont(art, fonts, game::GameArt::CodepointsOf(texts));
  if (!baked) {
    std::fprintf(stderr, "shelfwise_fontbake: %s\n", baked.message().c_str());
    return 1;
  }
  const std::filesystem::path atlasPath = output / game::GameArt::FONT_ATLAS_FILE;
  if (!WriteBytes(atlasPath, art.font->Serialize())) {
    std::fprintf(stderr, "shelfwise_fontbake: cannot write %s\n", atlasPath.c_str());
    return 1;
  }
  for (int size : ICON_SIZES) {
    const std::string name = "icon-" + std::to_string(size) + ".png";
    engine::Status written =
        tools::WriteCompactPng((output / name).string(), tools::PaintAppIcon(size));
    if (!written) {
      std::fprintf(stderr, "shelfwise_fontbake: %s\n", written.message().c_str());
      return 1;
    }
  }
  return 0;
}
