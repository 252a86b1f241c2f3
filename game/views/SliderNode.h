#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A page of the home screen's pager. The pages stand side by side, one screen wide each; the
// pager places them by the left and right edge offsets of nodeTransform.
class SliderNode : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::RectTransform> nodeTransform;

  virtual void InitNode() = 0;
  // True while the page holds a reward the player can take now (its tab shows a badge). Read
  // from the save, so it holds before the page was ever opened.
  virtual bool HasSomethingToClaim() const { return false; }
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

}  // namespace game
