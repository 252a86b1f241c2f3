// One headless frame of a busy scene: 1,000 active objects with a per-frame step each and
// 500 running tweens; and a frame of an interface as more and more views are added to it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0.0f;

 protected:
  void Update(float deltaTime) override { angle += deltaTime; }
};

void BM_HeadlessFrame(benchmark::State& state) {
  engine::Services services;
  engine::Scene scene(services);
  engine::GameObject* root = scene.CreateObject("root");
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* o = scene.CreateObject("o" + std::to_string(i), &root->GetTransform());
    o->AddComponent<Spinner>();
    if (i % 2 == 0) {
      engine::TweenLocalMoveAxis(o->GetTransform(), engine::Axis::X, 5.0f, 1.5f)
          .SetRelative()
          .SetLoops(-1, engine::LoopType::YOYO);
    }
  }
  scene.Frame(1.0f / 60.0f);
  for (auto _ : state) {
    scene.Frame(1.0f / 60.0f);
  }
  state.counters["tweens"] = engine::Tweens(scene).Count();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// A frame of the runtime's order (input, interface events, the scene) over three canvases,
// with views of 50 images each added: the range's argument is the number of extra objects,
// half in views that are hidden and half in views that are shown. The frame should cost the
// same however many there are, beyond the views' own per-frame work.
void BM_InterfaceFrameAsViewsAreAdded(benchmark::State& state) {
  engine::Services services;
  engine::Input input;
  services.input = &input;
  engine::Scene scene(services);
  engine::EventSystem events;
  engine::Canvas* canvases[] = {engine::CreateCanvas(scene, "UI"),
                                engine::CreateCanvas(scene, "Popups", 10),
                                engine::CreateCanvas(scene, "Loading", 20)};
  const int extra = static_cast<int>(state.range(0));
  for (int view = 0; view * 50 < extra; ++view) {
    engine::GameObject* root = engine::CreateUiObject(scene, "View" + std::to_string(view),
                                                      &canvases[view % 3]->GetTransform());
    if (view % 2 == 1) root->SetActive(false);
    for (int i = 1; i < 50; ++i) {
      engine::CreateUiObject(scene, "Item", &root->GetTransform())->AddComponent<engine::Image>();
    }
  }
  const auto frame = [&] {
    input.BeginFrame();
    events.Process(scene, input);
    scene.Frame(1.0f / 60.0f);
  };
  frame();
  for (auto _ : state) frame();
  state.counters["objects"] = scene.ObjectCount();
}
BENCHMARK(BM_InterfaceFrameAsViewsAreAdded)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(0)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000);

}  // namespace
