/*
 * Flattens the scene's canvases into arrays that can be read without walking the hierarchy. Update
 * compares the scene with what was last seen and, on a difference, Rebuild sorts the canvases and
 * Collect walks each one. Entries hold index ranges into the shared group and button arrays, and
 * the arrays hold raw pointers, so call Update before reading them.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void UiDrawOrder::Update(const Scene& scene) {
  // The scene's address is compared too, since two scenes can have the same version number.
  if (&scene == scene_ && scene.HierarchyVersion() == version_ && !CanvasesChanged(scene)) return;
  Rebuild(scene);
}

bool UiDrawOrder::CanvasesChanged(const Scene& scene) const {
  const ComponentsOf<Canvas> active = scene.ActiveComponentsOf<Canvas>();
  // Equal sizes make it valid to index both lists together below.
  if (active.size() != seen_.size()) return true;
  for (size_t i = 0; i < seen_.size(); ++i) {
    const Canvas* canvas = active[i];
    if (canvas != seen_[i].canvas || canvas->sortingOrder != seen_[i].sortingOrder ||
        canvas->enabled != seenEnabled_[i]) {
      return true;
    }
  }
  return false;
}

void UiDrawOrder::Rebuild(const Scene& scene) {
  ++rebuilds_;
  // What the walk below looks up on every object is found by its bit from now on.
  scene.Track<Graphic>();
  scene.Track<Button>();
  scene.Track<CanvasGroup>();
  scene.Track<RectTransform>();
  scene_ = &scene;
  version_ = scene.HierarchyVersion();
  seen_.clear();
  seenEnabled_.clear();
  canvases_.clear();
  for (Canvas* canvas : scene.ActiveComponentsOf<Canvas>()) {
    // Disabled canvases are recorded as well: without them the sizes in CanvasesChanged would
    // differ on every call and force a rebuild each time.
    seen_.push_back({canvas, canvas->sortingOrder});
    seenEnabled_.push_back(canvas->enabled);
    if (canvas->enabled) canvases_.push_back(canvas);
  }
  // Stable, so canvases with equal orders keep the scene's order: 5, 0, 5 becomes 0, first 5,
  // second 5.
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  entries_.clear();
  groups_.clear();
  buttons_.clear();
  canvasBegin_.clear();
  for (const Canvas* canvas : canvases_) {
    canvasBegin_.push_back(entries_.size());
    Collect(*canvas);
  }
  // One extra end mark closes the last canvas's range: canvases with 3 and 2 graphics give 0, 3,
  // 5.
  canvasBegin_.push_back(entries_.size());
}

void UiDrawOrder::Collect(const Canvas& canvas) {
  // Depth-first pre-order, as Canvas::GraphicsInDrawOrder; nested canvases draw on their own.
  std::vector<const GameObject*> stack{&canvas.Owner()};
  while (!stack.empty()) {
    const GameObject* object = stack.back();
    stack.pop_back();
    // Skipping here drops the whole subtree, as its children are never pushed.
    if (!object->ActiveInHierarchy()) continue;
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
      Entry entry;
      entry.graphic = graphic;
      entry.image = dynamic_cast<const Image*>(graphic);
      entry.text = entry.image ? nullptr : dynamic_cast<const Text*>(graphic);
      entry.groupsBegin = static_cast<uint32_t>(groups_.size());
      entry.buttonsBegin = static_cast<uint32_t>(buttons_.size());
      bool belowCanvas = true;
      // The walk starts at the object itself, so its own button and groups count. Buttons stop at
      // the first level with a Canvas, that level included, while groups are gathered up to the
      // root.
      for (const Transform* t = &object->GetTransform(); t; t = t->Parent()) {
        const GameObject& level = t->Owner();
        if (belowCanvas && level.GetComponent<Canvas>()) belowCanvas = false;
        if (belowCanvas) {
          if (const Button* button = level.GetComponent<Button>()) buttons_.push_back(button);
        }
        for (const CanvasGroup* group : level.GetComponents<CanvasGroup>())
          groups_.push_back(group);
      }
      entry.groupsEnd = static_cast<uint32_t>(groups_.size());
      entry.buttonsEnd = static_cast<uint32_t>(buttons_.size());
      entries_.push_back(entry);
    }
    const auto& children = object->GetTransform().Children();
    // Pushed in reverse because the stack pops the last one first: children A, B, C go in as C, B,
    // A and come out in order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (!(*it)->Owner().GetComponent<Canvas>()) stack.push_back(&(*it)->Owner());
    }
  }
}

float UiDrawOrder::GroupAlpha(const Entry& entry) const {
  float alpha = 1.0f;
  for (uint32_t i = entry.groupsBegin; i < entry.groupsEnd; ++i) {
    if (groups_[i]->enabled) alpha *= groups_[i]->alpha;
  }
  return alpha;
}

const Button* UiDrawOrder::PressedButton(const Entry& entry) const {
  for (uint32_t i = entry.buttonsBegin; i < entry.buttonsEnd; ++i) {
    if (buttons_[i]->IsPressed()) return buttons_[i];
  }
  return nullptr;
}

}  // namespace engine
