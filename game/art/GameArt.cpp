/*
 * Fills an art library with the game's pictures and meshes, then gives it a font, either baked
 * from the face files or read from an already baked atlas. Both ways register the same art first,
 * so a failing status tells of the font while the pictures are already in the library. The font is
 * set as the last step of either path, so an error leaves whatever font was there before.
 */
#include "game/art/GameArt.h"

#include <set>

#include "game/art/CardArt.h"
#include "game/art/EffectArt.h"
#include "game/art/FurnitureArt.h"
#include "game/art/GoodsArt.h"
#include "game/art/HomeArt.h"
#include "game/art/IconArt.h"
#include "game/art/UiArt.h"

namespace game {

engine::Status GameArt::BakeFont(engine::ArtLibrary& art, const std::string& fontFolder,
                                 std::vector<uint32_t> codepoints) {
  std::vector<engine::FontAtlas::FaceSource> faces;
  for (auto [face, file] : FONT_FACES) {
    auto bytes = engine::FontAtlas::ReadFile(fontFolder + "/" + file);
    // One unreadable face ends the bake; there is no fallback to the other.
    if (!bytes) return engine::Error{bytes.message()};
    faces.push_back({face, std::move(*bytes)});
  }
  auto atlas = engine::FontAtlas::Bake(faces, engine::FontAtlas::DEFAULT_EM_PIXELS,
                                       engine::FontAtlas::DEFAULT_SPREAD, std::move(codepoints));
  if (!atlas) return engine::Error{atlas.message()};
  art.font = std::make_unique<engine::FontAtlas>(std::move(*atlas));
  return engine::Status::Ok();
}

// Drops 0x7F to 0xFF from the default set, then adds the characters from 0xA0 up that the texts
// hold: é (0xE9) is wanted when a text uses it and left out otherwise. Line breaks in the texts
// fail the same test. The set removes duplicates and gives the codepoints in rising order.
std::vector<uint32_t> GameArt::CodepointsOf(const std::string& texts) {
  std::set<uint32_t> wanted;
  for (uint32_t c : engine::FontAtlas::DefaultCodepoints()) {
    if (c < 0x7F || c > 0xFF) wanted.insert(c);
  }
  for (uint32_t c : engine::FontAtlas::DecodeUtf8(texts)) {
    if (c >= 0xA0) wanted.insert(c);
  }
  return {wanted.begin(), wanted.end()};
}

engine::Status GameArt::LoadFont(engine::ArtLibrary& art, const std::string& atlasPath) {
  auto bytes = engine::FontAtlas::ReadFile(atlasPath);
  if (!bytes) return engine::Error{"cannot read the glyph atlas " + atlasPath};
  auto atlas = engine::FontAtlas::Deserialize(*bytes);
  if (!atlas) return engine::Error{atlasPath + ": " + atlas.message()};
  art.font = std::make_unique<engine::FontAtlas>(std::move(*atlas));
  return engine::Status::Ok();
}

void GameArt::RegisterPictures(engine::ArtLibrary& art, const GoodsCatalog& goods) {
  GoodsArt::Register(art, goods);
  FurnitureArt::Register(art);
  RegisterSpriteRecipes(art, UiArt::Shapes());
  RegisterSpriteRecipes(art, UiArt::Effects());
  RegisterSpriteRecipes(art, IconArt::Icons());
  RegisterSpriteRecipes(art, CardArt::Cards());
  RegisterSpriteRecipes(art, CardArt::Stamps());
  RegisterSpriteRecipes(art, HomeArt::Pictures());
  EffectArt::Register(art.particles);
}

engine::Status GameArt::Build(engine::ArtLibrary& art, const GoodsCatalog& goods,
                              const std::string& fontFolder) {
  RegisterPictures(art, goods);
  return BakeFont(art, fontFolder);
}

engine::Status GameArt::BuildWithAtlas(engine::ArtLibrary& art, const GoodsCatalog& goods,
                                       const std::string& atlasPath) {
  RegisterPictures(art, goods);
  return LoadFont(art, atlasPath);
}

}  // namespace game
