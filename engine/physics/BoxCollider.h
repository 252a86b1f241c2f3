#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A box in its object's local space, for picking with rays. It follows the object's full world
// matrix, so rotation, non-uniform scale and parents all shape it.
class BoxCollider : public Component {
 public:
  BoxCollider();

  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  // Pure geometry: ignores enabled and active state (Physics::Raycast filters those).
  // A ray starting inside the box hits at distance 0, at its origin. A hit exactly at
  // maxDistance counts. A box whose object has zero scale on some axis cannot be hit.
  // On a miss, hit is reset to empty.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

  // Rises with every collider made, so ties can go to the earlier one.
  std::uint64_t CreationIndex() const { return creationIndex_; }

 private:
  std::uint64_t creationIndex_;
};

}  // namespace engine
