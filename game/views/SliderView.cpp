/*
 * Lays the pages out in a row and slides them all together when another tab is picked. InitSlider
 * measures and places them around the middle page but leaves currentNodeIndex alone;
 * ShowMiddleNode sets it, so it belongs after InitSlider. ShowNodeByIndex starts the tweens, and
 * currentNodeIndex changes only when the slide finishes, so until then positions are computed from
 * the old page. Update repeats the layout when the canvas width changes.
 */
#include "game/views/SliderView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/managers/PlayerSettings.h"
#include "game/views/BaseView.h"

namespace game {

void SliderView::InitSlider() {
  StopSlide();
  if (arrow && !arrowMeasured_) {
    // The layout puts the indicator under the middle tab, and no slide has run yet.
    arrowMiddleX_ = arrow->GetTransform().LocalPosition().x;
    // Measured once: on a later entry the indicator may stand under another tab, and its place
    // there would be taken for the middle.
    arrowMeasured_ = true;
  }
  engine::RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
  witdhScreenSize = canvasRect ? canvasRect->Size().x : canvasWidth;
  const int count = static_cast<int>(nodeList.size());
  // Five pages give 2 and four give 1. An empty list gives 0, since -1 / 2 truncates to zero, and
  // ShowMiddleNode's range check catches that.
  midleNodeIndex = (count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    SliderNode* node = nodeList[static_cast<size_t>(i)].Get();
    if (!node) continue;
    node->InitNode();
    node->ShowNode();
    // At a width of 720 with page 2 in the middle, pages 0 to 4 stand at -1440, -720, 0, 720 and
    // 1440.
    PlaceNode(*node, NodeX(i, midleNodeIndex));
  }
  currentState = MovingState::IDLE;
}

void SliderView::Update(float) {
  const engine::RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
  // A width of 0 means InitSlider has not measured yet. The exact comparison works because the
  // stored width is a copy of this same value.
  if (!canvasRect || witdhScreenSize <= 0.0f || canvasRect->Size().x == witdhScreenSize) return;
  // A slide cut short lands on its page at once.
  const bool sliding = currentState == MovingState::MOVING;
  StopSlide();
  // StopSlide also cuts off the slide's finish step, which would have set the page, so it is set
  // here before the layout uses it.
  if (sliding) currentNodeIndex = slideTarget_;
  currentState = MovingState::IDLE;
  witdhScreenSize = canvasRect->Size().x;
  for (int i = 0; i < static_cast<int>(nodeList.size()); ++i) {
    if (SliderNode* node = nodeList[static_cast<size_t>(i)].Get()) {
      PlaceNode(*node, NodeX(i, currentNodeIndex));
    }
  }
  if (arrow && arrowMeasured_) {
    engine::Transform& t = arrow->GetTransform();
    glm::vec3 position = t.LocalPosition();
    // Computed from the measured middle rather than from where the indicator stopped: with middle
    // page 2 and page 4 in view it stands 290 to the right.
    position.x =
        arrowMiddleX_ + TAB_SPACING * static_cast<float>(currentNodeIndex - midleNodeIndex);
    t.SetLocalPosition(position);
  }
}

void SliderView::ShowMiddleNode() {
  currentNodeIndex = midleNodeIndex;
  if (midleNodeIndex >= 0 && midleNodeIndex < static_cast<int>(nodeList.size())) {
    if (SliderNode* node = nodeList[static_cast<size_t>(midleNodeIndex)].Get()) node->ShowNode();
  }
  // The indicator belongs under the middle tab; it stands there unless a slide was cut short
  // by a level started mid-slide, and then it would point at the wrong tab from here on.
  if (arrow && arrowMeasured_) {
    engine::Transform& t = arrow->GetTransform();
    glm::vec3 position = t.LocalPosition();
    position.x = arrowMiddleX_;
    t.SetLocalPosition(position);
  }
}

void SliderView::ShowNodeByIndex(int index) {
  // Checked before the sound, so a dropped request is silent.
  if (currentState == MovingState::MOVING) return;
  engine::Log::Debug("slider: page " + std::to_string(index));
  BaseView::PlayButtonSound();
  if (index != currentNodeIndex) {
    currentState = MovingState::MOVING;
    slideTarget_ = index;
    // Going from page 2 to page 3 at a width of 720 gives -720: every page moves left, and page 3
    // goes from 720 to 0.
    const float delta = witdhScreenSize * static_cast<float>(currentNodeIndex - index);
    for (int i = 0; i < static_cast<int>(nodeList.size()); ++i) MoveNode(i, delta, index);
  }
  if (arrow) {
    // The move is relative and counts from the old page, one TAB_SPACING per page. Asking for the
    // page already in view gives a move of zero.
    arrowMove_ = engine::TweenLocalMoveAxis(
                     arrow->GetTransform(), engine::Axis::X,
                     static_cast<float>(index - currentNodeIndex) * TAB_SPACING, SlideSeconds())
                     .SetRelative()
                     .SetEase(engine::Ease::IN_QUAD)
                     .SetTarget(&arrow->Owner());
  }
}

// Slides one page by tweening its left and right offsets over the same distance and time, so its
// width is kept. Only the last entry of the list carries the finish step, which makes the slider
// idle again once per slide.
void SliderView::MoveNode(int i, float delta, int target) {
  SliderNode* node = nodeList[static_cast<size_t>(i)].Get();
  const bool last = i == static_cast<int>(nodeList.size()) - 1;
  auto finish = [this, target] {
    currentState = MovingState::IDLE;
    currentNodeIndex = target;
  };
  if (!node || !node->nodeTransform) {
    // A missing page must not leave the slider moving for good.
    if (last) StartRoutine(SlideSeconds(), finish);
    return;
  }
  engine::Handle<engine::RectTransform> rect = node->nodeTransform;
  // The start comes from the page index, not from the rect, so it matches what PlaceNode would
  // have set. The y offsets are captured now and written back unchanged.
  const float from = NodeX(i, currentNodeIndex);
  const float leftY = rect->OffsetMin().y;
  const float rightY = rect->OffsetMax().y;
  engine::Scene& scene = GetScene();
  slide_.push_back(engine::TweenFloat(
                       scene, [from] { return from; },
                       [rect, leftY](float x) {
                         // The handle is tested at each step because the page can go away while
                         // the tween still runs.
                         if (rect) rect->SetOffsetMin({x, leftY});
                       },
                       from + delta, SlideSeconds())
                       .SetEase(engine::Ease::IN_QUAD)
                       .SetTarget(&Owner()));
  engine::TweenHandle right = engine::TweenFloat(
                                  scene, [from] { return from; },
                                  [rect, rightY](float x) {
                                    if (rect) rect->SetOffsetMax({x, rightY});
                                  },
                                  from + delta, SlideSeconds())
                                  .SetEase(engine::Ease::IN_QUAD)
                                  .SetTarget(&Owner());
  if (last) right.OnComplete(finish);
  slide_.push_back(right);
}

float SliderView::SlideSeconds() { return PlayerSettings::CurrentMotion().Flight(SLIDE_SECONDS); }

void SliderView::PlaceNode(SliderNode& node, float x) {
  engine::RectTransform* rect = node.nodeTransform.Get();
  if (!rect) return;
  rect->SetOffsetMin({x, rect->OffsetMin().y});
  rect->SetOffsetMax({x, rect->OffsetMax().y});
}

// Killing the routines matters as well: when the last page is missing, a timer holds the finish
// step and would later set an outdated page. currentState is left as it is, so callers reset it
// themselves.
void SliderView::StopSlide() {
  for (engine::TweenHandle& tween : slide_) tween.Kill();
  slide_.clear();
  arrowMove_.Kill();
  StopAllRoutines();
}

}  // namespace game
