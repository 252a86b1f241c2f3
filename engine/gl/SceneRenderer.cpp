#include "engine/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr const char* CONTACT_SHADOW = "render/contact_shadow";

// Lighting is worked out per vertex: goods are finely tessellated, and a software renderer
// on a phone-sized screen cannot afford it per pixel. A warm key light from above the viewer,
// a cool fill from the right, a sky-and-floor ambient, a glossy highlight and a faint rim.
// The highlight's lobe stays broad enough to span the vertices round a good, or it would
// blink on and off from one vertex to the next and show the facets.
// Meshes without a picture (the wall, outlines) are built with PLAIN defined: one colour per
// vertex, so each pixel interpolates one output and fetches nothing.
const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform float uOutline;
uniform vec4 uOutlineColor;
#ifdef PLAIN
out vec3 vColor;
#else
out vec3 vDiffuse;
out vec3 vSpecular;
out vec2 vUv;
out float vSaturation;
#endif
const vec3 LUMA = vec3(0.299, 0.587, 0.114);
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition + aNormal * uOutline, 1.0);
  gl_Position = uViewProjection * world;
  vec3 diffuse;
  vec3 specular;
  if (uOutline > 0.0) {
    diffuse = uOutlineColor.rgb;
    specular = vec3(0.0);
  } else {
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 v = normalize(uCamera - world.xyz);
    vec3 key = normalize(vec3(-0.35, 0.8, 0.55));
    vec3 fill = normalize(vec3(0.75, 0.1, 0.45));
    float hemi = n.y * 0.5 + 0.5;
    vec3 ambient = mix(vec3(0.40, 0.33, 0.31), vec3(0.58, 0.56, 0.60), hemi);
    vec3 light = ambient + vec3(1.0, 0.92, 0.80) * max(dot(n, key), 0.0) * 0.72 +
                 vec3(0.52, 0.62, 0.85) * max(dot(n, fill), 0.0) * 0.30;
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.16;
    float gloss = aColor.a;
    vec3 h = normalize(key + v);
    float shine = pow(max(dot(n, h), 0.0), mix(8.0, 30.0, gloss)) * gloss * 0.7;
    vec3 albedo = mix(vec3(dot(aColor.rgb, LUMA)), aColor.rgb, aTint.a);
    diffuse = albedo * (light + rim) * aTint.rgb;
    specular = vec3(1.0, 0.96, 0.9) * shine * aTint.rgb;
  }
#ifdef PLAIN
  vColor = diffuse + specular;
#else
  vDiffuse = diffuse;
  vSpecular = specular;
  vUv = aUv;
  vSaturation = aTint.a;
#endif
}
)";

const char* FRAGMENT = R"(
uniform sampler2D uTexture;
in vec3 vDiffuse;
in vec3 vSpecular;
in vec2 vUv;
in float vSaturation;
out vec4 fragColor;
void main() {
  vec3 texel = texture(uTexture, vUv).rgb;
  texel = mix(vec3(dot(texel, vec3(0.299, 0.587, 0.114))), texel, vSaturation);
  fragColor = vec4(texel * vDiffuse + vSpecular, 1.0);
}
)";

const char* PLAIN_FRAGMENT = R"(
in vec3 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor, 1.0);
}
)";

ImageData PaintContactShadow() {
  // Goods cast it 1.7 times as wide as their foot, whose edge lies at 0.59: dark up to just
  // past the foot, where it shows, then fading to nothing at the quad's edge.
  Painter p(64, 64);
  const Paint falloff = [](glm::vec2 q) {
    const float t = glm::smoothstep(0.5f, 1.0f, glm::length(q));
    return glm::vec4(0, 0, 0, 0.7f * (1.0f - t) * (1.0f - t));
  };
  p.Fill(Shape::Circle({0, 0}, 1.0f), falloff);
  return p.ToImage();
}

glm::u8vec4 ToBytes(const glm::vec4& c) {
  return glm::u8vec4(glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
}

template <typename T>
void Append(std::vector<unsigned char>& bytes, const T& value) {
  const auto* p = reinterpret_cast<const unsigned char*>(&value);
  bytes.insert(bytes.end(), p, p + sizeof(T));
}

}  // namespace

SceneRenderer::~SceneRenderer() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool SceneRenderer::Init() {
  static_assert(sizeof(Instance) == GlResources::INSTANCE_FLOATS * sizeof(float),
                "the instance layout is the one GlResources points the attributes at");
  if (!textured_.Build("meshes", VERTEX, FRAGMENT) ||
      !plain_.Build("plain meshes", std::string("#define PLAIN\n") + VERTEX, PLAIN_FRAGMENT) ||
      !quads_.Init()) {
    return false;
  }
  glGenBuffers(1, &instanceBuffer_);
  glUseProgram(textured_.Program());
  glUniform1i(textured_.Uniform("uTexture"), 0);
  TextureLibrary& textures = resources_.Art().textures;
  if (!textures.FindTexture(CONTACT_SHADOW))
    textures.AddTexture(CONTACT_SHADOW, PaintContactShadow());
  return true;
}

void SceneRenderer::DrawInstances(const std::string& mesh, size_t first, size_t count,
                                  float outline, const glm::vec4& outlineColor,
                                  RenderStats& stats) {
  if (count == 0) return;
  const GlResources::Mesh& gpu = resources_.GetMesh(mesh, instanceBuffer_);
  const MeshData& data = resources_.GetMeshData(mesh);
  glBindVertexArray(gpu.vao);
  GlResources::PointInstances(instanceBuffer_, first);
  const GlShader& shader = data.texture.empty() || outline > 0.0f ? plain_ : textured_;
  glUseProgram(shader.Program());
  glUniform1f(shader.Uniform("uOutline"), outline);
  glUniform4fv(shader.Uniform("uOutlineColor"), 1, &outlineColor[0]);
  if (&shader == &textured_) glBindTexture(GL_TEXTURE_2D, resources_.GetTexture(data.texture));
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  ++stats.drawCalls;
  stats.meshInstances += outline > 0.0f ? 0 : static_cast<int>(count);
  stats.triangles += data.TriangleCount() * static_cast<int>(count);
}

bool SceneRenderer::Warm(const Scene& scene, int width, int height) {
  // A few meshes a frame keep each frame short; a good's mesh is built from its recipe here.
  constexpr int MESHES_PER_STEP = 4;
  int built = 0;
  for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
    if (!renderer->enabled || renderer->mesh.empty() || uploaded_.count(renderer->mesh)) continue;
    if (built++ == MESHES_PER_STEP) return false;
    resources_.GetMesh(renderer->mesh, instanceBuffer_);
    const MeshData& data = resources_.GetMeshData(renderer->mesh);
    if (!data.texture.empty()) resources_.GetTexture(data.texture);
    uploaded_.insert(renderer->mesh);
  }
  if (built > 0) return false;
  constexpr unsigned PASSES[] = {PICTURED_MESHES, PLAIN_MESHES, SHADOWS, SPRITES};
  constexpr int PASS_COUNT = static_cast<int>(std::size(PASSES));
  if (warmPass_ >= PASS_COUNT) return true;
  RenderStats unseen;
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  if (PASSES[warmPass_] == PICTURED_MESHES && Gather(scene, width, height)) {
    // One look of picture a step: each is a shader variant of its own, and the first costs the
    // program's whole build, which is as much as a frame can take.
    for (const Batch& batch : order_) {
      const MeshData& data = resources_.GetMeshData(batch.mesh);
      if (data.texture.empty() || !warmedLooks_.insert(resources_.LookOf(data.texture)).second)
        continue;
      BeginMeshes();
      DrawInstances(batch.mesh, batch.first, batch.count, 0.0f, glm::vec4(0.0f), unseen);
      glBindVertexArray(0);
      glDisable(GL_SCISSOR_TEST);
      return false;
    }
    ++warmPass_;
  } else {
    Draw(scene, width, height, unseen, PASSES[warmPass_++]);
  }
  glDisable(GL_SCISSOR_TEST);
  return false;
}

bool SceneRenderer::WarmFirstPicture(const Scene& scene) {
  for (MeshRenderer* renderer : scene.ActiveComponentsOf<MeshRenderer>()) {
    if (!renderer->enabled || renderer->mesh.empty()) continue;
    const MeshData& data = resources_.GetMeshData(renderer->mesh);
    if (data.texture.empty()) continue;
    resources_.GetMesh(renderer->mesh, instanceBuffer_);
    resources_.GetTexture(data.texture);
    uploaded_.insert(renderer->mesh);
    warmedLooks_.insert(resources_.LookOf(data.texture));
    // Where it is drawn does not matter: the scissor keeps it to one covered pixel.
    scratch_.assign(1, Instance{renderer->GetTransform().LocalToWorld(), glm::vec4(1.0f)});
    RenderStats unseen;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    BeginMeshes();
    DrawInstances(renderer->mesh, 0, 1, 0.0f, glm::vec4(0.0f), unseen);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    return true;
  }
  return false;
}

bool SceneRenderer::Gather(const Scene& scene, int width, int height) {
  order_.clear();
  highlights_.clear();
  shadows_.clear();
  items_.clear();
  scratch_.clear();
  sprites_ = particles_ = 0;
  fingerprint_.clear();
  elements_.clear();
  textureNames_.clear();
  width_ = width;
  height_ = height;
  Camera* camera = Camera::Main(scene);
  if (!camera || width <= 0 || height <= 0) return false;
  const glm::mat4 view = camera->ViewMatrix();
  viewProjection_ = camera->ProjectionMatrix() * view;
  cameraPosition_ = camera->GetTransform().Position();
  const glm::vec3 right = glm::vec3(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up = glm::vec3(view[0][1], view[1][1], view[2][1]);
  const glm::vec3 forward = -glm::vec3(view[0][2], view[1][2], view[2][2]);

  // Opaque meshes, grouped by mesh so each group is one instanced call, each instance with
  // the depth of its bounds' middle.
  std::map<std::string, std::vector<std::pair<float, Instance>>, std::less<>> groups;
  std::map<std::string, std::vector<Instance>, std::less<>> outlined;
  std::map<std::string, glm::vec4, std::less<>> outlineLook;
  const GLuint shadowTexture = resources_.GetTexture(CONTACT_SHADOW);
  textureNames_.emplace_back(CONTACT_SHADOW);
  scene.Track<OutlineHighlight>();  // looked up on every renderer below
  for (MeshRenderer* renderer : scene.ActiveComponentsOf<MeshRenderer>()) {
    if (!renderer->enabled || renderer->mesh.empty()) continue;
    const glm::mat4& model = renderer->GetTransform().LocalToWorld();
    const glm::vec4 tint =
        renderer->materials.empty() ? glm::vec4(1.0f) : renderer->materials.front().DrawnTint();
    const glm::vec3 middle =
        glm::vec3(model * glm::vec4(resources_.GetMesh(renderer->mesh, instanceBuffer_).center, 1));
    groups[renderer->mesh].push_back(
        {glm::dot(middle - cameraPosition_, forward), Instance{model, tint}});
    const MeshData& data = resources_.GetMeshData(renderer->mesh);
    if (renderer->contactShadow && data.contactShadow.x > 0.0f && data.contactShadow.y > 0.0f) {
      QuadItem item{0, 0.0f, shadowTexture, {}};
      const glm::vec2 h = data.contactShadow * 0.5f;
      const glm::vec2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
      const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      // Darker under lit goods than under the shaded ones behind.
      const float strength = 0.35f + 0.65f * glm::clamp(tint.r, 0.0f, 1.0f);
      const float c = std::cos(data.contactShadowTilt), s = std::sin(data.contactShadowTilt);
      for (int i = 0; i < 4; ++i) {
        constexpr float LIFT = 0.02f;  // over the floor, which the depth test keeps it out of
        const glm::vec4 ground(local[i].x, LIFT * c - local[i].y * s, LIFT * s + local[i].y * c, 1);
        glm::vec3 p = glm::vec3(model * ground);
        item.corners[i] = {p, uv[i], ToBytes({1, 1, 1, strength})};
      }
      shadows_.push_back(item);
    }
    if (auto* highlight = renderer->Owner().GetComponent<OutlineHighlight>();
        highlight && highlight->enabled && highlight->highlighted) {
      outlined[renderer->mesh].push_back({model, tint});
      outlineLook[renderer->mesh] =
          glm::vec4(highlight->color.r, highlight->color.g, highlight->color.b, highlight->width);
    }
  }

  for (const BlobShadow* blob : scene.ActiveComponentsOf<BlobShadow>()) {
    if (!blob->enabled || blob->strength <= 0.0f) continue;
    QuadItem item{0, 0.0f, shadowTexture, {}};
    const glm::vec3 center = blob->GetTransform().Position();
    const glm::vec2 h = blob->size * 0.5f;
    const glm::vec2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      item.corners[i] = {center + right * local[i].x + up * local[i].y, uv[i],
                         ToBytes({1, 1, 1, blob->strength})};
    }
    shadows_.push_back(item);
  }

  // Nearest first, group by group and within each group, so the depth test spares what is
  // hidden: the goods go before the shelves they stand in, the wall behind everything last.
  for (auto& [mesh, instances] : groups) {
    std::sort(instances.begin(), instances.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    order_.push_back({instances.front().first, mesh, 0, instances.size(), glm::vec4(0.0f)});
  }
  std::sort(order_.begin(), order_.end(), [](const Batch& a, const Batch& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.mesh < b.mesh;
  });
  // Every instance of the frame goes up in one upload; each call starts at its own.
  for (Batch& batch : order_) {
    batch.first = scratch_.size();
    for (const auto& keyed : groups.find(batch.mesh)->second) scratch_.push_back(keyed.second);
    const MeshData& data = resources_.GetMeshData(batch.mesh);
    if (!data.texture.empty()) {
      resources_.GetTexture(data.texture);
      textureNames_.push_back(data.texture);
    }
  }
  for (const auto& [mesh, instances] : outlined) {
    highlights_.push_back({0.0f, mesh, scratch_.size(), instances.size(), outlineLook[mesh]});
    scratch_.insert(scratch_.end(), instances.begin(), instances.end());
  }

  font_ = resources_.White();
  if (resources_.Art().textures.FindTexture("font")) {
    font_ = resources_.GetTexture("font");
    textureNames_.emplace_back("font");
  }
  TextureLibrary& textures = resources_.Art().textures;
  auto addBillboard = [&](int order, const glm::vec3& center, glm::vec2 half, float angle,
                          const std::string& sprite, const glm::vec4& color, bool additive) {
    const SpriteFrame& frame = textures.Sprite(sprite);
    QuadItem item{order,
                  glm::dot(center - cameraPosition_, forward),
                  resources_.GetTexture(frame.texture),
                  {}};
    if (textureNames_.back() != frame.texture) textureNames_.push_back(frame.texture);
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    const glm::vec2 uv[4] = {{frame.uvMin.x, frame.uvMin.y},
                             {frame.uvMax.x, frame.uvMin.y},
                             {frame.uvMax.x, frame.uvMax.y},
                             {frame.uvMin.x, frame.uvMax.y}};
    for (int i = 0; i < 4; ++i) {
      glm::vec2 r(c * local[i].x - s * local[i].y, s * local[i].x + c * local[i].y);
      item.corners[i] = {center + right * r.x + up * r.y, uv[i], ToBytes(color),
                         glm::u8vec4(0, additive ? 255 : 0, 0, 0)};
    }
    items_.push_back(item);
  };
  for (SpriteRenderer* sprite : scene.ActiveComponentsOf<SpriteRenderer>()) {
    if (!sprite->enabled || sprite->sprite.empty() || sprite->color.a <= 0.002f) continue;
    const Transform& t = sprite->GetTransform();
    const glm::vec3 scale = t.LossyScale();
    // A negative x scale mirrors: the half width goes negative and the quad turns inside out.
    const glm::vec2 half = sprite->size * 0.5f * glm::vec2(scale.x, scale.y);
    const float angle = glm::radians(t.EulerAngles().z);
    addBillboard(sprite->sortingOrder, t.Position(), half, angle, sprite->sprite, sprite->color,
                 false);
    ++sprites_;
  }
  std::vector<Particle> particles;
  for (ParticleSystem* system : scene.ActiveComponentsOf<ParticleSystem>()) {
    if (!system->enabled || !system->IsPlaying() || system->preset.empty()) continue;
    particles.clear();
    resources_.Art().particles.Emit(system->preset, system->PlayTime(), system->Seed(), particles);
    const glm::vec3 origin = system->GetTransform().Position();
    for (const Particle& p : particles) {
      if (p.color.a <= 0.002f || p.size <= 0.0f) continue;
      addBillboard(1000, origin + p.offset, glm::vec2(p.size * 0.5f), p.rotation, p.sprite, p.color,
                   p.additive);
    }
    particles_ += static_cast<int>(particles.size());
  }
  std::stable_sort(items_.begin(), items_.end(), [](const QuadItem& a, const QuadItem& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  TakeFingerprint();
  ListElements();
  return true;
}

void SceneRenderer::TakeFingerprint() {
  // Taken after every upload the frame needs: a mesh sent since the last gather counts as a
  // change, as a name may now stand for another.
  Append(fingerprint_, viewProjection_);
  Append(fingerprint_, cameraPosition_);
  Append(fingerprint_, font_);
  Append(fingerprint_, resources_.MeshUploads());
  // A picture repainted under the same name draws differently.
  std::sort(textureNames_.begin(), textureNames_.end());
  textureNames_.erase(std::unique(textureNames_.begin(), textureNames_.end()), textureNames_.end());
  for (const std::string& name : textureNames_) {
    const TextureLibrary::Texture* texture = resources_.Art().textures.FindTexture(name);
    fingerprint_.insert(fingerprint_.end(), name.begin(), name.end());
    Append(fingerprint_, name.size());
    Append(fingerprint_, texture ? texture->version : -1);
  }
  // Where two meshes meet at the same depth the later one wins, so the order of the groups is
  // shared by every pixel. Within a group, and among the blended quads, things keep their order
  // to each other when one of them changes.
  for (const Batch& batch : order_) {
    fingerprint_.insert(fingerprint_.end(), batch.mesh.begin(), batch.mesh.end());
    Append(fingerprint_, batch.mesh.size());
  }
}

void SceneRenderer::ListElements() {
  auto key = [](char kind, const std::string& name, const void* data, size_t size) {
    std::string k(1, kind);
    k += name;
    k.push_back('\0');
    k.append(static_cast<const char*>(data), size);
    return k;
  };
  auto boundsOf = [&](const std::string& mesh) {
    const MeshData& data = resources_.GetMeshData(mesh);
    auto found = bounds_.find(&data);
    if (found == bounds_.end()) {
      found = bounds_.emplace(&data, std::make_pair(data.BoundsMin(), data.BoundsMax())).first;
    }
    return found->second;
  };
  for (const Batch& batch : order_) {
    const auto [low, high] = boundsOf(batch.mesh);
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      const Instance& instance = scratch_[i];
      elements_.push_back(
          {key('M', batch.mesh, &instance, sizeof(instance)), AreaOf(instance.model, low, high)});
    }
  }
  for (const Batch& batch : highlights_) {
    const auto [low, high] = boundsOf(batch.mesh);
    // Grown along the normals by the outline's width.
    const glm::vec3 grow(batch.outline.a);
    for (size_t i = batch.first; i < batch.first + batch.count; ++i) {
      std::string k = key('H', batch.mesh, &scratch_[i], sizeof(Instance));
      k.append(reinterpret_cast<const char*>(&batch.outline), sizeof(batch.outline));
      elements_.push_back({std::move(k), AreaOf(scratch_[i].model, low - grow, high + grow)});
    }
  }
  for (const auto& [kind, quads] : {std::pair{'S', &shadows_}, std::pair{'B', &items_}}) {
    for (const QuadItem& item : *quads) {
      std::string k = key(kind, std::string(), &item.texture, sizeof(item.texture));
      k.append(reinterpret_cast<const char*>(item.corners), sizeof(item.corners));
      elements_.push_back({std::move(k), AreaOf(item.corners)});
    }
  }
  std::sort(elements_.begin(), elements_.end(),
            [](const Element& a, const Element& b) { return a.key < b.key; });
}

glm::ivec4 SceneRenderer::AreaOf(const glm::vec4* clip, size_t count) const {
  const glm::ivec4 all(0, 0, width_, height_);
  glm::vec2 low(1e30f), high(-1e30f);
  for (size_t i = 0; i < count; ++i) {
    if (!(clip[i].w > 1e-6f)) return all;
    const glm::vec2 ndc = glm::vec2(clip[i]) / clip[i].w;
    if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) return all;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
  }
  const glm::vec2 size(static_cast<float>(width_), static_cast<float>(height_));
  // A pixel of margin each side, for the rounding of the edges.
  low = glm::clamp((low * 0.5f + 0.5f) * size - 2.0f, glm::vec2(0.0f), size);
  high = glm::clamp((high * 0.5f + 0.5f) * size + 2.0f, glm::vec2(0.0f), size);
  return {static_cast<int>(std::floor(low.x)), static_cast<int>(std::floor(low.y)),
          static_cast<int>(std::ceil(high.x)), static_cast<int>(std::ceil(high.y))};
}

glm::ivec4 SceneRenderer::AreaOf(const glm::mat4& model, glm::vec3 low, glm::vec3 high) const {
  const glm::mat4 m = viewProjection_ * model;
  glm::vec4 clip[8];
  for (int i = 0; i < 8; ++i) {
    clip[i] =
        m * glm::vec4(i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z, 1.0f);
  }
  return AreaOf(clip, 8);
}

glm::ivec4 SceneRenderer::AreaOf(const QuadBatch::Vertex (&corners)[4]) const {
  glm::vec4 clip[4];
  for (int i = 0; i < 4; ++i) clip[i] = viewProjection_ * glm::vec4(corners[i].position, 1.0f);
  return AreaOf(clip, 4);
}

glm::ivec4 SceneRenderer::ChangedArea(const std::vector<Element>& before) const {
  glm::ivec4 area(width_, height_, 0, 0);
  auto add = [&](const glm::ivec4& a) {
    if (a.z <= a.x || a.w <= a.y) return;
    area = glm::ivec4(glm::min(glm::ivec2(area), glm::ivec2(a)),
                      glm::max(glm::ivec2(area.z, area.w), glm::ivec2(a.z, a.w)));
  };
  // Both lists are sorted: a merge finds what only one of them has, counting repeats.
  size_t i = 0, j = 0;
  while (i < elements_.size() || j < before.size()) {
    if (j == before.size() || (i < elements_.size() && elements_[i].key < before[j].key)) {
      add(elements_[i++].area);
    } else if (i == elements_.size() || before[j].key < elements_[i].key) {
      add(before[j++].area);
    } else {
      ++i;
      ++j;
    }
  }
  return area;
}

void SceneRenderer::BeginMeshes() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  for (const GlShader* shader : {&textured_, &plain_}) {
    glUseProgram(shader->Program());
    glUniformMatrix4fv(shader->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection_[0][0]);
    glUniform3fv(shader->Uniform("uCamera"), 1, &cameraPosition_[0]);
  }
  glActiveTexture(GL_TEXTURE0);
  if (!scratch_.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = scratch_.size() * sizeof(Instance);
    if (bytes > instanceCapacity_) {
      instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
      glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                   GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratch_.data());
  }
}

void SceneRenderer::DrawGathered(RenderStats& stats, unsigned passes) {
  stats.sprites += sprites_;
  stats.particles += particles_;
  BeginMeshes();
  // A software rasteriser starts on what it was given at each flush while the calls after it
  // are still being shaded and binned: with flushes every few thousand triangles the two
  // overlap instead of taking turns. A GPU driver takes the flush as a hint.
  constexpr int FLUSH_TRIANGLES = 4000;
  int unflushed = 0;
  for (const Batch& batch : order_) {
    const bool pictured = !resources_.GetMeshData(batch.mesh).texture.empty();
    if (!(passes & (pictured ? PICTURED_MESHES : PLAIN_MESHES))) continue;
    const int before = stats.triangles;
    DrawInstances(batch.mesh, batch.first, batch.count, 0.0f, glm::vec4(0.0f), stats);
    unflushed += stats.triangles - before;
    if (unflushed >= FLUSH_TRIANGLES) {
      glFlush();
      unflushed = 0;
    }
  }
  if (unflushed > 0) glFlush();
  // Highlights: the mesh grown along its normals, back faces only, in a flat colour.
  if (!highlights_.empty() && (passes & PLAIN_MESHES)) {
    glCullFace(GL_FRONT);
    for (const Batch& batch : highlights_) {
      DrawInstances(batch.mesh, batch.first, batch.count, batch.outline.a,
                    glm::vec4(glm::vec3(batch.outline), 1.0f), stats);
    }
    glCullFace(GL_BACK);
  }
  glBindVertexArray(0);

  // Shadows, then sprites and particles: blended, over the world, never writing depth.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  if (!shadows_.empty() && (passes & SHADOWS)) {
    quads_.Begin();
    for (const QuadItem& item : shadows_) quads_.AddQuad(item.texture, item.corners);
    stats.drawCalls += quads_.Draw(viewProjection_, font_);
  }
  if (!items_.empty() && (passes & SPRITES)) {
    glDisable(GL_DEPTH_TEST);
    quads_.Begin();
    for (const QuadItem& item : items_) quads_.AddQuad(item.texture, item.corners);
    stats.drawCalls += quads_.Draw(viewProjection_, font_);
  }
  glDepthMask(GL_TRUE);
}

}  // namespace engine
