/*
 * Turns the game's sprite recipes into the engine's, giving the texture library and the interface
 * the same name and native size.
 */
#include "game/art/SpriteRecipes.h"

#include "engine/ui/SpriteSizes.h"

namespace game {

void RegisterSpriteRecipes(engine::ArtLibrary& art, const std::vector<SpriteRecipe>& recipes) {
  for (const SpriteRecipe& r : recipes) {
    engine::TextureLibrary::SpriteRecipe recipe;
    recipe.pixels = r.pixels;
    recipe.nativeSize = r.nativeSize;
    recipe.border = r.border;
    auto paint = r.paint;
    // Captures a copy of the paint function, since painting happens later, when the caller's list
    // may be gone. An empty function gives an unpainted picture.
    recipe.paint = [paint](int w, int h) {
      engine::Painter painter(w, h);
      if (paint) paint(painter);
      return painter.ToImage();
    };
    art.textures.AddSprite(r.name, std::move(recipe));
    engine::SpriteSizes::Register(r.name, r.nativeSize);
  }
}

namespace Ink {

// The grown shape goes down first; the real one then covers all but a rim of `width`.
void Outlined(engine::Painter& p, const engine::Shape& shape, const engine::Paint& paint,
              float width) {
  p.Fill(shape.Offset(width), OUTLINE);
  p.Fill(shape, paint);
}

// The intersection keeps the ellipse from spilling past the shape.
void Shine(engine::Painter& p, const engine::Shape& shape, glm::vec2 center, glm::vec2 radii,
           float alpha) {
  p.Fill(shape.Intersect(engine::Shape::Ellipse(center, radii)), glm::vec4(1, 1, 1, alpha));
}

engine::Paint Vertical(float y0, glm::vec4 bottom, float y1, glm::vec4 top) {
  return engine::LinearGradient({0, y0}, bottom, {0, y1}, top);
}

}  // namespace Ink

}  // namespace game
