#include "game/views/Star.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

glm::vec3 Star::WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Camera& camera,
                                      glm::vec3 worldPoint) {
  const glm::vec3 screen = camera.WorldToScreenPoint(worldPoint);
  // The local point is taken in the canvas's own rect, the frame the canvas transform maps
  // back to the world; the sprite's own rect would move the answer with the sprite.
  glm::vec2 local{0.0f};
  if (engine::RectTransform* rect = canvas.GetRectTransform()) {
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, glm::vec2(screen),
                                                                     local);
  }
  const glm::vec3 world = canvas.GetTransform().TransformPoint({local, 0.0f});
  return {world.x, world.y, 0.0f};
}

void Star::Follow() {
  engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera || !currentCanvas || !starTransform || !refTransform) return;
  starTransform->GetTransform().SetPosition(
      WorldToCanvasPosition(*currentCanvas, *camera, refTransform->GetTransform().Position()));
}

void Star::Update(float) {
  if (GetServices().input->PointerDown()) Follow();
}

}  // namespace game
