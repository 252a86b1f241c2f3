/*
 * Turns the scene's enabled graphics into textured quads and triangles in one batch and draws them
 * over the screen. Prepare runs first: it lists the graphics in drawing order and finds the
 * topmost one that hides the whole screen. Draw then walks the list from that cover upwards,
 * skipping what lies beneath, and PaintCovered uses the same list to get the hidden pictures ready
 * within a pixel budget. Both work from the list and index the last Prepare left, so they must not
 * run on a scene changed since.
 */
#include "engine/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

// Clamping comes first because a value outside 0 to 1 would not fit a byte. Adding 0.5 makes the
// truncating conversion round to nearest: 0.5 becomes 127.5, then 128.
glm::u8vec4 ToBytes(const glm::vec4& c) {
  return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Depth is forced to 0, so a tilted transform cannot push a corner outside the projection's -1 to
// 1 range; stacking comes from drawing order alone.
QuadBatch::Vertex MakeVertex(const glm::mat4& m, glm::vec2 p, glm::vec2 uv, glm::u8vec4 color) {
  glm::vec4 s = m * glm::vec4(p, 0.0f, 1.0f);
  return {glm::vec3(s.x, s.y, 0.0f), uv, color};
}

// The pressed look of the nearest enclosing pressed button: a tint and a scale about its pivot.
glm::mat4 PressedLook(const UiDrawOrder& order, const UiDrawOrder::Entry& entry, glm::vec4& tint) {
  // The tint is multiplied in place, so the caller must start it at white. With no pressed button
  // it stays untouched and the matrix is the identity.
  const Button* button = order.PressedButton(entry);
  if (!button) return glm::mat4(1.0f);
  tint *= button->pressedTint;
  const glm::vec3 pivot = button->GetTransform().Position();
  // Read from the right: move the pivot to the origin, scale, move back. With the pivot at x = 100
  // and a scale of 0.9, a point at 140 lands on 136 and the pivot stays put.
  return glm::translate(glm::mat4(1.0f), pivot) *
         glm::scale(glm::mat4(1.0f), glm::vec3(button->pressedScale, button->pressedScale, 1.0f)) *
         glm::translate(glm::mat4(1.0f), -pivot);
}

// The straight-alpha colour that, drawn flat, matches `color` times the premultiplied `texel`.
glm::vec4 FlatColor(const glm::vec4& color, glm::u8vec4 texel) {
  const glm::vec4 t = glm::vec4(texel) / 255.0f;
  // A fully clear texel has no colour to recover, and the division below would be by zero.
  if (t.a <= 0.0f) return glm::vec4(0.0f);
  return {glm::vec3(color) * glm::vec3(t) / t.a, color.a * t.a};
}

}  // namespace

// Works in the rect's local space, and MakeVertex takes each corner to the screen through m. An
// image without a rect, or with an empty one, adds nothing, so the divisions by width, height and
// size further down have non-zero divisors.
void UiRenderer::AddImage(const Image& image, const glm::mat4& m, const glm::vec4& color) {
  if (!image.GetRectTransform()) return;
  UiRect r = image.DrawnRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  TextureLibrary& textures = resources_.Art().textures;
  SpriteFrame none;
  // With no sprite the native size is the rect's own, so preserving the aspect leaves the rect as
  // it is.
  none.nativeSize = {r.width, r.height};
  const SpriteFrame& frame = image.sprite.empty() ? none : textures.Sprite(image.sprite);
  const GLuint texture =
      image.sprite.empty() ? QuadBatch::PLAIN : resources_.GetTexture(frame.texture);
  const glm::u8vec4 c = ToBytes(color);
  // A flat centre is drawn in its texel's colour: no fetch, and no filtering, for most of the
  // area of a stretched panel.
  const glm::u8vec4 flat =
      frame.plainCenter ? ToBytes(FlatColor(color, frame.centerTexel)) : glm::u8vec4(0);
  const glm::vec2 uv0 = frame.uvMin, uv1 = frame.uvMax;

  // Shrinks the longer side and centres the result. A square picture in a 200 by 100 rect has
  // aspect 1, below the rect's 2, so the width becomes 100 and x moves right by 50. Sliced images
  // are left out because they are meant to stretch.
  if (image.preserveAspect && image.type != Image::Type::SLICED && frame.nativeSize.x > 0 &&
      frame.nativeSize.y > 0) {
    const float aspect = frame.nativeSize.x / frame.nativeSize.y;
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  auto quad = [&](glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1, bool centre) {
    // Slices whose border is zero or has used up the whole rect come here with no area and are
    // dropped.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const bool plain = centre && frame.plainCenter;
    const glm::u8vec4 k = plain ? flat : c;
    QuadBatch::Vertex v[4] = {
        MakeVertex(m, p0, t0, k), MakeVertex(m, {p1.x, p0.y}, {t1.x, t0.y}, k),
        MakeVertex(m, p1, t1, k), MakeVertex(m, {p0.x, p1.y}, {t0.x, t1.y}, k)};
    batch_.AddQuad(plain ? QuadBatch::PLAIN : texture, v);
  };
  const glm::vec2 p0 = r.Min(), p1 = r.Max();

  auto sliced = [&](glm::vec2 q0, glm::vec2 q1) {
    // Two 30-wide side borders in a 40-wide rect scale by 40/60 to 20 each, leaving a centre of no
    // width. The small floor on the divisor covers a sprite with no border on that axis.
    glm::vec4 b = frame.border;  // left, bottom, right, top
    // Borders shrink together when the rect is smaller than they are.
    const float sx = std::min(1.0f, (q1.x - q0.x) / std::max(b.x + b.z, 1e-4f));
    const float sy = std::min(1.0f, (q1.y - q0.y) / std::max(b.y + b.w, 1e-4f));
    b *= glm::vec4(sx, sy, sx, sy);
    const glm::vec2 span = uv1 - uv0;
    const float xs[4] = {q0.x, q0.x + b.x, q1.x - b.z, q1.x};
    const float ys[4] = {q0.y, q0.y + b.y, q1.y - b.w, q1.y};
    // Texture cuts use the full border even when the drawn border has shrunk, so a corner is
    // scaled down rather than cropped.
    const float us[4] = {uv0.x, uv0.x + frame.borderUv.x * span.x,
                         uv1.x - frame.borderUv.z * span.x, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + frame.borderUv.y * span.y,
                         uv1.y - frame.borderUv.w * span.y, uv1.y};
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) {
        quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
             i == 1 && j == 1);
      }
    }
  };
  const bool hasBorder = frame.border != glm::vec4(0.0f);
  // A sliced image whose sprite has no border falls through and is drawn as one stretched quad.
  if (image.type == Image::Type::SLICED && hasBorder) {
    sliced(p0, p1);
    return;
  }
  // Without borders the "centre" is the whole picture.
  if (image.type != Image::Type::FILLED) {
    quad(p0, p1, uv0, uv1, !hasBorder);
    return;
  }
  const float f = image.FillAmount();
  if (f <= 0.0f) return;
  const bool horizontal = image.fillMethod == Image::FillMethod::HORIZONTAL;
  if (horizontal || image.fillMethod == Image::FillMethod::VERTICAL) {
    const bool fromEnd = image.fillOrigin == 1;
    glm::vec2 q0 = p0, q1 = p1;
    glm::vec2 t0 = uv0, t1 = uv1;
    const int axis = horizontal ? 0 : 1;
    // Position and texture are cut by the same fraction, so the picture is revealed rather than
    // squeezed. At a fill of 0.25 a 200-wide bar shows 50 units and a quarter of its texture span.
    const float length = (p1[axis] - p0[axis]) * f, du = (uv1[axis] - uv0[axis]) * f;
    if (fromEnd) {
      q0[axis] = p1[axis] - length;
      t0[axis] = uv1[axis] - du;
    } else {
      q1[axis] = p0[axis] + length;
      t1[axis] = uv0[axis] + du;
    }
    // A bar with rounded ends keeps them while it fills, instead of being cut off.
    if (hasBorder) {
      sliced(q0, q1);
    } else {
      quad(q0, q1, t0, t1, true);
    }
    return;
  }
  // Radial: a fan from the centre, exact along the rect's edges (corner angles are included).
  const glm::vec2 centre = r.Center();
  const glm::vec2 half = r.Size() * 0.5f;
  // Start angles for origins 0 to 3 are bottom, right, top and left, with y pointing up; a value
  // out of range is clamped to the nearest.
  const float origins[4] = {-PI * 0.5f, 0.0f, PI * 0.5f, PI};
  const float start = origins[std::clamp(image.fillOrigin, 0, 3)];
  const float dir = image.fillClockwise ? -1.0f : 1.0f;
  const float sweep = 2.0f * PI * f;
  // The fan's angles are measured from the start in the fill's direction. Each corner inside the
  // sweep needs its own step, or a triangle would cut straight across it.
  std::vector<float> steps = {0.0f};
  const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                 std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
  for (float a : cornerAngles) {
    // Adding two full turns keeps the value positive, since fmod keeps the sign of its input.
    // Clockwise from the top of a square, the corner at 45 degrees gives 45; a quarter fill sweeps
    // 90, so the steps are 0, 45 and 90 and two triangles are drawn.
    float rel = std::fmod((a - start) * dir + 4.0f * PI, 2.0f * PI);
    if (rel > 0.0f && rel < sweep) steps.push_back(rel);
  }
  steps.push_back(sweep);
  std::sort(steps.begin(), steps.end());
  auto boundary = [&](float rel) {
    const float a = start + dir * rel;
    const glm::vec2 d(std::cos(a), std::sin(a));
    // The ray leaves through whichever edge it meets first, hence the smaller distance. A ray
    // nearly parallel to an edge gets a huge distance so that the other axis decides.
    const float t = std::min(std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f,
                             std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f);
    return centre + d * t;
  };
  auto uvAt = [&](glm::vec2 p) { return uv0 + (uv1 - uv0) * ((p - p0) / r.Size()); };
  const bool plain = !hasBorder && frame.plainCenter;
  const glm::u8vec4 k = plain ? flat : c;
  const QuadBatch::Vertex middle = MakeVertex(m, centre, uvAt(centre), k);
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    glm::vec2 a = boundary(steps[i]), b = boundary(steps[i + 1]);
    batch_.AddTriangle(plain ? QuadBatch::PLAIN : texture, middle, MakeVertex(m, a, uvAt(a), k),
                       MakeVertex(m, b, uvAt(b), k));
  }
}

void UiRenderer::AddText(const Text& text, const glm::mat4& m, const glm::vec4& color,
                         RenderStats& stats) {
  const FontAtlas* font = resources_.Art().font.get();
  const RectTransform* rt = text.GetRectTransform();
  if (!font || !rt || text.Shown().empty() || text.fontSize <= 0.0f) return;
  const FontAtlas::Face* face = font->FindFace(text.bold ? "bold" : "regular");
  if (!face) return;
  const TextLayout layout = TextLayout::Of(*face, text, rt->Rect(), text.GetServices().textScale);
  const std::vector<TextLayout::Line>& lines = layout.lines;
  const float size = layout.size;

  const glm::vec2 atlasSize(font->Picture().width, font->Picture().height);
  const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  // Light bold text gets a soft dark edge and drop shadow so it reads on any colour.
  const bool raised = text.bold && luminance > 0.6f;
  const glm::u8vec4 main = ToBytes(color);
  // The outline is 0.07 em; in distance units that is its share of the spread, halved.
  const float outlineUnits = std::min(0.45f, 0.07f / font->SpreadEm() * 0.5f);
  const glm::u8vec4 outlineColor = ToBytes({0.16f, 0.1f, 0.06f, 0.45f * color.a});
  auto emit = [&](glm::vec2 offset, glm::u8vec4 fill, glm::u8vec4 params, glm::u8vec4 outline) {
    // A glyph's box carries the whole distance spread round it; only the part its outline, its
    // softening and a pixel or so of filtering reach is drawn. One distance unit spans twice
    // the spread.
    const float spread = font->SpreadEm();
    // Measured in em, like the glyph boxes: the last two params are byte fractions of a unit that
    // spans twice the spread, and 1.5 / size is one and a half units of the laid-out text.
    const float reach =
        (static_cast<float>(params.z) + static_cast<float>(params.w)) / 255.0f * 2.0f * spread +
        1.5f / size;
    const float trim = std::max(0.0f, spread - reach);
    for (const TextLayout::Line& line : lines) {
      float x = line.x;
      const float baseline = line.baseline;
      for (size_t i = 0; i < line.codepoints.size(); ++i) {
        const uint32_t cp = line.codepoints[i];
        const FontAtlas::Glyph* g = face->Find(cp);
        // A missing character is shown as a question mark; if the face lacks that too, it is
        // skipped and takes no width.
        if (!g) g = face->Find('?');
        if (!g) continue;
        if (i > 0) x += face->Kerning(line.codepoints[i - 1], cp) * size;
        // A glyph without a picture, such as a space, draws nothing but still advances x below.
        if (g->w > 0) {
          const glm::vec2 em(g->width, g->height);
          // Limited to half the box, so a thin glyph shrinks to nothing at worst and never turns
          // inside out.
          const glm::vec2 cut = glm::min(glm::vec2(trim), em * 0.5f);
          const glm::vec2 texelsPerEm = glm::vec2(g->w, g->h) / glm::max(em, glm::vec2(1e-6f));
          glm::vec2 q0 =
              glm::vec2(x + g->left * size, baseline + g->bottom * size) + offset + cut * size;
          glm::vec2 q1 = q0 + (em - 2.0f * cut) * size;
          // The texture box is trimmed by the same cut, converted to texels, so the glyph keeps
          // its size and place and only its empty margin goes.
          glm::vec2 t0 = (glm::vec2(g->x, g->y) + cut * texelsPerEm) / atlasSize;
          glm::vec2 t1 = (glm::vec2(g->x + g->w, g->y + g->h) - cut * texelsPerEm) / atlasSize;
          QuadBatch::Vertex v[4] = {
              MakeVertex(m, q0, t0, fill), MakeVertex(m, {q1.x, q0.y}, {t1.x, t0.y}, fill),
              MakeVertex(m, q1, t1, fill), MakeVertex(m, {q0.x, q1.y}, {t0.x, t1.y}, fill)};
          for (auto& vertex : v) {
            vertex.params = params;
            vertex.outline = outline;
          }
          batch_.AddQuad(0, v);
          // Raised text is emitted twice, so each of its visible glyphs counts twice.
          ++stats.glyphs;
        }
        x += g->advance * size;
      }
    }
  };
  if (raised) {
    // The shadow must go in before the face, because later quads cover earlier ones. Its offset is
    // negative since y points up.
    emit({0.0f, -0.07f * size}, ToBytes({0.12f, 0.07f, 0.04f, 0.35f * color.a}),
         glm::u8vec4(255, 0, 0, 20), glm::u8vec4(0));
    emit({0.0f, 0.0f}, main, glm::u8vec4(255, 0, static_cast<uint8_t>(outlineUnits * 255.0f), 0),
         outlineColor);
  } else {
    emit({0.0f, 0.0f}, main, glm::u8vec4(255, 0, 0, 0), glm::u8vec4(0));
  }
}

// Answers true only for an image that passes every test here; a false merely means that the
// graphics beneath are drawn as well. A sprite qualifies when it has no border and its plain
// centre, then the whole picture, is fully opaque.
bool UiRenderer::HidesScreen(const UiDrawOrder::Entry& entry, int width, int height) const {
  const Graphic& graphic = *entry.graphic;
  const Image* image = entry.image;
  if (!image || image->FillAmount() < 1.0f || image->preserveAspect) return false;
  if (graphic.color.a < 1.0f || graphic.color.a * order_.GroupAlpha(entry) < 1.0f) return false;
  if (!image->sprite.empty()) {
    const SpriteFrame& frame = resources_.Art().textures.Sprite(image->sprite);
    if (!frame.plainCenter || frame.centerTexel.a != 255 || frame.border != glm::vec4(0.0f)) {
      return false;
    }
  }
  glm::vec4 tint(1.0f);
  const glm::mat4 press = PressedLook(order_, entry, tint);
  if (press != glm::mat4(1.0f)) return false;
  const RectTransform* rt = image->GetRectTransform();
  if (!rt) return false;
  const glm::mat4 m = graphic.GetTransform().LocalToWorld();
  // Only an unrotated picture is checked; a turned one is simply drawn over what it hides.
  if (m[0][1] != 0.0f || m[1][0] != 0.0f) return false;
  const UiRect r = rt->Rect();
  const glm::vec4 a = m * glm::vec4(r.x, r.y, 0.0f, 1.0f);
  const glm::vec4 b = m * glm::vec4(r.x + r.width, r.y + r.height, 0.0f, 1.0f);
  // Taking the smaller and larger of the two corners also handles a mirrored transform, where the
  // rect's minimum lands on the right or at the top.
  return std::min(a.x, b.x) <= 0.0f && std::min(a.y, b.y) <= 0.0f &&
         std::max(a.x, b.x) >= static_cast<float>(width) &&
         std::max(a.y, b.y) >= static_cast<float>(height);
}

// Returns true when a graphic hides the whole screen. The list holds pointers to order_'s entries,
// so it is rebuilt after each Update and emptied even when the size is invalid.
bool UiRenderer::Prepare(const Scene& scene, int width, int height) {
  graphics_.clear();
  first_ = 0;
  if (width <= 0 || height <= 0) return false;
  order_.Update(scene);
  for (const UiDrawOrder::Entry& entry : order_.Entries()) {
    if (entry.graphic->enabled) graphics_.push_back(&entry);
  }
  // Searching from the top finds the last cover, which hides the most: with covers at 3 and 7,
  // drawing starts at 7.
  for (size_t i = graphics_.size(); i-- > 0;) {
    if (HidesScreen(*graphics_[i], width, height)) {
      first_ = i;
      return true;
    }
  }
  return false;
}

void UiRenderer::PaintCovered(int pixels) {
  // A bounded look a frame, nearest the cover first (what it lifts off), and none once a whole
  // round found nothing to paint, until the covered graphics change: a screen covered for long
  // (the board under home) then costs nothing.
  const PaintedRound round{order_.Rebuilds(), first_, graphics_.size()};
  if (!(round == paintedRound_)) {
    paintedRound_ = round;
    unpaintedLooks_ = 0;
  }
  constexpr size_t LOOKS_PER_FRAME = 64;
  TextureLibrary& textures = resources_.Art().textures;
  std::vector<std::string_view> pages;
  // The budget is tested before each look, so the last sprite may overrun it: with 1000 pixels
  // left, a 40 by 40 sprite is still taken and ends the loop.
  for (size_t n = 0; n < std::min(first_, LOOKS_PER_FRAME) && pixels > 0; ++n) {
    if (unpaintedLooks_ >= first_) break;
    if (paintNext_ >= first_) paintNext_ = 0;
    // paintNext_ survives between calls, so each call resumes where the last stopped. With first_
    // at 5 the looks go 4, 3, 2, 1, 0 and then wrap round to 4.
    const Image* image = graphics_[first_ - 1 - paintNext_++]->image;
    ++unpaintedLooks_;
    if (!image || image->sprite.empty() || textures.IsPainted(image->sprite)) continue;
    const auto recipe = textures.SpriteRecipes().find(image->sprite);
    if (recipe == textures.SpriteRecipes().end()) continue;
    // Finding work restarts the count, so the looks stop only after a full round without any.
    unpaintedLooks_ = 0;
    pixels -= recipe->second.pixels.x * recipe->second.pixels.y;
    const std::string_view page = textures.Sprite(image->sprite).texture;
    if (std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
  }
  // Done after the loop so that a page shared by several new sprites is requested once.
  for (const std::string_view page : pages) resources_.GetTexture(page);
}

void UiRenderer::Draw(const Scene&, int width, int height, RenderStats& stats) {
  if (width <= 0 || height <= 0) return;
  batch_.Begin();
  for (size_t i = first_; i < graphics_.size(); ++i) {
    const UiDrawOrder::Entry& entry = *graphics_[i];
    const Graphic* graphic = entry.graphic;
    glm::vec4 tint(1.0f);
    const glm::mat4 press = PressedLook(order_, entry, tint);
    const float alpha = graphic->color.a * order_.GroupAlpha(entry) * tint.a;
    // Around here alpha rounds to a zero byte anyway: 0.001 gives 0.755, which truncates to 0.
    if (alpha <= 0.002f) continue;
    const glm::vec4 color(glm::vec3(graphic->color) * glm::vec3(tint), alpha);
    // The press is applied last because its pivot is a world position.
    const glm::mat4 toScreen = press * graphic->GetTransform().LocalToWorld();
    if (entry.image) {
      AddImage(*entry.image, toScreen, color);
    } else if (entry.text) {
      AddText(*entry.text, toScreen, color, stats);
    } else {
      continue;
    }
    ++stats.graphics;
  }
  // Depth testing would let the world hide the interface. Culling is off because a mirrored
  // transform or a clockwise radial fill reverses the winding.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // One unit is one pixel, with the origin at the bottom left.
  const glm::mat4 projection =
      glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  // Without a font AddText adds no glyphs, so the white texture only fills the argument.
  GLuint font = resources_.Art().font ? resources_.GetTexture("font") : resources_.White();
  stats.drawCalls += batch_.Draw(projection, font);
}

}  // namespace engine
