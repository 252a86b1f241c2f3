#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"
#include "engine/render/ArtLibrary.h"
#include "game/data/GoodsDefinition.h"

namespace game {

// Everything the game looks and sounds like, made by code: goods and furniture meshes, the
// interface's shapes and icons, card pictures, effect flashes and particle looks, the font
// bake (a rounded display face for bold text: titles, numbers, buttons; DejaVu Sans for the
// small regular text, where it reads better), and the synthesised clips.
class GameArt {
 public:
  static constexpr const char* DEFAULT_FONT_FOLDER = "/usr/share/fonts/truetype";
  // Each face of the atlas and its file under the font folder.
  static constexpr std::pair<const char*, const char*> FONT_FACES[] = {
      {"regular", "dejavu/DejaVuSans.ttf"}, {"bold", "comfortaa/Comfortaa-Bold.ttf"}};
  // The baked atlas a build step writes (FontAtlas::Serialize), for front ends that ship the
  // bake instead of the font files.
  static constexpr const char* FONT_ATLAS_FILE = "font.atlas";

  // Registers the pictures, meshes and looks (pictures and meshes are painted on first use)
  // and the interface's native picture sizes. A missing font is an error: text needs it.
  static engine::Status Build(engine::ArtLibrary& art, const GoodsCatalog& goods,
                              const std::string& fontFolder = DEFAULT_FONT_FOLDER);
  // The same art with the font read from a baked atlas file instead of baked from the faces.
  static engine::Status BuildWithAtlas(engine::ArtLibrary& art, const GoodsCatalog& goods,
                                       const std::string& atlasPath);
  // `codepoints`: the characters to bake; none, every one the atlas may need (Latin-1 and more).
  static engine::Status BakeFont(engine::ArtLibrary& art, const std::string& fontFolder,
                                 std::vector<uint32_t> codepoints = {});
  // The characters a text drawn from `texts` (the content's files, as they are) can hold: the
  // printable ASCII and the typographic signs the interface uses, and every other character
  // that appears in them. The web build's atlas holds these only, to download less.
  static std::vector<uint32_t> CodepointsOf(const std::string& texts);
  static engine::Status LoadFont(engine::ArtLibrary& art, const std::string& atlasPath);

 private:
  static void RegisterPictures(engine::ArtLibrary& art, const GoodsCatalog& goods);
};

}  // namespace game
