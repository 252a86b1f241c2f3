/*
 * Fills the registry with one factory per engine component. Each factory adds its component to the
 * object first and then, where it has properties, overwrites the fields from them. A bad property
 * leaves the component in place with a default and an entry in the reader's error list;
 * Resources::Instantiate then destroys the whole tree.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register("BoxCollider", [](GameObject& o, const PropReader& p) {
    auto* c = o.AddComponent<BoxCollider>();
    // Passing the field's current value as the fallback keeps the component's own default when the
    // key is absent.
    c->center = p.Vec3("center", c->center);
    c->size = p.Vec3("size", c->size);
  });
  registry.Register("MeshRenderer", [](GameObject& o, const PropReader& p) {
    auto* c = o.AddComponent<MeshRenderer>();
    c->mesh = p.String("mesh", "");
    // Without "color" the material keeps the base colour it already has; a malformed one is
    // reported and sets white. A new renderer must already hold a first material.
    if (p.Has("color"))
      c->materials[0].SetColor(Material::BASE_COLOR, p.Vec4("color", glm::vec4(1)));
    c->enabled = p.Bool("enabled", true);
  });
  registry.Register("OutlineHighlight",
                    [](GameObject& o, const PropReader&) { o.AddComponent<OutlineHighlight>(); });
  registry.Register("SpriteRenderer", [](GameObject& o, const PropReader& p) {
    auto* c = o.AddComponent<SpriteRenderer>();
    c->sprite = p.String("sprite", "");
    c->color = p.Vec4("color", c->color);
    c->size = p.Vec2("size", c->size);
    c->sortingOrder = p.Int("sortingOrder", 0);
  });
  registry.Register("ParticleSystem", [](GameObject& o, const PropReader& p) {
    auto* c = o.AddComponent<ParticleSystem>();
    c->preset = p.String("preset", "");
    c->duration = p.Float("duration", c->duration);
    c->loop = p.Bool("loop", false);
  });
  registry.Register("Animator",
                    [](GameObject& o, const PropReader&) { o.AddComponent<Animator>(); });
  registry.Register("AudioSource", [](GameObject& o, const PropReader& p) {
    auto* c = o.AddComponent<AudioSource>();
    c->clip = p.String("clip", "");
    c->loop = p.Bool("loop", false);
    c->playOnStart = p.Bool("playOnStart", false);
  });
}

}  // namespace engine
