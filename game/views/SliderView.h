#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/views/SliderNode.h"

namespace game {

// The home screen's pager: the pages side by side, one canvas width apart, and a tab indicator
// under the tab of the page in view. Pages change only by ShowNodeByIndex; a request that
// arrives while a slide runs is dropped.
class SliderView : public engine::Component {
 public:
  enum class MovingState { IDLE = 0, MOVING = 1 };
  static constexpr float SLIDE_SECONDS = 0.35f;
  // The distance between two tab buttons, which the indicator travels per page.
  static constexpr float TAB_SPACING = 145.0f;

  // Set when the scene is built.
  std::vector<engine::Handle<SliderNode>> nodeList;
  float canvasWidth = 720.0f;
  engine::Handle<engine::RectTransform> arrow;
  engine::Handle<engine::Canvas> canvas;

  int midleNodeIndex = 0;
  int currentNodeIndex = 0;
  MovingState currentState = MovingState::IDLE;
  float witdhScreenSize = 0.0f;

  // Measures the page width, refreshes every page and lays them out around the middle one.
  void InitSlider();
  void ShowMiddleNode();
  void ShowNodeByIndex(int index);

 protected:
  // A screen turned or resized: the pages stand one new width apart, the one in view kept.
  void Update(float) override;

 private:
  void MoveNode(int i, float delta, int target);
  static void PlaceNode(SliderNode& node, float x);
  // A page slide's length: shorter with motion reduced.
  static float SlideSeconds();
  // Stops a slide still running from before a re-entry, so it cannot carry the fresh layout
  // away when it ends.
  void StopSlide();
  float NodeX(int i, int inView) const { return witdhScreenSize * static_cast<float>(i - inView); }

  std::vector<engine::TweenHandle> slide_;
  engine::TweenHandle arrowMove_;
  float arrowMiddleX_ = 0.0f;
  bool arrowMeasured_ = false;
  int slideTarget_ = 0;
};

}  // namespace game
