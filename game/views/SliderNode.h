#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A page of the home screen's pager.
class SliderNode : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::RectTransform> nodeTransform;

  virtual void InitNode() = 0;
  virtual void ShowNode() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 1.0f;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  virtual void HideView() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0.0f;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
  }
};

class StoreLayer : public SliderNode {
 public:
  void InitNode() override {}
};

class StampLayer : public SliderNode {
 public:
  void InitNode() override {}
};

}  // namespace game
