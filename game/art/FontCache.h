#pragma once

#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/ArtLibrary.h"
#include "game/art/GameArt.h"
#include "game/data/GoodsDefinition.h"

namespace game {

// The glyph atlas baked once and kept in a file, so later starts read it (a few milliseconds)
// instead of baking it from the faces again (tens of milliseconds). The file serves only while
// it is newer than everything it was made from: the font folder and the files in `madeBy`
// (the program, whose code decides how the bake is done).
class FontCache {
 public:
  // GameArt::Build with the font from `cachePath` when that is fresh and readable; otherwise
  // baked from `fontFolder` and written to `cachePath` for next time. Failing to write the
  // cache is no error; failing to bake is, as it is for GameArt::Build.
  static engine::Status Build(engine::ArtLibrary& art, const GoodsCatalog& goods,
                              const std::string& cachePath,
                              const std::vector<std::string>& madeBy = {},
                              const std::string& fontFolder = GameArt::DEFAULT_FONT_FOLDER);
  static bool IsFresh(const std::string& cachePath, const std::string& fontFolder,
                      const std::vector<std::string>& madeBy);
};

}  // namespace game
