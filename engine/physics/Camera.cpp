/*
 * Converts between world space and screen pixels for a perspective camera. The screen size and
 * field of view feed HalfExtentAtUnitDepth, which scales both WorldToScreenPoint and
 * ViewDirection, so projecting and unprojecting agree. ScreenToWorldPoint and ScreenPointToRay
 * both start from ViewDirection and then apply the camera's pose. No result is kept between calls,
 * so a moved camera or resized screen counts from the next call.
 */
#include "engine/physics/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"

namespace engine {

Camera* Camera::Main(const Scene& scene) {
  // Components are listed in creation order, so the first match is the earliest camera.
  for (Camera* camera : scene.ActiveComponentsOf<Camera>()) {
    if (camera->isMain && camera->IsActiveAndEnabled()) {
      return camera;
    }
  }
  return nullptr;
}

glm::vec2 Camera::ScreenSize() const {
  // A window minimised to nothing still needs a finite projection; treat it as one pixel.
  const Screen& screen = GetServices().screen;
  return {screen.width > 0 ? static_cast<float>(screen.width) : 1.0f,
          screen.height > 0 ? static_cast<float>(screen.height) : 1.0f};
}

float Camera::Aspect() const {
  const glm::vec2 size = ScreenSize();
  return size.x / size.y;
}

float Camera::VerticalFieldOfView() const {
  if (horizontalFieldOfView <= 0.0f) {
    return fieldOfView;
  }
  const float halfHorizontal = glm::radians(horizontalFieldOfView) * 0.5f;
  // tan(half the horizontal angle) is the half width at depth 1; dividing by the aspect makes it
  // the half height. With 90 degrees on a 500 x 1000 screen: 1 / 0.5 = 2, and 2 * atan(2) is about
  // 127 degrees.
  return glm::degrees(2.0f * std::atan(std::tan(halfHorizontal) / Aspect()));
}

glm::mat4 Camera::CameraToWorld() const {
  const Transform& transform = GetTransform();
  return glm::translate(glm::mat4(1.0f), transform.Position()) *
         glm::mat4_cast(transform.Rotation());
}

glm::mat4 Camera::ViewMatrix() const {
  // A rigid pose inverts exactly as a transposed rotation and a rotated, negated translation.
  const Transform& transform = GetTransform();
  const glm::mat3 inverseRotation = glm::transpose(glm::mat3_cast(transform.Rotation()));
  glm::mat4 view(inverseRotation);
  view[3] = glm::vec4(-(inverseRotation * transform.Position()), 1.0f);
  return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveRH_NO(glm::radians(VerticalFieldOfView()), Aspect(), nearClip, farClip);
}

glm::vec2 Camera::HalfExtentAtUnitDepth() const {
  const float halfHeight = std::tan(glm::radians(VerticalFieldOfView()) * 0.5f);
  return {halfHeight * Aspect(), halfHeight};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1.0f));
  const float depth = -view.z;
  // The view looks along -z, so depth is positive in front. Behind the camera the negative depth
  // mirrors x and y, so callers must check its sign before using the pixels.
  const glm::vec2 ndc = glm::vec2(view) / (HalfExtentAtUnitDepth() * depth);
  const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * ScreenSize();
  return {pixels, depth};
}

glm::vec3 Camera::ViewDirection(const glm::vec2& screen) const {
  const glm::vec2 ndc = screen / ScreenSize() * 2.0f - 1.0f;
  return {ndc * HalfExtentAtUnitDepth(), -1.0f};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  // The direction has z = -1, so scaling by screen.z gives a depth along Forward(), not a distance
  // from the camera.
  const glm::vec3 view = ViewDirection(glm::vec2(screen)) * screen.z;
  return glm::vec3(CameraToWorld() * glm::vec4(view, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 view = ViewDirection(screen);
  const glm::mat4 toWorld = CameraToWorld();
  const glm::vec3 direction = glm::vec3(toWorld * glm::vec4(view, 0.0f));
  Ray ray;
  // Uses the direction before it is normalized: only at depth 1 does nearClip put the origin on
  // the near plane for off-centre pixels too.
  ray.origin = glm::vec3(toWorld * glm::vec4(view * nearClip, 1.0f));
  ray.direction = glm::normalize(direction);
  return ray;
}

}  // namespace engine
