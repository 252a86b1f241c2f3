// The web front end: the game on a page's canvas, in a phone's browser. The page (web/boot.js)
// downloads this module with the preloaded content folder at /content and shows the splash
// until the first frame is drawn.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "app/web/WebSight.h"
#include "engine/core/Log.h"
#include "engine/gl/Renderer.h"
#include "engine/harness/SessionRecorder.h"
#include "engine/platform/SaveCode.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/JsonLimits.h"
#include "engine/runtime/Runtime.h"
#include "engine/web/BrowserHost.h"
#include "engine/web/BrowserServices.h"
#include "engine/web/GatedAudioDevice.h"
#include "engine/webstore/LocalStorageStore.h"
#include "game/art/GameArt.h"
#include "game/art/SoundArt.h"
#include "game/data/ContentRecords.h"
#include "game/scene/GameApp.h"

namespace {

constexpr const char* CANVAS = "#game";
constexpr const char* CONTENT = "/content";

// The bodies are JavaScript.
// clang-format off
EM_JS(void, sw_first_frame, (), {
  if (Module['onFirstFrame']) Module['onFirstFrame']();
});

EM_JS(void, sw_start_failed, (const char* why), {
  if (Module['onStartFailure']) Module['onStartFailure'](UTF8ToString(why));
});

EM_JS(void, sw_console, (int level, const char* name, const char* line), {
  var write = level >= 3 ? console.error : level == 2 ? console.warn : console.log;
  write('[' + UTF8ToString(name) + '] ' + UTF8ToString(line));
});
// clang-format on

// The log in the browser's console, at the console's own levels.
void ToConsole(engine::LogLevel level, std::string_view line) {
  const std::string text(line);
  sw_console(static_cast<int>(level), engine::Log::LevelName(level), text.c_str());
}

// Lives as long as the page: the browser calls into it after main returns.
struct WebSession {
  std::unique_ptr<engine::Runtime> runtime;
  // The whole session, for the replay the settings can save (held, the version line).
  std::unique_ptr<engine::SessionRecorder> recorder;
  std::unique_ptr<game::GameApp> game;
  bool replayAsked = false;
  engine::GatedAudioDevice* audio = nullptr;
  engine::ArtLibrary art;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::BrowserHost> host;
};

WebSession* gSession = nullptr;
std::string gAnswer;

void MakeClips(void*) {
  if (gSession && gSession->audio) gSession->audio->MakeClips();
}

// After the first frame, in two turns a few frames apart, so that neither holds up a frame for
// both: opening the audio device, then making the clips.
void OpenAudio(void*) {
  if (!gSession || !gSession->audio) return;
  gSession->audio->OpenDevice();
  constexpr int CLIPS_AFTER_MS = 50;
  emscripten_async_call(&MakeClips, nullptr, CLIPS_AFTER_MS);
}

// Milliseconds since the page started loading, for the start-up log line.
double PageMs() { return emscripten_performance_now(); }

bool Start(WebSession& session, std::string& error) {
  const double started = PageMs();
  if (!engine::BrowserHost::CreateContext(CANVAS, error)) return false;

  engine::RuntimeOptions options;
  options.contentRoot = CONTENT;
  options.seed = static_cast<uint64_t>(engine::SystemClock().NowTicks());
  options.store = engine::MakeLocalStorageStore();
  // Read once per frame (the host sets it), so a replay sees what each frame saw.
  options.clock = std::make_unique<engine::FakeClock>(engine::SystemClock().NowTicks());
  const uint64_t seed = options.seed;
  const std::string startSave = engine::EncodeSaveCode(engine::TakeSnapshot(*options.store));
  double cssWidth = 0.0, cssHeight = 0.0;
  if (engine::BrowserHost::MeasureCanvas(CANVAS, cssWidth, cssHeight, options.screen.width,
                                         options.screen.height)) {
    engine::Log::Info(engine::Concat("web: canvas ", options.screen.width, "x",
                                     options.screen.height, " device pixels"));
  }
  auto audio = std::make_unique<engine::GatedAudioDevice>(
      [] {
        auto device = engine::OpenAudioDevice();
        engine::LimitBrowserAudio();
        return device;
      },
      engine::SetBrowserAudioRunning);
  session.audio = audio.get();
  options.audio = std::move(audio);
  session.runtime = std::make_unique<engine::Runtime>(std::move(options));
  engine::Runtime& runtime = *session.runtime;
  runtime.App().SetUrlOpener(engine::OpenUrlInBrowser);
  runtime.App().SetCanQuit(false);
  runtime.App().SetPrefersReducedMotion(engine::BrowserPrefersReducedMotion());
  runtime.App().SetSystemLanguage(engine::BrowserLanguage());
  runtime.App().SetClipboard(engine::CopyTextInBrowser, engine::PromptInBrowser);
  runtime.GetHaptics().SetPlatformPulse(engine::VibrateInBrowser);

  session.recorder = std::make_unique<engine::SessionRecorder>(
      runtime, nlohmann::json{{"seed", seed}, {"openLoading", false}, {"save", startSave}});
  // Asked during a frame, saved when it ends: the replay then holds whole frames only, and the
  // state it ends in is the one written after it.
  runtime.App().SetReplaySaver([&session] {
    session.replayAsked = true;
    return true;
  });

  game::GameConfig config;
  // The page's splash (boot.js) shows the start-up progress and covers the canvas until the
  // first frame; a second bar of the game's own after it would start the load over.
  config.openLoading = false;
  auto game = game::GameApp::Create(runtime, config);
  if (!game) {
    error = "the game cannot start: " + game.message();
    return false;
  }
  session.game = std::move(*game);
  const double created = PageMs();

  auto goods = game::LoadGoodsCatalog(runtime.GetResources());
  if (!goods) engine::Log::Error("art: " + goods.message() + "; goods draw as placeholders");
  engine::Status built =
      game::GameArt::BuildWithAtlas(session.art, goods ? *goods : game::GoodsCatalog{},
                                    std::string(CONTENT) + "/" + game::GameArt::FONT_ATLAS_FILE);
  if (!built) engine::Log::Error("art: " + built.message() + "; text will not be drawn");
  // Nothing sounds before the first touch: the clips are synthesised after the first frame.
  session.audio->SetClipMaker(
      [](engine::AudioDevice& device) { game::SoundArt::Register(device); });
  const double drawn = PageMs();

  session.renderer = std::make_unique<engine::Renderer>(session.art);
  if (!session.renderer->Init()) {
    error = "the renderer cannot run on this browser's WebGL 2";
    return false;
  }
  session.host =
      std::make_unique<engine::BrowserHost>(CANVAS, runtime, *session.renderer, session.audio);
  session.host->AfterFrame([&session] {
    if (!session.replayAsked) return;
    session.replayAsked = false;
    const std::string text = session.recorder->Text() + "# the state when saved: " +
                             engine::JsonLimits::ToLine(session.game->DumpState()) + "\n";
    engine::DownloadTextInBrowser(
        engine::Concat("shelfwise-replay-", session.runtime->Clock().NowTicks(), ".jsonl"), text);
  });
  session.host->OnFirstFrame([] {
    engine::Log::Info(
        engine::Concat("web: first frame drawn at ", static_cast<int>(PageMs()), " ms"));
    sw_first_frame();
    emscripten_async_call(&OpenAudio, nullptr, 0);
  });
  engine::Log::Info(engine::Concat("web: main at ", static_cast<int>(started), " ms; the game ",
                                   static_cast<int>(created - started), " ms, art ",
                                   static_cast<int>(drawn - created), " ms, renderer ",
                                   static_cast<int>(PageMs() - drawn), " ms"));
  return true;
}

}  // namespace

// For the page's tests: what a player sees, as one JSON text (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* sw_query() {
  if (!gSession || !gSession->game) return "{\"error\":\"the game is not running\"}";
  gAnswer = app::DescribeSight(*gSession->game, *gSession->host).dump();
  return gAnswer.c_str();
}

// For the page's tests: where on the page an interface element is, by its object path.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sw_point(const char* path) {
  if (!gSession || !gSession->game) return "{\"error\":\"the game is not running\"}";
  gAnswer = app::DescribePoint(*gSession->game, *gSession->host, path ? path : "").dump();
  return gAnswer.c_str();
}

// For the page's tests: what a thumb reaches (WebSight's DescribeTargets).
extern "C" EMSCRIPTEN_KEEPALIVE const char* sw_targets() {
  if (!gSession || !gSession->game) return "{\"error\":\"the game is not running\"}";
  gAnswer = app::DescribeTargets(*gSession->game, *gSession->host).dump();
  return gAnswer.c_str();
}

int main() {
  engine::Log::SetSink(ToConsole);
  auto session = std::make_unique<WebSession>();
  std::string error;
  if (!Start(*session, error)) {
    engine::Log::Error("web: " + error);
    sw_start_failed(error.c_str());
    return 1;
  }
  gSession = session.release();
  gSession->host->Run();
  return 0;
}
