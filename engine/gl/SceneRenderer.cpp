#include "engine/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Camera.h"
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

struct QuadItem {
  int order;
  float depth;
  GLuint texture;
  QuadBatch::Vertex corners[4];
};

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

void SceneRenderer::Warm(const Scene& scene, int width, int height) {
  // A few meshes a frame keep each frame short; a good's mesh is built from its recipe here.
  constexpr int MESHES_PER_STEP = 4;
  int built = 0;
  for (MeshRenderer* renderer : scene.FindObjectsOfType<MeshRenderer>()) {
    if (!renderer->enabled || renderer->mesh.empty() || uploaded_.count(renderer->mesh)) continue;
    if (built++ == MESHES_PER_STEP) return;
    resources_.GetMesh(renderer->mesh, instanceBuffer_);
    const MeshData& data = resources_.GetMeshData(renderer->mesh);
    if (!data.texture.empty()) resources_.GetTexture(data.texture);
    uploaded_.insert(renderer->mesh);
  }
  if (built > 0) return;
  constexpr unsigned PASSES[] = {PICTURED_MESHES, PLAIN_MESHES, SHADOWS, SPRITES};
  if (warmPass_ >= static_cast<int>(std::size(PASSES))) return;
  RenderStats unseen;
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  Draw(scene, width, height, unseen, PASSES[warmPass_++]);
  glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Draw(const Scene& scene, int width, int height, RenderStats& stats,
                         unsigned passes) {
  Camera* camera = Camera::Main(scene);
  if (!camera || width <= 0 || height <= 0) return;
  const glm::mat4 view = camera->ViewMatrix();
  const glm::mat4 viewProjection = camera->ProjectionMatrix() * view;
  const glm::vec3 cameraPosition = camera->GetTransform().Position();
  const glm::vec3 right = glm::vec3(view[0][0], view[1][0], view[2][0]);
  const glm::vec3 up = glm::vec3(view[0][1], view[1][1], view[2][1]);
  const glm::vec3 forward = -glm::vec3(view[0][2], view[1][2], view[2][2]);

  // Opaque meshes, grouped by mesh so each group is one instanced call, each instance with
  // the depth of its bounds' middle.
  std::map<std::string, std::vector<std::pair<float, Instance>>, std::less<>> groups;
  std::map<std::string, std::vector<Instance>, std::less<>> outlined;
  std::map<std::string, glm::vec4, std::less<>> outlineLook;
  std::vector<QuadItem> shadows;
  const GLuint shadowTexture = resources_.GetTexture(CONTACT_SHADOW);
  scene.Track<OutlineHighlight>();  // looked up on every renderer below
  for (MeshRenderer* renderer : scene.ActiveComponentsOf<MeshRenderer>()) {
    if (!renderer->enabled || renderer->mesh.empty()) continue;
    const glm::mat4& model = renderer->GetTransform().LocalToWorld();
    const glm::vec4 tint =
        renderer->materials.empty() ? glm::vec4(1.0f) : renderer->materials.front().DrawnTint();
    const glm::vec3 middle =
        glm::vec3(model * glm::vec4(resources_.GetMesh(renderer->mesh, instanceBuffer_).center, 1));
    groups[renderer->mesh].push_back(
        {glm::dot(middle - cameraPosition, forward), Instance{model, tint}});
    const MeshData& data = resources_.GetMeshData(renderer->mesh);
    if (data.contactShadow.x > 0.0f && data.contactShadow.y > 0.0f) {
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
      shadows.push_back(item);
    }
    if (auto* highlight = renderer->Owner().GetComponent<OutlineHighlight>();
        highlight && highlight->enabled && highlight->highlighted) {
      outlined[renderer->mesh].push_back({model, tint});
      outlineLook[renderer->mesh] =
          glm::vec4(highlight->color.r, highlight->color.g, highlight->color.b, highlight->width);
    }
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  for (const GlShader* shader : {&textured_, &plain_}) {
    glUseProgram(shader->Program());
    glUniformMatrix4fv(shader->Uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(shader->Uniform("uCamera"), 1, &cameraPosition[0]);
  }
  glActiveTexture(GL_TEXTURE0);
  // Nearest first, group by group and within each group, so the depth test spares what is
  // hidden: the goods go before the shelves they stand in, the wall behind everything last.
  struct Batch {
    float depth;
    const std::string* mesh;
    size_t first;
    size_t count;
  };
  std::vector<Batch> order;
  for (auto& [mesh, instances] : groups) {
    std::sort(instances.begin(), instances.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    order.push_back({instances.front().first, &mesh, 0, instances.size()});
  }
  std::sort(order.begin(), order.end(), [](const Batch& a, const Batch& b) {
    return a.depth != b.depth ? a.depth < b.depth : *a.mesh < *b.mesh;
  });
  // Every instance of the frame goes up in one upload; each call starts at its own.
  scratch_.clear();
  for (Batch& batch : order) {
    batch.first = scratch_.size();
    for (const auto& keyed : groups.find(*batch.mesh)->second) scratch_.push_back(keyed.second);
  }
  std::vector<Batch> highlights;
  for (const auto& [mesh, instances] : outlined) {
    highlights.push_back({0.0f, &mesh, scratch_.size(), instances.size()});
    scratch_.insert(scratch_.end(), instances.begin(), instances.end());
  }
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
  // A software rasteriser starts on what it was given at each flush while the calls after it
  // are still being shaded and binned: with flushes every few thousand triangles the two
  // overlap instead of taking turns. A GPU driver takes the flush as a hint.
  constexpr int FLUSH_TRIANGLES = 4000;
  int unflushed = 0;
  for (const Batch& batch : order) {
    const bool pictured = !resources_.GetMeshData(*batch.mesh).texture.empty();
    if (!(passes & (pictured ? PICTURED_MESHES : PLAIN_MESHES))) continue;
    const int before = stats.triangles;
    DrawInstances(*batch.mesh, batch.first, batch.count, 0.0f, glm::vec4(0.0f), stats);
    unflushed += stats.triangles - before;
    if (unflushed >= FLUSH_TRIANGLES) {
      glFlush();
      unflushed = 0;
    }
  }
  if (unflushed > 0) glFlush();
  // Highlights: the mesh grown along its normals, back faces only, in a flat colour.
  if (!highlights.empty() && (passes & PLAIN_MESHES)) {
    glCullFace(GL_FRONT);
    for (const Batch& batch : highlights) {
      const glm::vec4 look = outlineLook[*batch.mesh];
      DrawInstances(*batch.mesh, batch.first, batch.count, look.a, glm::vec4(glm::vec3(look), 1.0f),
                    stats);
    }
    glCullFace(GL_BACK);
  }
  glBindVertexArray(0);

  // Shadows, then sprites and particles: blended, over the world, never writing depth.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  GLuint font = resources_.White();
  if (const TextureLibrary::Texture* t = resources_.Art().textures.FindTexture("font")) {
    (void)t;
    font = resources_.GetTexture("font");
  }
  if (!shadows.empty() && (passes & SHADOWS)) {
    quads_.Begin();
    for (const QuadItem& item : shadows) quads_.AddQuad(item.texture, item.corners);
    stats.drawCalls += quads_.Draw(viewProjection, font);
  }

  std::vector<QuadItem> items;
  TextureLibrary& textures = resources_.Art().textures;
  auto addBillboard = [&](int order, const glm::vec3& center, glm::vec2 half, float angle,
                          const std::string& sprite, const glm::vec4& color, bool additive) {
    const SpriteFrame& frame = textures.Sprite(sprite);
    QuadItem item{order,
                  glm::dot(center - cameraPosition, forward),
                  resources_.GetTexture(frame.texture),
                  {}};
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
    items.push_back(item);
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
    ++stats.sprites;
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
    stats.particles += static_cast<int>(particles.size());
  }
  std::stable_sort(items.begin(), items.end(), [](const QuadItem& a, const QuadItem& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  if (!items.empty() && (passes & SPRITES)) {
    glDisable(GL_DEPTH_TEST);
    quads_.Begin();
    for (const QuadItem& item : items) quads_.AddQuad(item.texture, item.corners);
    stats.drawCalls += quads_.Draw(viewProjection, font);
  }
  glDepthMask(GL_TRUE);
}

}  // namespace engine
