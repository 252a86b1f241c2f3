#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Scene;

// A perspective view from its object's position and rotation, looking along Forward() (-z).
// Scale on the object or its parents is ignored. Screen points are pixels of
// GetServices().screen, origin at the bottom left, y up.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;           // vertical, degrees
  float horizontalFieldOfView = 0.0f;  // degrees; when > 0 it wins and the vertical one follows
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  bool isMain = true;

  // The first camera, in creation order, that is active, enabled and marked main; or null.
  static Camera* Main(const Scene& scene);

  float Aspect() const;  // width / height of the screen
  // Degrees. With a horizontal field of view set, a tall screen gets a taller view, so the
  // board's width fits on any phone.
  float VerticalFieldOfView() const;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;  // OpenGL clip space: right-handed, depth -1..1

  // (x pixels, y pixels, depth), depth being the distance along Forward(), negative behind.
  // A point with depth 0 has no screen position: its x and y come out infinite.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The inverse of WorldToScreenPoint for any depth; depth 0 answers the camera's position.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Starts on the near plane, so only what the camera draws can be hit; the direction is a
  // unit vector through the pixel.
  Ray ScreenPointToRay(const glm::vec2& screen) const;

 private:
  glm::vec2 ScreenSize() const;
  // Half the view's width and height at depth 1.
  glm::vec2 HalfExtentAtUnitDepth() const;
  // The camera's world pose without scale: the inverse of ViewMatrix.
  glm::mat4 CameraToWorld() const;
  // The view-space direction through a pixel, scaled so its depth is 1.
  glm::vec3 ViewDirection(const glm::vec2& screen) const;
};

}  // namespace engine
