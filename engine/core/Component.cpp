/*
 * Reaches the scene and its services through the owner, so these calls need a component already
 * attached to an object: owner_ is still null during construction. Routines go to the scene's
 * scheduler together with this component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
Scene& Component::GetScene() const { return owner_->GetScene(); }
Services& Component::GetServices() const { return owner_->GetScene().GetServices(); }

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled && owner_->ActiveInHierarchy();
}

void Component::StartRoutine(double seconds, std::function<void()> fn) {
  Scene& scene = GetScene();
  scene.GetRoutines().Schedule(*this, seconds, std::move(fn), scene.FrameCount());
}

void Component::StopAllRoutines() { GetScene().GetRoutines().Cancel(*this); }

}  // namespace engine
