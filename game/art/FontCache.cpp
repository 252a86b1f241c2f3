/*
 * Keeps the baked glyph atlas on disk, so that a start with unchanged sources can load it instead
 * of baking. Build asks IsFresh which way to go, falls back to baking when the stored atlas cannot
 * be used, and then stores the new result through WriteAtomically.
 */
#include "game/art/FontCache.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "game/art/GameArt.h"

namespace game {
namespace {

namespace fs = std::filesystem;

bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Written aside and renamed into place, so a second process starting meanwhile never reads
  // half a file.
  const std::string partial = path + ".part";
  {
    // The inner block closes the stream before the rename; otherwise bytes could still sit in its
    // buffer, and Windows may refuse to move an open file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(partial, path, ec);
  if (ec) fs::remove(partial, ec);
  return !ec;
}

}  // namespace

bool FontCache::IsFresh(const std::string& cachePath, const std::string& fontFolder,
                        const std::vector<std::string>& madeBy) {
  std::error_code ec;
  const fs::file_time_type cached = fs::last_write_time(cachePath, ec);
  // No cache file yet, or an unreadable one, counts as stale.
  if (ec) return false;
  std::vector<std::string> sources = madeBy;
  sources.push_back(fontFolder);
  for (auto [face, file] : GameArt::FONT_FACES) sources.push_back(fontFolder + "/" + file);
  for (const std::string& source : sources) {
    if (source.empty()) continue;
    // An equal time also counts as stale, because file clocks can be too coarse to tell which came
    // first.
    const fs::file_time_type made = fs::last_write_time(source, ec);
    // A source that cannot be looked at (fonts not installed) cannot have changed either.
    if (!ec && made >= cached) return false;
  }
  return true;
}

engine::Status FontCache::Build(engine::ArtLibrary& art, const GoodsCatalog& goods,
                                const std::string& cachePath,
                                const std::vector<std::string>& madeBy,
                                const std::string& fontFolder) {
  engine::Status built = engine::Status::Ok();
  if (IsFresh(cachePath, fontFolder, madeBy)) {
    built = GameArt::BuildWithAtlas(art, goods, cachePath);
    if (built) return built;
    // Logged before the next assignment overwrites the message.
    engine::Log::Warning("art: " + built.message() + "; baking the glyphs again");
    built = GameArt::BakeFont(art, fontFolder);
  } else {
    built = GameArt::Build(art, goods, fontFolder);
  }
  // A failed build or one without a font leaves the existing cache file alone.
  if (!built || !art.font) return built;
  // The cache only saves time, so failing to write it does not change the status returned.
  if (!WriteAtomically(cachePath, art.font->Serialize())) {
    engine::Log::Debug("art: cannot keep the glyph atlas in " + cachePath);
  }
  return built;
}

}  // namespace game
