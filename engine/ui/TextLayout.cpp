/*
 * Turns a text and its rect into positioned lines. Widths and line metrics are kept in em and
 * multiplied by the final size only for placement, so lines can be measured before that size is
 * known. Text is first split at newlines, wrapped if it is much too wide, shrunk if it still does
 * not fit, and then placed from the top line down.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// A missing glyph is measured as '?', or skipped if the face lacks that too.
float WidthOf(const FontAtlas::Face& face, const std::vector<uint32_t>& cps) {
  float w = 0.0f;
  for (size_t i = 0; i < cps.size(); ++i) {
    const FontAtlas::Glyph* g = face.Find(cps[i]);
    if (!g) g = face.Find('?');
    if (!g) continue;
    if (i > 0) w += face.Kerning(cps[i - 1], cps[i]);
    w += g->advance;
  }
  return w;
}

// Breaks text into lines at newlines and, where a line is wider than `maxWidth` em, at spaces.
std::vector<TextLayout::Line> BreakLines(const FontAtlas::Face& face,
                                         const std::vector<uint32_t>& text, float maxWidth) {
  std::vector<TextLayout::Line> lines;
  std::vector<uint32_t> paragraph;
  auto push = [&](std::vector<uint32_t> line) {
    TextLayout::Line out;
    out.width = WidthOf(face, line);
    out.codepoints = std::move(line);
    lines.push_back(std::move(out));
  };
  auto flushParagraph = [&]() {
    std::vector<uint32_t> line;
    size_t i = 0;
    // The bound includes the paragraph's size so that an empty paragraph still yields one empty
    // line, which keeps blank lines in the text.
    while (i <= paragraph.size()) {
      size_t end = i;
      while (end < paragraph.size() && paragraph[end] != ' ') ++end;
      std::vector<uint32_t> candidate = line;
      if (!candidate.empty()) candidate.push_back(' ');
      candidate.insert(candidate.end(), paragraph.begin() + static_cast<long>(i),
                       paragraph.begin() + static_cast<long>(end));
      // A word wider than the limit is never split: on an empty line it is accepted whole, and the
      // later shrink has to deal with it.
      if (!line.empty() && WidthOf(face, candidate) > maxWidth) {
        push(line);
        line.assign(paragraph.begin() + static_cast<long>(i),
                    paragraph.begin() + static_cast<long>(end));
      } else {
        line = std::move(candidate);
      }
      i = end + 1;
    }
    push(std::move(line));
    paragraph.clear();
  };
  for (uint32_t cp : text) {
    if (cp == '\n') {
      flushParagraph();
    } else if (cp != '\r') {
      paragraph.push_back(cp);
    }
  }
  // The last paragraph has no newline to flush it.
  flushParagraph();
  return lines;
}

float Widest(const std::vector<TextLayout::Line>& lines) {
  float widest = 0.0f;
  for (const TextLayout::Line& line : lines) widest = std::max(widest, line.width);
  return widest;
}

}  // namespace

TextLayout TextLayout::Of(const FontAtlas::Face& face, const Text& text, const UiRect& r,
                          float scale) {
  TextLayout layout;
  layout.ascent = face.ascent;
  layout.descent = face.descent;
  layout.lineHeight = face.ascent - face.descent + face.lineGap;
  const std::string& shown = text.Shown();
  // Without lines, the caller still gets the face's metrics, and Bounds is empty.
  if (shown.empty() || text.fontSize <= 0.0f) return layout;
  const std::vector<uint32_t> codepoints = FontAtlas::DecodeUtf8(shown);
  float size = text.fontSize * scale;
  layout.lines = BreakLines(face, codepoints, std::numeric_limits<float>::max());
  float widest = Widest(layout.lines);
  // Wraps only when shrinking to 80% would not be enough. In a rect 100 wide, a line of 110 stays
  // whole and shrinks, while one of 130 would still be 104 and is wrapped.
  if (widest * size > r.width && widest * size * 0.8f > r.width) {
    layout.lines = BreakLines(face, codepoints, r.width / size);
    widest = Widest(layout.lines);
  }
  float fit = 1.0f;
  if (widest * size > r.width && widest > 0.0f) fit = std::min(fit, r.width / (widest * size));
  const float blockHeight = layout.lineHeight * static_cast<float>(layout.lines.size());
  // The block may overrun the height by 15% before it shrinks: 46 is accepted in a rect 40 high.
  if (blockHeight * size > r.height * 1.15f)
    fit = std::min(fit, r.height * 1.15f / (blockHeight * size));
  // The floor wins over fitting, so very long text can still spill out of the rect.
  size *= std::max(fit, MIN_FIT);
  layout.size = size;

  // Visual centre: the block is centred on the capitals rather than on ascent and descent.
  const float capHeight = 0.72f;
  // With three lines the first baseline starts one line height above the middle one; half the
  // capital height is then taken off so that the capitals straddle the centre.
  const float firstBaseline =
      r.Center().y +
      (static_cast<float>(layout.lines.size()) - 1.0f) * 0.5f * layout.lineHeight * size -
      capHeight * 0.5f * size;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    Line& line = layout.lines[i];
    const float width = line.width * size;
    line.x = text.alignment == Text::Alignment::LEFT    ? r.x
             : text.alignment == Text::Alignment::RIGHT ? r.x + r.width - width
                                                        : r.Center().x - width * 0.5f;
    line.baseline = firstBaseline - static_cast<float>(i) * layout.lineHeight * size;
  }
  return layout;
}

// Spans the first line's ascent to the last line's descent, using the fitted size.
UiRect TextLayout::Bounds() const {
  if (lines.empty()) return {};
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (const Line& line : lines) {
    left = std::min(left, line.x);
    right = std::max(right, line.x + line.width * size);
  }
  const float top = lines.front().baseline + ascent * size;
  const float bottom = lines.back().baseline + descent * size;
  return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
