// Frame times of the largest board (level 195: nine triple shelves and three singles, the
// deepest rows), drawn off-screen through EGL. Prints frames per second and percentiles, and
// the time from start to the first drawn frame. Each level frame is followed by a frame that
// only clears and one that clears and draws one full-screen quad, so the level's cost can be
// read against the machine's fill rate of the moment. The board is measured at rest (the
// renderer then copies the world it drew before) and again while a front item is dragged round
// in circles, so the world is drawn anew every frame. Run it pinned to two cores with the
// software renderer to see the budget of a small machine:
//   LP_NUM_THREADS=2 taskset -c 0,1 shelfwise_render_bench [frames] [level] [WxH] [world scale]
#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/desktop/OffscreenContext.h"
#include "engine/gl/Framebuffer.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/Renderer.h"
#include "engine/harness/Harness.h"
#include "engine/physics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game/art/FontCache.h"
#include "game/art/GameArt.h"
#include "game/data/ContentRecords.h"
#include "game/scene/GameApp.h"
#include "tests/render/BoardStock.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the whole process (every rasteriser thread) or of this thread alone. On a busy
// machine wall-clock percentiles wander; the work per frame does not.
double CpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1,
                    static_cast<size_t>(std::llround(p * static_cast<double>(v.size() - 1))))];
}

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
  const int level = argc > 2 ? std::max(1, std::atoi(argv[2])) : 195;
  int width = 720, height = 1280;
  if (argc > 3) std::sscanf(argv[3], "%dx%d", &width, &height);
  const float worldScale = argc > 4 ? static_cast<float>(std::atof(argv[4])) : 1.0f;

  std::string error;
  auto context = engine::OffscreenContext::Create(error);
  if (!context) {
    std::fprintf(stderr, "render bench: %s\n", error.c_str());
    return 1;
  }
  engine::RuntimeOptions options;
  const char* content = std::getenv("SHELFWISE_CONTENT");
  options.contentRoot = content ? content : "content";
  options.screen = {width, height};
  engine::Runtime runtime(std::move(options));
  game::GameConfig config;
  config.testLevel = level;
  auto app = game::GameApp::Create(runtime, config);
  if (!app) {
    std::fprintf(stderr, "render bench: %s\n", app.message().c_str());
    return 1;
  }
  const double started = Ms(Clock::now() - start);
  // The art as the desktop prepares it, the glyph bake kept next to the program.
  engine::ArtLibrary art;
  auto goods = game::LoadGoodsCatalog(runtime.GetResources());
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  const std::string program = length > 0 ? std::string(self, static_cast<size_t>(length)) : "";
  const std::string cache = program.substr(0, program.rfind('/') + 1) + "font.atlas.cache";
  engine::Status built =
      std::getenv("SHELFWISE_BENCH_BAKE")
          ? game::GameArt::Build(art, goods ? *goods : game::GoodsCatalog{})
          : game::FontCache::Build(art, goods ? *goods : game::GoodsCatalog{}, cache, {program});
  if (!built) std::fprintf(stderr, "render bench: %s\n", built.message().c_str());
  const double artBuilt = Ms(Clock::now() - start);
  engine::Renderer renderer(art);
  if (!renderer.Init()) return 1;
  renderer.SetWorldScale(worldScale);
  const double rendererReady = Ms(Clock::now() - start);
  engine::Framebuffer target;
  if (!target.Create(width, height)) return 1;
  target.Bind();

  engine::Harness harness(runtime);
  harness.Advance(1);
  const double firstGameFrame = Ms(Clock::now() - start);
  std::vector<int> products;
  for (int id = 1; id <= 58; ++id) products.push_back(id);
  const std::vector<rendertest::StockedItem> stocked =
      rendertest::StockBoard(runtime, (*app)->Board(), products);
  renderer.Draw(runtime.GetScene(), width, height);
  glFinish();
  const double firstFrame = Ms(Clock::now() - start);
  // Let the curtain and the view fades settle before measuring.
  harness.AdvanceSeconds(1.5);

  // The two reference frames: a clear, and a clear and one full-screen quad drawn as the
  // interface draws a plain panel (blended).
  engine::QuadBatch quad;
  if (!quad.Init()) return 1;
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const glm::u8vec4 panel(200, 150, 100, 230);
  const engine::QuadBatch::Vertex corners[4] = {{{0, 0, 0}, {0, 0}, panel},
                                                {{w, 0, 0}, {1, 0}, panel},
                                                {{w, h, 0}, {1, 1}, panel},
                                                {{0, h, 0}, {0, 1}, panel}};
  const glm::mat4 screen = glm::ortho(0.0f, w, 0.0f, h, -1.0f, 1.0f);
  auto clearFrame = [&] {
    glViewport(0, 0, width, height);
    glClearColor(0.96f, 0.82f, 0.62f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  };
  auto quadFrame = [&] {
    clearFrame();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quad.Begin();
    quad.AddQuad(engine::QuadBatch::PLAIN, corners);
    quad.Draw(screen, 0);
  };
  auto timed = [](auto&& draw) {
    const Clock::time_point t0 = Clock::now();
    draw();
    glFinish();
    return Ms(Clock::now() - t0);
  };
  for (int i = 0; i < 5; ++i) timed(quadFrame);

  struct Run {
    std::vector<double> times, logic, clears, quads;
    double processCpu = 0.0, threadCpu = 0.0;
    int kept = 0;
    double redrawn = 0.0;
  };
  auto measure = [&](int count, const std::function<void(int)>& input) {
    Run run;
    for (int i = 0; i < count; ++i) {
      input(i);
      const double processBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
      const double threadBefore = CpuMs(CLOCK_THREAD_CPUTIME_ID);
      const Clock::time_point t0 = Clock::now();
      runtime.Frame(1.0f / 60.0f);
      run.logic.push_back(Ms(Clock::now() - t0));
      renderer.Draw(runtime.GetScene(), width, height);
      glFinish();
      run.times.push_back(Ms(Clock::now() - t0));
      run.processCpu += (CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore) / count;
      run.threadCpu += (CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadBefore) / count;
      run.kept += renderer.Stats().worldKept;
      run.redrawn += renderer.Stats().worldRedrawn / count;
      run.clears.push_back(timed(clearFrame));
      run.quads.push_back(timed(quadFrame));
    }
    return run;
  };
  const Run rest = measure(frames, [](int) {});
  const engine::RenderStats s = renderer.Stats();

  // The nearest front item, held and moved round a circle of a tenth of the screen's width.
  glm::vec2 grip(w * 0.5f, h * 0.5f);
  float nearest = 1e9f;
  engine::Camera* camera = engine::Camera::Main(runtime.GetScene());
  for (const rendertest::StockedItem& item : stocked) {
    if (!item.front || !camera) continue;
    const glm::vec2 at(camera->WorldToScreenPoint(item.object->GetTransform().Position()));
    const float d = glm::length(at - glm::vec2(w * 0.5f, h * 0.5f));
    if (d < nearest) {
      nearest = d;
      grip = at;
    }
  }
  engine::Input& input = runtime.GetInput();
  input.FeedPointerDown(grip);
  runtime.Frame(1.0f / 60.0f);
  const Run drag = measure(frames, [&](int i) {
    const float a = static_cast<float>(i) * 0.1f;
    input.FeedPointerMove(grip + glm::vec2(std::cos(a) - 1.0f, std::sin(a)) * (w * 0.1f));
  });
  input.FeedPointerUp(grip);

  std::printf("world drawn at %.2f of the resolution\n", renderer.WorldScale());
  std::printf("level %d at %dx%d: %d meshes, %d triangles, %d draw calls, %d graphics, %d glyphs\n",
              level, width, height, s.meshInstances, s.triangles, s.drawCalls, s.graphics,
              s.glyphs);
  std::printf(
      "first frame %.1f ms after start (game built %.1f, art %.1f, shaders %.1f, game's first "
      "frame %.1f)\n",
      firstFrame, started, artBuilt, rendererReady, firstGameFrame);
  auto report = [&](const char* what, const Run& run) {
    double total = 0.0;
    for (double t : run.times) total += t;
    const double clear50 = Percentile(run.clears, 0.5), clear95 = Percentile(run.clears, 0.95);
    const double quad50 = Percentile(run.quads, 0.5), quad95 = Percentile(run.quads, 0.95);
    const double p50 = Percentile(run.times, 0.5), p95 = Percentile(run.times, 0.95);
    std::printf("%s: %d frames: %.1f fps, p50 %.2f ms, p95 %.2f ms, p99 %.2f ms\n", what, frames,
                1000.0 * frames / total, p50, p95, Percentile(run.times, 0.99));
    std::printf(
        "  world copied from the frame before in %d of them; drawn again over %.1f %% of"
        " the screen on average\n",
        run.kept, run.redrawn * 100.0);
    std::printf("  of which the game's own frame: p50 %.2f ms\n", Percentile(run.logic, 0.5));
    std::printf("  clear-only frame: p50 %.2f ms, p95 %.2f ms\n", clear50, clear95);
    std::printf("  one full-screen quad frame: p50 %.2f ms, p95 %.2f ms\n", quad50, quad95);
    std::printf(
        "  level frame against them: p50 %.1fx a clear-only frame, %.1fx a one-quad frame;"
        " p95 %.1fx, %.1fx\n",
        p50 / std::max(clear50, 1e-6), p50 / std::max(quad50, 1e-6), p95 / std::max(clear95, 1e-6),
        p95 / std::max(quad95, 1e-6));
    std::printf("  CPU per frame: %.2f ms in all threads, %.2f ms in the main thread\n",
                run.processCpu, run.threadCpu);
  };
  report("at rest", rest);
  report("dragging an item", drag);
  return 0;
}
