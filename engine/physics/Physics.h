#pragma once

#include <limits>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Scene;

// Ray casts against the scene's box colliders.
class Physics {
 public:
  Physics() = delete;

  static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

  // The nearest hit among enabled colliders whose object is active in the hierarchy and whose
  // layer is in layerMask; equal distances go to the collider created first. A linear walk of
  // the scene tree with no allocation, which suits a few casts a frame against a few hundred
  // boxes. On a miss, hit is reset to empty.
  static bool Raycast(const Scene& scene, const Ray& ray, float maxDistance, int layerMask,
                      RaycastHit& hit);
};

}  // namespace engine
