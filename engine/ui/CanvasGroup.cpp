/*
 * Walks from an object up to the root of its hierarchy on each query and folds the enabled groups
 * it meets into one answer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Stops at the first refusal; with no enabled group on the path the answer is true.
template <class Test>
bool AllGroups(const GameObject& object, Test test) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    for (const CanvasGroup* group : t->Owner().GetComponents<CanvasGroup>()) {
      if (group->enabled && !test(*group)) return false;
    }
  }
  return true;
}

}  // namespace

// A 0.5 group under another 0.5 group gives 0.25.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    for (const CanvasGroup* group : t->Owner().GetComponents<CanvasGroup>()) {
      if (group->enabled) alpha *= group->alpha;
    }
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace engine
