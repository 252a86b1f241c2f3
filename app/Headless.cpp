#include "app/Headless.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/FrontendServices.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/harness/Script.h"
#include "engine/native/SqliteStore.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/JsonLimits.h"

namespace app {

std::string ContentFolder(const CommandLine& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (const char* env = std::getenv("SHELFWISE_CONTENT"); env && *env) return env;
  // Next to the executable, where the build puts it.
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n > 0) {
    buffer[n] = '\0';
    std::string exe(buffer);
    return exe.substr(0, exe.rfind('/')) + "/content";
  }
  return "content";
}

std::unique_ptr<Session> StartSession(const CommandLine& options, bool withAudioDevice,
                                      std::string& error) {
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentRoot = ContentFolder(options);
  runtimeOptions.seed =
      options.seed.value_or(static_cast<uint64_t>(engine::SystemClock().NowTicks()));
  runtimeOptions.screen = {options.width, options.height};
  if (!options.savePath.empty() || !options.headless) {
    std::string path = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
    auto store = engine::OpenSqliteStore(path);
    if (!store) {
      error = "cannot open the save database: " + store.message();
      return nullptr;
    }
    runtimeOptions.store = std::move(*store);
  }
  if (options.clockTicks) {
    runtimeOptions.clock = std::make_unique<engine::FakeClock>(*options.clockTicks);
  } else if (options.headless) {
    // Headless runs can move the clock from a script; it starts at the real time.
    runtimeOptions.clock = std::make_unique<engine::FakeClock>(engine::SystemClock().NowTicks());
  }
  runtimeOptions.audio =
      withAudioDevice ? engine::OpenAudioDevice() : engine::MakeSilentAudioDevice();

  auto session = std::make_unique<Session>();
  session->runtime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
  ChooseAppServices(session->runtime->App(), options);
  game::GameConfig config;
  config.testLevel = options.testLevel;
  config.openLoading = !options.headless;
  auto game = game::GameApp::Create(*session->runtime, config);
  if (!game) {
    error = "the game cannot start: " + game.message();
    return nullptr;
  }
  session->game = std::move(*game);
  return session;
}

engine::Status RunScriptFile(Session& session, engine::Harness& harness, const std::string& path) {
  auto text = engine::ReadScriptFile(path);
  if (!text) return engine::Error{text.message()};
  engine::ScriptHooks hooks;
  hooks.dumpState = [&session] { return session.game->DumpState(); };
  hooks.print = [](const nlohmann::json& j) {
    std::printf("%s\n", engine::JsonLimits::ToLine(j).c_str());
  };
  return engine::RunScript(harness, *text, path, hooks);
}

engine::Status RunAsAsked(Session& session, engine::Harness& harness, const CommandLine& options) {
  if (!options.scriptPath.empty()) {
    if (engine::Status ran = RunScriptFile(session, harness, options.scriptPath); !ran) return ran;
  }
  if (options.frames) {
    const int remaining = *options.frames - session.runtime->GetServices().time.frameCount;
    if (remaining > 0) harness.Advance(remaining);
  }
  return engine::Status::Ok();
}

int RunHeadless(const CommandLine& options) {
  std::string error;
  auto session = StartSession(options, false, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  engine::Harness harness(*session->runtime, options.dt);
  // The start-up frame: every component starts and the first screen opens.
  harness.Advance(1);
  if (engine::Status ran = RunAsAsked(*session, harness, options); !ran) {
    std::fprintf(stderr, "shelfwise: %s\n", ran.message().c_str());
    return 1;
  }
  if (options.dumpState) {
    std::printf("%s\n", engine::JsonLimits::ToLine(session->game->DumpState()).c_str());
  }
  return 0;
}

}  // namespace app
