/*
 * Finds the nearest box a ray strikes by walking the scene's transforms depth first from each
 * root. One Nearest record is passed by reference down the recursion, carrying the query and the
 * best hit so far, and Raycast copies that hit out at the end.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"

namespace engine {

namespace {

struct Nearest {
  const Ray& ray;
  float maxDistance;
  int layerMask;
  RaycastHit best;
  std::uint64_t bestIndex = 0;
};

// Walks the tree rather than asking the scene for a list, so a cast allocates nothing and an
// inactive subtree is skipped whole. Destroyed objects have already left the tree.
void CastSubtree(const Transform& transform, Nearest& nearest) {
  const GameObject& object = transform.Owner();
  if (!object.ActiveInHierarchy()) {
    return;
  }
  // A layer outside the mask skips only this object's own colliders; its children are still
  // visited, as each has its own layer.
  if (LayerMask::Contains(nearest.layerMask, object.layer)) {
    for (const auto& component : object.Components()) {
      if (!component->IsAlive() || !component->enabled) {
        continue;
      }
      const auto* collider = dynamic_cast<const BoxCollider*>(component.get());
      if (!collider) {
        continue;
      }
      RaycastHit hit;
      if (!collider->Raycast(nearest.ray, nearest.maxDistance, hit)) {
        continue;
      }
      // Ties are real: a ray starting inside two overlapping boxes hits both at distance 0. The
      // creation index then decides, so the order of the tree does not.
      const bool closer =
          !nearest.best.collider || hit.distance < nearest.best.distance ||
          (hit.distance == nearest.best.distance && collider->CreationIndex() < nearest.bestIndex);
      if (closer) {
        nearest.best = hit;
        nearest.bestIndex = collider->CreationIndex();
      }
    }
  }
  for (const Transform* child : transform.Children()) {
    CastSubtree(*child, nearest);
  }
}

}  // namespace

bool Physics::Raycast(const Scene& scene, const Ray& ray, float maxDistance, int layerMask,
                      RaycastHit& hit) {
  Nearest nearest{ray, maxDistance, layerMask, RaycastHit{}};
  for (const Transform* root : scene.Roots()) {
    CastSubtree(*root, nearest);
  }
  hit = nearest.best;
  return hit.collider != nullptr;
}

}  // namespace engine
