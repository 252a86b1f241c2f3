#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace engine {

// A portrait phone screen with one canvas, and the runtime's per-frame order of input, UI
// events and the scene.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { services.input = &input; }

  void Frame() {
    input.BeginFrame();
    events.Process(scene, input);
    scene.Frame(1.0f / 60.0f);
  }
  void Resize(int width, int height) {
    services.screen = {width, height};
    Frame();
  }
  void Tap(glm::vec2 down, glm::vec2 up) {
    input.FeedPointerDown(down);
    Frame();
    input.FeedPointerUp(up);
    Frame();
  }
  void Tap(glm::vec2 at) { Tap(at, at); }

  // A fixed-size element anchored at one point of its parent.
  RectTransform& Box(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size,
                     glm::vec2 position = glm::vec2(0.0f), glm::vec2 pivot = glm::vec2(0.5f)) {
    RectTransform& rect = UiRectOf(*CreateUiObject(scene, name, parent));
    PlaceAt(rect, anchor, pivot, size, position);
    return rect;
  }
  // The same with an Image that catches taps.
  Image& ImageBox(const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 size,
                  glm::vec2 position = glm::vec2(0.0f)) {
    RectTransform& rect = Box(name, parent, anchor, size, position);
    return *rect.Owner().AddComponent<Image>();
  }
  Transform* Root() { return &canvas->GetTransform(); }

  Services services;
  Input input;
  Scene scene{services};
  EventSystem events;
  Canvas* canvas = CreateCanvas(scene, "UI");
};

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine
