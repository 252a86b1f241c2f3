// One headless frame of a busy scene: 1,000 active objects with a per-frame step each and
// 500 running tweens.
#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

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

}  // namespace
