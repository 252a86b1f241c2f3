#include "app/Desktop.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

#include "app/Headless.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/OffscreenContext.h"
#include "engine/gl/Framebuffer.h"
#include "engine/gl/Renderer.h"
#include "engine/harness/Harness.h"
#include "engine/render/PngFile.h"
#include "game/art/FontCache.h"
#include "game/art/GameArt.h"
#include "game/art/SoundArt.h"
#include "game/data/ContentRecords.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// 2026-12-29 12:00 local time: screenshots show the same timers on every run.
constexpr int64_t SCREENSHOT_CLOCK = 639341424000000000LL;
constexpr uint64_t SCREENSHOT_SEED = 1;
constexpr float MAX_FRAME_SECONDS = 0.1f;
constexpr const char* FONT_CACHE = "font.atlas.cache";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string ProgramPath() {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

// The art every drawn front end registers after the game starts and before its first frame.
// The glyph bake is kept next to the program, which is what makes it.
bool PrepareArt(Session& session, engine::ArtLibrary& art, Audio audio) {
  engine::Runtime& runtime = *session.runtime;
  auto goods = game::LoadGoodsCatalog(runtime.GetResources());
  if (!goods) {
    engine::Log::Error("art: " + goods.message() + "; goods draw as placeholders");
  }
  const std::string program = ProgramPath();
  const std::string cache =
      program.empty() ? std::string() : program.substr(0, program.rfind('/') + 1) + FONT_CACHE;
  engine::Status built =
      cache.empty()
          ? game::GameArt::Build(art, goods ? *goods : game::GoodsCatalog{})
          : game::FontCache::Build(art, goods ? *goods : game::GoodsCatalog{}, cache, {program});
  if (!built) engine::Log::Error("art: " + built.message() + "; text will not be drawn");
  if (audio == Audio::DEVICE) game::SoundArt::Register(runtime.Audio());
  return true;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<size_t>(std::llround(p * static_cast<double>(values.size() - 1)));
  return values[std::min(index, values.size() - 1)];
}

// One frame of the window front end: events, the game's frame, the drawing. The web build
// drives the same steps from the browser's frame callback, so none of them may wait.
class DesktopLoop {
 public:
  DesktopLoop(engine::DesktopWindow& window, Session& session, engine::Renderer& renderer)
      : window_(window), session_(session), renderer_(renderer) {}

  // False once the window is closed or the game asked to quit.
  bool Step() {
    window_.Poll();
    engine::Runtime& runtime = *session_.runtime;
    if (window_.ShouldClose() || runtime.App().QuitRequested()) return false;
    const double now = engine::DesktopWindow::Time();
    const float dt =
        static_cast<float>(std::clamp(now - last_, 0.0, static_cast<double>(MAX_FRAME_SECONDS)));
    last_ = now;
    // Before the pause changes too: the game reads the clock as it returns.
    if (session_.clockPerFrame) {
      if (engine::FakeClock* clock = runtime.GetFakeClock()) {
        clock->Set(engine::SystemClock().NowTicks());
      }
    }
    runtime.SetPaused(window_.Iconified());
    if (window_.Iconified()) return true;
    int width = 0, height = 0;
    window_.FramebufferSize(width, height);
    if (width <= 0 || height <= 0) return true;
    runtime.SetScreenSize(width, height);
    runtime.Frame(dt);
    renderer_.Draw(runtime.GetScene(), width, height);
    window_.Swap();
    return true;
  }

  void Start() { last_ = engine::DesktopWindow::Time(); }

 private:
  engine::DesktopWindow& window_;
  Session& session_;
  engine::Renderer& renderer_;
  double last_ = 0.0;
};

}  // namespace

int RunDesktop(const CommandLine& options) {
  const Clock::time_point started = Clock::now();
  if (!options.scriptPath.empty()) {
    // A window plays live: the steps would run unseen and their sounds all at once.
    std::fprintf(stderr,
                 "shelfwise: a window does not run the steps of %s (run it with --headless, or "
                 "with --screenshot to see where it ends); a recording's session line still sets "
                 "the start\n",
                 options.scriptPath.c_str());
  }
  // The game and its art need no GL: they are made on a second thread while the window and its
  // context open, which takes a software driver a good part of the first frame's time.
  struct Started {
    std::unique_ptr<Session> session;
    engine::ArtLibrary art;
    std::string error;
  };
  std::future<std::unique_ptr<Started>> starting = std::async(std::launch::async, [&options] {
    auto result = std::make_unique<Started>();
    result->session = StartSession(options, Audio::DEVICE, result->error);
    if (result->session) PrepareArt(*result->session, result->art, Audio::DEVICE);
    return result;
  });
  std::string error;
  auto window =
      engine::DesktopWindow::Open("Shelfwise", options.width, options.height, true, error);
  std::unique_ptr<Started> ready = starting.get();
  if (!window) {
    std::fprintf(stderr, "shelfwise: cannot open a window (%s); run with --headless\n",
                 error.c_str());
    return 1;
  }
  std::unique_ptr<Session>& session = ready->session;
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", ready->error.c_str());
    return 1;
  }
  {
    engine::ArtLibrary& art = ready->art;
    engine::Renderer renderer(art);
    renderer.Init();
    window->Attach(&session->runtime->GetInput());
    engine::DesktopWindow* clipboard = window.get();
    session->runtime->App().SetClipboard(
        [clipboard](std::string_view text) { clipboard->SetClipboardText(text); },
        [clipboard](std::string_view) { return clipboard->ClipboardText(); });
    DesktopLoop loop(*window, *session, renderer);
    loop.Start();
    std::vector<double> frameMs;
    double slowestEarly = 0.0;
    bool first = true;
    int frames = 0, worldKept = 0;
    const double budget = 1.0 / std::max(1, session->runtime->App().TargetFrameRate() > 0
                                                ? session->runtime->App().TargetFrameRate()
                                                : 60);
    while (true) {
      const Clock::time_point frameStart = Clock::now();
      if (!loop.Step()) break;
      if (first) {
        engine::Log::Info(engine::Concat("desktop: first frame drawn ",
                                         static_cast<int>(MillisecondsSince(started)),
                                         " ms after start"));
        first = false;
      }
      const double took = MillisecondsSince(frameStart);
      frameMs.push_back(took);
      worldKept += renderer.Stats().worldKept;
      // The first frame's own time is the start-up figure above; this is the stutter after it.
      if (frames > 0 && std::chrono::duration<double>(frameStart - started).count() < 2.0)
        slowestEarly = std::max(slowestEarly, took);
      ++frames;
      if (options.frames && frames >= *options.frames) break;
      // Where the driver ignores vsync, keep to the target rate instead of spinning.
      const double spare = budget * 1000.0 - took;
      if (spare > 1.0)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(spare - 0.5));
    }
    if (frames > 1) {
      engine::Log::Info(engine::Concat(
          "desktop: ", frames, " frames, p50 ", Percentile(frameMs, 0.5), " ms, p95 ",
          Percentile(frameMs, 0.95), " ms, p99 ", Percentile(frameMs, 0.99), " ms"));
      engine::Log::Info(engine::Concat(
          "desktop: slowest frame after the first in the first 2 s: ", slowestEarly, " ms"));
      engine::Log::Info(engine::Concat("desktop: the world copied from the frame before in ",
                                       worldKept, " of them"));
    }
    window->Attach(nullptr);
    SaveRecording(*session, options);
    // The game goes first (it saves); the GL objects go while the context still exists.
    session.reset();
  }
  return 0;
}

int RunScreenshot(const CommandLine& options) {
  CommandLine sessionOptions = options;
  // Like a headless run: a memory save unless --save, a fake clock, a fixed seed.
  sessionOptions.headless = true;
  if (!sessionOptions.clockTicks) sessionOptions.clockTicks = SCREENSHOT_CLOCK;
  if (!sessionOptions.seed) sessionOptions.seed = SCREENSHOT_SEED;

  std::string error;
  std::unique_ptr<engine::DesktopWindow> window;
  std::unique_ptr<engine::OffscreenContext> offscreen;
  if (engine::DesktopWindow::DisplayAvailable()) {
    window = engine::DesktopWindow::Open("Shelfwise", options.width, options.height, true, error);
  }
  if (!window) {
    offscreen = engine::OffscreenContext::Create(error);
    if (!offscreen) {
      std::fprintf(stderr, "shelfwise: cannot draw: %s\n", error.c_str());
      return 1;
    }
  }
  auto session = StartSession(sessionOptions, Audio::SILENT, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  engine::Runtime& runtime = *session->runtime;
  engine::ArtLibrary art;
  PrepareArt(*session, art, Audio::SILENT);
  engine::Renderer renderer(art);
  if (!renderer.Init()) return 1;

  engine::Harness harness(runtime, options.dt);
  harness.Advance(1);
  if (engine::Status ran = RunAsAsked(*session, harness, options); !ran) {
    std::fprintf(stderr, "shelfwise: %s\n", ran.message().c_str());
    return 1;
  }
  engine::Framebuffer target;
  if (!target.Create(options.width, options.height)) return 1;
  target.Bind();
  renderer.Draw(runtime.GetScene(), options.width, options.height);
  engine::ImageData pixels = engine::Framebuffer::ReadPixels(options.width, options.height);
  engine::Framebuffer::BindDefault();
  engine::Status written = engine::WritePng(options.screenshotPath, pixels);
  if (!written) {
    std::fprintf(stderr, "shelfwise: %s\n", written.message().c_str());
    return 1;
  }
  std::printf("screenshot: %s (%dx%d)\n", options.screenshotPath.c_str(), options.width,
              options.height);
  return 0;
}

}  // namespace app
