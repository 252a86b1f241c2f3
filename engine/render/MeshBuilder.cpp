/*
 * Builds triangle meshes out of quads, boxes, discs, ellipsoids and lofts, a loft being a skin
 * stretched over stacked superellipse rings. Shapes append to the shared mesh_ and index from the
 * vertex they started at, so what was added before stays as it was. A caller can note a mark, add
 * shapes around the origin and then move just those with TransformSince, as AddEllipsoid does
 * around its call to AddLoft. Triangles wind counter-clockwise seen from the side their normal
 * faces.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;

glm::u8vec4 PackColor(const glm::vec3& color, float gloss) {
  // Gloss travels in the alpha byte. The conversion truncates, so adding 0.5 rounds: 0.5 becomes
  // 127.5 + 0.5 = 128. The clamp comes first so the result fits a byte.
  glm::vec4 c = glm::clamp(glm::vec4(color, gloss), 0.0f, 1.0f) * 255.0f + 0.5f;
  return glm::u8vec4(c);
}

// Point of a superellipse section; angle 0 faces +z and angles grow towards +x. The angle is
// the direction from the axis on the section's unit-sized shape, which spaces points smoothly
// round a squared-off outline, and the same angle on every ring lies on one line down the side.
glm::vec3 SectionPoint(const LoftRing& ring, float angle, float exponent) {
  const float s = std::sin(angle), c = std::cos(angle);
  // The distance at which |x|^e + |z|^e = 1 along this angle. For exponent 4 at 45 degrees the sum
  // is 0.25 + 0.25, r = 0.5^(-1/4) = 1.19, and x = z = 0.84 before the radii, further out than a
  // circle's 0.71.
  const float r =
      exponent == 2.0f
          ? 1.0f
          : std::pow(std::pow(std::fabs(s), exponent) + std::pow(std::fabs(c), exponent),
                     -1.0f / exponent);
  return {ring.rx * s * r, ring.y, ring.rz * c * r};
}

glm::vec3 SafeNormalize(const glm::vec3& v, const glm::vec3& fallback) {
  // Collapsed rings and flat corners give vectors of no length, which would divide into NaN.
  float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

// A ring adds nothing when it lies on the straight line between its neighbours (the middle of
// a can's label): the surface, its normals and its uvs are the same without it.
std::vector<LoftRing> WithoutStraightRuns(const std::vector<LoftRing>& rings) {
  std::vector<LoftRing> kept;
  for (size_t i = 0; i < rings.size(); ++i) {
    if (i > 0 && i + 1 < rings.size()) {
      // Compares with the last ring kept, not the one just before, so a long straight run shrinks
      // to its two ends. The first ring is kept untested, so back() has something to return.
      const LoftRing &a = kept.back(), &b = rings[i], &c = rings[i + 1];
      const float span = c.y - a.y;
      // Two rings at one height form a step, with no way to interpolate by height, so the ring
      // between them stays.
      if (span > 1e-6f) {
        const float t = (b.y - a.y) / span;
        // The tolerance scales with the shape. For radius 3 at heights 0, 5 and 10 the middle ring
        // is dropped; at radius 3.1 it is off by 0.1 against a tolerance of 0.001 and stays.
        const float tolerance = 1e-4f * std::max({a.rx, a.rz, c.rx, c.rz, span});
        if (std::fabs(a.rx + (c.rx - a.rx) * t - b.rx) <= tolerance &&
            std::fabs(a.rz + (c.rz - a.rz) * t - b.rz) <= tolerance) {
          continue;
        }
      }
    }
    kept.push_back(rings[i]);
  }
  return kept;
}

}  // namespace

glm::vec3 MeshData::BoundsMin() const {
  // An empty mesh reads as a point at the origin, here and in BoundsMax.
  if (vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 m = vertices[0].position;
  for (const MeshVertex& v : vertices) m = glm::min(m, v.position);
  return m;
}

glm::vec3 MeshData::BoundsMax() const {
  if (vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 m = vertices[0].position;
  for (const MeshVertex& v : vertices) m = glm::max(m, v.position);
  return m;
}

void MeshBuilder::TransformSince(size_t mark, const glm::mat4& transform) {
  // The inverse transpose keeps normals at right angles to a surface scaled unevenly: doubling x
  // turns normal (1, 1, 0) into the direction (0.5, 1, 0), still square to the stretched slope (2,
  // -1, 0). The transform has to be invertible, so no axis may be scaled to zero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (size_t i = mark; i < mesh_.vertices.size(); ++i) {
    MeshVertex& v = mesh_.vertices[i];
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = SafeNormalize(normalMatrix * v.normal, v.normal);
  }
}

uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                                const glm::vec3& color, float gloss, glm::vec2 uv) {
  mesh_.vertices.push_back({position, normal, PackColor(color, gloss), uv});
  return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(const glm::vec3 corners[4], const glm::vec3& color, float gloss,
                          const UvRegion& uv) {
  // The first three corners set the normal, so corners must run counter-clockwise seen from the
  // front. A quad without area faces +z.
  const glm::vec3 normal = SafeNormalize(
      glm::cross(corners[1] - corners[0], corners[2] - corners[0]), glm::vec3(0, 0, 1));
  const glm::vec2 t[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  uint32_t first = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t index = AddVertex(corners[i], normal, color, gloss, uv.At(t[i]));
    if (i == 0) first = index;
  }
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& color,
                         float gloss, const UvRegion& uv) {
  const glm::vec3 h = size * 0.5f;
  // Each face: normal axis and sign, then its two in-plane axes (counter-clockwise from outside).
  struct Face {
    int axis;
    float sign;
    int u;
    int v;
  };
  const Face faces[6] = {{0, 1, 2, 1},  {0, -1, 1, 2}, {1, 1, 0, 2},
                         {1, -1, 2, 0}, {2, 1, 1, 0},  {2, -1, 0, 1}};
  // Each face has four vertices of its own, because a corner shared by three faces needs three
  // normals.
  for (const Face& f : faces) {
    glm::vec3 corners[4];
    const float su[4] = {-1, 1, 1, -1};
    const float sv[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      glm::vec3 p(0.0f);
      p[f.axis] = f.sign * h[f.axis];
      p[f.u] = su[i] * h[f.u];
      p[f.v] = sv[i] * h[f.v];
      // The axes are ordered so (u, v, normal) is right-handed for + faces; flip for - faces.
      if (f.sign < 0) p[f.u] = -p[f.u];
      corners[i] = center + p;
    }
    glm::vec3 normal(0.0f);
    normal[f.axis] = f.sign;
    // This test settles the winding whatever the table gives. For the +x face u is z and v is y,
    // whose cross product is -x, so corners 1 and 3 trade places while the diagonal 0 to 2 stays.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), normal) < 0) {
      std::swap(corners[1], corners[3]);
    }
    // The longer side of the face runs along u of the texture region.
    const float lenU = glm::length(corners[1] - corners[0]);
    const float lenV = glm::length(corners[3] - corners[0]);
    // Texture is scaled by the box's longest side, with four times the rate across a face. On a
    // box 4 long, a 4 by 0.5 face spans 1 by 0.5 of the region, and a 2 by 1 face spans 0.5 by 1.
    // The floor avoids dividing by zero.
    const float longest = std::max({size.x, size.y, size.z, 1e-6f});
    uint32_t first = 0;
    for (int i = 0; i < 4; ++i) {
      glm::vec2 t = lenU >= lenV
                        ? glm::vec2(i == 1 || i == 2 ? lenU / longest : 0.0f,
                                    i >= 2 ? std::min(1.0f, lenV / longest * 4) : 0.0f)
                        : glm::vec2(i >= 2 ? lenV / longest : 0.0f,
                                    i == 1 || i == 2 ? std::min(1.0f, lenU / longest * 4) : 0.0f);
      uint32_t index = AddVertex(corners[i], normal, color, gloss, uv.At(t));
      if (i == 0) first = index;
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
  }
}

// Bands and their rings are expected from bottom to top: the winding relies on it, and the first
// and last rings become the caps. One set of column angles, taken from the widest ring, serves the
// bands and caps alike, so their edges line up.
void MeshBuilder::AddLoft(const std::vector<LoftBand>& bands, const LoftOptions& options) {
  const int segments = std::max(3, options.segments);
  const int columns = segments + 1;  // the seam at the back is doubled so u can wrap
  // Columns sit at equal steps of length around the widest section, and u follows that length,
  // so a label prints undistorted even on a squared-off box.
  LoftRing widest{0.0f, 0.0f, 0.0f};
  for (const LoftBand& band : bands) {
    for (const LoftRing& ring : band.rings) {
      if (ring.rx * ring.rz > widest.rx * widest.rz) widest = ring;
    }
  }
  // With no ring of any area, columns are laid out on a unit section, which keeps the lengths
  // below above zero.
  if (widest.rx <= 0.0f || widest.rz <= 0.0f) widest = {0.0f, 1.0f, 1.0f};
  // Columns are spent where the outline turns (a squared-off box's corners) rather than along
  // its flat sides, which one span draws exactly; on a round section that is an even spacing.
  // u follows the length around, so a label prints undistorted whatever the spacing.
  constexpr int DENSE = 720;
  constexpr float LENGTH_SHARE = 0.2f;
  // Running totals of outline length and of turning, in half-degree steps from the back (-z) round
  // through +x's opposite side and the front.
  std::vector<float> length(DENSE + 1, 0.0f), turn(DENSE + 1, 0.0f);
  glm::vec3 previous = SectionPoint(widest, -PI, options.exponent);
  glm::vec3 previousStep(0.0f);
  for (int i = 1; i <= DENSE; ++i) {
    glm::vec3 p =
        SectionPoint(widest, -PI + 2.0f * PI * static_cast<float>(i) / DENSE, options.exponent);
    const glm::vec3 step = p - previous;
    const auto k = static_cast<size_t>(i);
    length[k] = length[k - 1] + glm::length(step);
    float bend = 0.0f;
    // The first step has no earlier one to turn from. Rounding can push the dot product just past
    // 1, where acos gives NaN, hence the clamp.
    if (i > 1 && glm::length(step) > 1e-9f && glm::length(previousStep) > 1e-9f) {
      bend = std::acos(
          std::clamp(glm::dot(glm::normalize(step), glm::normalize(previousStep)), -1.0f, 1.0f));
    }
    turn[k] = turn[k - 1] + bend;
    previous = p;
    previousStep = step;
  }
  std::vector<float> weight(DENSE + 1, 0.0f);
  for (size_t i = 0; i <= DENSE; ++i) {
    // A fifth of the weight follows length and the rest follows turning. A flat stretch holding a
    // quarter of the outline adds 0.2 * 0.25 = 0.05, so out of 32 segments it gets about 1.6. The
    // length share also keeps the weight rising where nothing turns.
    weight[i] = LENGTH_SHARE * length[i] / std::max(length.back(), 1e-9f) +
                (1.0f - LENGTH_SHARE) * turn[i] / std::max(turn.back(), 1e-9f);
  }
  std::vector<float> angles(static_cast<size_t>(columns)), us(static_cast<size_t>(columns));
  // Targets grow with c, so k carries on from the previous column and the samples are walked once.
  for (int c = 0, k = 0; c < columns; ++c) {
    const float target = weight.back() * static_cast<float>(c) / static_cast<float>(segments);
    while (k < DENSE - 1 && weight[static_cast<size_t>(k) + 1] < target) ++k;
    const auto lo = static_cast<size_t>(k), hi = lo + 1;
    const float span = weight[hi] - weight[lo];
    // Between weights 0.10 and 0.14, a target of 0.11 gives t = 0.25, which then places both the
    // angle and the length.
    const float t = std::clamp(span > 0.0f ? (target - weight[lo]) / span : 0.0f, 0.0f, 1.0f);
    angles[static_cast<size_t>(c)] = -PI + 2.0f * PI * (static_cast<float>(k) + t) / DENSE;
    us[static_cast<size_t>(c)] =
        (length[lo] + (length[hi] - length[lo]) * t) / std::max(length.back(), 1e-9f);
  }
  // Pinned exactly, so rounding leaves no gap at the seam and the label ends at the region's edge.
  angles.back() = PI;
  us.front() = 0.0f;
  us.back() = 1.0f;
  for (const LoftBand& band : bands) {
    const std::vector<LoftRing> rings = WithoutStraightRuns(band.rings);
    const int rows = static_cast<int>(rings.size());
    // One ring has no side to draw. Thinning keeps the first and last ring, so a band of two or
    // more never ends up here.
    if (rows < 2) continue;
    // The positions are laid out first because a normal needs the rings above and below its own.
    std::vector<glm::vec3> grid(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    auto at = [&](int r, int c) -> glm::vec3& {
      return grid[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
    };
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        at(r, c) = SectionPoint(rings[static_cast<size_t>(r)], angles[static_cast<size_t>(c)],
                                options.exponent);
      }
    }
    const float bottom = rings.front().y;
    const float top = rings.back().y;
    const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        // The tangent round the section right at the column, not towards its neighbours:
        // columns are spaced unevenly, and a flat side must stay flat-shaded.
        constexpr float NUDGE = 1e-3f;
        const LoftRing& ring = rings[static_cast<size_t>(r)];
        const float angle = angles[static_cast<size_t>(c)];
        const glm::vec3 around = SectionPoint(ring, angle + NUDGE, options.exponent) -
                                 SectionPoint(ring, angle - NUDGE, options.exponent);
        // Spans the rings on both sides, or one side at the band's ends. Neighbouring bands are
        // not consulted, so the edge where two bands meet can stay sharp.
        const glm::vec3 along = at(std::min(r + 1, rows - 1), c) - at(std::max(r - 1, 0), c);
        glm::vec3 outward = at(r, c);
        outward.y = 0.0f;
        glm::vec3 n = SafeNormalize(glm::cross(around, along), SafeNormalize(outward, {0, 1, 0}));
        // The cross product points inwards where the rings run downwards, so it is turned to face
        // away from the axis.
        if (glm::dot(n, outward) < 0.0f) n = -n;
        // A section shrunk to a point (a bottle's tip) has no sideways direction.
        if (glm::length(outward) < 1e-5f) n = glm::vec3(0, r == 0 ? -1.0f : 1.0f, 0);
        // v follows height: a ring at 2 in a band from 0 to 8 gets 0.25. A band with no height
        // gets 0.
        glm::vec2 t(us[static_cast<size_t>(c)],
                    top > bottom ? (at(r, c).y - bottom) / (top - bottom) : 0.0f);
        AddVertex(at(r, c), n, band.color, band.gloss, band.uv.At(t));
      }
    }
    for (int r = 0; r + 1 < rows; ++r) {
      for (int c = 0; c < segments; ++c) {
        // Rows are columns apart, not segments, because of the doubled seam. With 8 segments, r =
        // 1 and c = 2 give a = first + 11, b = 12, d = 20 and e = 21 past first.
        uint32_t a = first + static_cast<uint32_t>(r * columns + c);
        uint32_t b = a + 1;
        uint32_t d = a + static_cast<uint32_t>(columns);
        uint32_t e = d + 1;
        AddTriangle(a, b, e);
        AddTriangle(a, e, d);
      }
    }
  }
  // A cap repeats the rim's points with its own vertices, since its normal is vertical and the
  // side's is not. Its uvs all sit at one point of the plain region, so no label shows on it.
  auto cap = [&](const LoftRing& ring, bool up, const glm::vec3& color) {
    const glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
    const glm::vec2 uv = options.plainUv.At(glm::vec2(0.5f));
    uint32_t centre = AddVertex({0, ring.y, 0}, normal, color, options.capGloss, uv);
    for (int c = 0; c < segments; ++c) {
      AddVertex(SectionPoint(ring, angles[static_cast<size_t>(c)], options.exponent), normal, color,
                options.capGloss, uv);
    }
    for (int c = 0; c < segments; ++c) {
      uint32_t a = centre + 1 + static_cast<uint32_t>(c);
      // The modulo closes the fan on its first rim vertex, so the seam's second column is not
      // needed here.
      uint32_t b = centre + 1 + static_cast<uint32_t>((c + 1) % segments);
      if (up) {
        AddTriangle(centre, a, b);
      } else {
        AddTriangle(centre, b, a);
      }
    }
  };
  std::vector<const LoftBand*> used;
  for (const LoftBand& band : bands) {
    // A band with fewer than two rings drew no side, so it must not supply a cap either.
    if (band.rings.size() >= 2) used.push_back(&band);
  }
  if (used.empty()) return;
  if (options.capBottom) cap(used.front()->rings.front(), false, options.bottomColor);
  if (options.capTop) cap(used.back()->rings.back(), true, options.topColor);
}

void MeshBuilder::AddEllipsoid(const glm::vec3& center, const glm::vec3& radii,
                               const glm::vec3& color, float gloss, const UvRegion& uv,
                               int segments, int rings) {
  LoftBand band;
  band.color = color;
  band.gloss = gloss;
  band.uv = uv;
  for (int i = 0; i <= rings; ++i) {
    // phi runs from the bottom pole to the top one. With 4 rings, i = 2 is the equator at center.y
    // with full radii. Equal angles put the rings closer together in height near the poles.
    float phi = PI * static_cast<float>(i) / static_cast<float>(rings);
    float s = std::sin(phi);
    band.rings.push_back({center.y - radii.y * std::cos(phi), radii.x * s, radii.z * s});
  }
  LoftOptions options;
  options.segments = segments;
  // The end rings shrink to the poles, which leaves nothing to cap.
  options.capBottom = options.capTop = false;
  const size_t mark = Mark();
  AddLoft({band}, options);
  // Lofts stand on the y axis. The height is already in the rings, so just x and z are shifted.
  TransformSince(mark, glm::translate(glm::mat4(1.0f), glm::vec3(center.x, 0.0f, center.z)));
}

float MeshBuilder::SectionPerimeter(const LoftRing& ring, float exponent) {
  float total = 0.0f;
  glm::vec3 previous = SectionPoint(ring, -PI, exponent);
  // Adds up 256 chords, which falls a hair short of the curve: 6.2830 for a unit circle, against
  // 6.2832.
  for (int i = 1; i <= 256; ++i) {
    glm::vec3 p = SectionPoint(ring, -PI + 2.0f * PI * static_cast<float>(i) / 256.0f, exponent);
    total += glm::length(p - previous);
    previous = p;
  }
  return total;
}

void MeshBuilder::AddDisc(const glm::vec3& center, const glm::vec3& normal, float radius,
                          const glm::vec3& color, float gloss, const UvRegion& uv, int segments) {
  const glm::vec3 n = SafeNormalize(normal, {0, 0, 1});
  // The helper must not be parallel to n, or the cross product vanishes, so a normal close to
  // vertical uses the x axis.
  const glm::vec3 helper = std::fabs(n.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 right = glm::normalize(glm::cross(helper, n));
  // right, up and n form a right-handed set, which makes growing angles run counter-clockwise seen
  // from the normal's side.
  const glm::vec3 up = glm::cross(n, right);
  uint32_t centre = AddVertex(center, n, color, gloss, uv.At({0.5f, 0.5f}));
  for (int i = 0; i < segments; ++i) {
    float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(segments);
    glm::vec2 d(std::cos(a), std::sin(a));
    // The rim's uvs trace the circle inscribed in the region: angle 0 lands at (1, 0.5).
    AddVertex(center + (right * d.x + up * d.y) * radius, n, color, gloss,
              uv.At(glm::vec2(0.5f) + d * 0.5f));
  }
  for (int i = 0; i < segments; ++i) {
    AddTriangle(centre, centre + 1 + static_cast<uint32_t>(i),
                centre + 1 + static_cast<uint32_t>((i + 1) % segments));
  }
}

}  // namespace engine
