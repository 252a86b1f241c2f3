#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/TweenManager.h"

namespace engine {

class Scene;
class Transform;

enum class Axis { X = 0, Y = 1, Z = 2 };

enum class RotateMode {
  SHORTEST,    // the shortest way between the two orientations
  BEYOND_360,  // Euler angles interpolated as numbers: 0 → 720 turns twice
};

// Builders for the animations the game uses. Each starts playing at once (from the next frame)
// and dies with the object it animates. All durations are seconds of frame time.
TweenHandle TweenFloat(Scene& scene, std::function<float()> getter,
                       std::function<void(float)> setter, float end, float duration);
TweenHandle TweenMove(Transform& transform, const glm::vec3& worldEnd, float duration);
TweenHandle TweenLocalMove(Transform& transform, const glm::vec3& localEnd, float duration);
// One local axis, absolute or (with SetRelative) by an offset.
TweenHandle TweenLocalMoveAxis(Transform& transform, Axis axis, float end, float duration);
TweenHandle TweenScale(Transform& transform, const glm::vec3& end, float duration);
TweenHandle TweenScaleAxis(Transform& transform, Axis axis, float end, float duration);
// World rotation to Euler angles (degrees).
TweenHandle TweenRotate(Transform& transform, const glm::vec3& eulerEnd, float duration,
                        RotateMode mode = RotateMode::SHORTEST);
TweenHandle TweenLocalRotate(Transform& transform, const glm::vec3& eulerEnd, float duration,
                             RotateMode mode = RotateMode::SHORTEST);
// Follows local-space points with straight segments at constant speed, from the current local
// position through every point. resolution is kept for curved paths; straight ones ignore it.
TweenHandle TweenLocalPath(Transform& transform, std::vector<glm::vec3> points, float duration,
                           int resolution = 10);

}  // namespace engine
