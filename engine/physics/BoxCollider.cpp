#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

std::uint64_t nextCreationIndex = 0;

// Narrows [tNear, tFar] to where the ray is between the two planes of one slab.
bool ClipSlab(float origin, float direction, float low, float high, float& tNear, float& tFar) {
  if (direction == 0.0f) {
    return origin >= low && origin <= high;
  }
  float t1 = (low - origin) / direction;
  float t2 = (high - origin) / direction;
  if (t1 > t2) {
    std::swap(t1, t2);
  }
  if (t1 > tNear) {
    tNear = t1;
  }
  if (t2 < tFar) {
    tFar = t2;
  }
  return tNear <= tFar;
}

}  // namespace

BoxCollider::BoxCollider() : creationIndex_(nextCreationIndex++) {}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  hit = RaycastHit{};
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
    return false;
  }
  const glm::vec3 direction = ray.direction / length;

  const glm::mat4& toWorld = GetTransform().LocalToWorld();
  // A flattened object (scaled to zero while it pops in or out) has no inverse and no volume.
  const float det = glm::determinant(glm::mat3(toWorld));
  if (det == 0.0f || !std::isfinite(det)) {
    return false;
  }
  const glm::mat4 toLocal = glm::inverse(toWorld);

  // An affine map keeps the ray parameter, so t along the local ray is the world distance
  // along the normalized world ray.
  const glm::vec3 localOrigin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
  const glm::vec3 half = glm::abs(size) * 0.5f;
  const glm::vec3 low = center - half;
  const glm::vec3 high = center + half;

  float tNear = 0.0f;
  float tFar = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    if (!ClipSlab(localOrigin[axis], localDirection[axis], low[axis], high[axis], tNear, tFar)) {
      return false;
    }
  }

  hit.object = &Owner();
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = tNear;
  hit.point = ray.origin + direction * tNear;
  return true;
}

}  // namespace engine
