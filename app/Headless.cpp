/*
 * Builds a session from the command line and runs it to a stopping point without a window.
 * StartSession settles the options first, letting a recording given as the script override them,
 * then makes the runtime, the recorder and the game in that order. RunHeadless advances the
 * start-up frame unless the script is a recording, has RunAsAsked play the script and the
 * remaining frames, then writes the recording and the state. Failures come back as an error text
 * or a Status and end as a message on stderr and exit code 1.
 */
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
#include "engine/platform/SaveCode.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/JsonLimits.h"

namespace app {

// The first source that gives a folder wins: the option, a non-empty SHELFWISE_CONTENT, the
// executable's own folder, then "content" under the working directory.
std::string ContentFolder(const CommandLine& options) {
  if (!options.contentDir.empty()) return options.contentDir;
  if (const char* env = std::getenv("SHELFWISE_CONTENT"); env && *env) return env;
  // Next to the executable, where the build puts it.
  char buffer[4096];
  // readlink writes no terminating zero, so one byte is kept back for it. An executable at
  // /opt/game/shelfwise gives /opt/game/content.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n > 0) {
    buffer[n] = '\0';
    std::string exe(buffer);
    return exe.substr(0, exe.rfind('/')) + "/content";
  }
  return "content";
}

namespace {

// The "session" step a recording starts with, or nothing when the script is not a recording.
engine::Result<std::optional<nlohmann::json>> ReadSessionStep(const std::string& path) {
  auto text = engine::ReadScriptFile(path);
  if (!text) return engine::Error{text.message()};
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    const std::string line = text->substr(start, end - start);
    // After a last line without a newline, start becomes size + 1, which ends the loop.
    start = end + 1;
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    // The first line that is neither blank nor a # comment decides, so every path from here leaves
    // the loop. Depth is checked before parsing, and a malformed line parses to a discarded value
    // instead of throwing; either way the script counts as an ordinary one.
    if (engine::JsonLimits::FindTooDeep(line)) break;
    nlohmann::json step = nlohmann::json::parse(line, nullptr, false);
    if (step.is_object() && step.contains("session")) return std::optional(step["session"]);
    break;
  }
  return std::optional<nlohmann::json>();
}

// A recording starts the replay as the session started: its seed, clock, screen, level and
// save (in memory: a replay never writes a save on disk).
engine::Status ApplySessionStep(const nlohmann::json& session, CommandLine& options,
                                std::unique_ptr<engine::KeyValueStore>& store) {
  const std::string bad = "the recording's \"session\" step ";
  if (!session.is_object()) return engine::Error{bad + "must be an object"};
  if (session.contains("seed")) {
    if (!session["seed"].is_number_unsigned()) return engine::Error{bad + "has a bad seed"};
    options.seed = session["seed"].get<uint64_t>();
  }
  if (session.contains("clock")) {
    auto ticks = engine::JsonLimits::WholeNumberIn(session["clock"], 0, engine::Ticks::MAX_VALUE);
    if (!ticks) return engine::Error{bad + "has a bad clock"};
    options.clockTicks = *ticks;
  }
  if (session.contains("size")) {
    const nlohmann::json& size = session["size"];
    // Anything but a pair leaves width empty, and an empty width leaves height empty, so the one
    // test on height covers both: [800] and [0, 600] fail alike.
    auto width = size.is_array() && size.size() == 2
                     ? engine::JsonLimits::WholeNumberIn(size[0], 1, 16384)
                     : std::nullopt;
    auto height = width ? engine::JsonLimits::WholeNumberIn(size[1], 1, 16384) : std::nullopt;
    if (!height) return engine::Error{bad + "has a bad size"};
    options.width = static_cast<int>(*width);
    options.height = static_cast<int>(*height);
  }
  // Seed, clock and size keep the command line's values when the step omits them. The test level
  // and openLoading are cleared first, so a replay takes them from the recording alone.
  options.testLevel.reset();
  if (session.contains("testLevel")) {
    auto level = engine::JsonLimits::WholeNumberIn(session["testLevel"], 1, 999'999'999);
    if (!level) return engine::Error{bad + "has a bad test level"};
    options.testLevel = static_cast<int>(*level);
  }
  options.openLoading = false;
  if (session.contains("openLoading")) {
    if (!session["openLoading"].is_boolean()) return engine::Error{bad + "has a bad openLoading"};
    options.openLoading = session["openLoading"].get<bool>();
  }
  // Made even when the step holds no save: the replay then starts from an empty store, and
  // StartSession, finding one, does not open the database.
  store = engine::MakeMemoryStore();
  if (session.contains("save")) {
    if (!session["save"].is_string()) return engine::Error{bad + "has a bad save"};
    auto saved = engine::DecodeSaveCode(session["save"].get<std::string>());
    if (!saved) return engine::Error{"the recording's save: " + saved.message()};
    engine::StoreTransaction loading(*store);
    engine::WriteSnapshot(*store, *saved);
  }
  return engine::Status::Ok();
}

}  // namespace

std::unique_ptr<Session> StartSession(const CommandLine& commandLine, Audio audio,
                                      std::string& error) {
  // A copy, because a recording overrides some values while the caller keeps its options as given.
  CommandLine options = commandLine;
  std::unique_ptr<engine::KeyValueStore> replayStore;
  bool replay = false;
  if (!options.scriptPath.empty()) {
    auto session = ReadSessionStep(options.scriptPath);
    if (!session) {
      error = session.message();
      return nullptr;
    }
    // Two layers: the Result says whether the script could be read, the optional inside it whether
    // it is a recording.
    if (session->has_value()) {
      if (engine::Status applied = ApplySessionStep(**session, options, replayStore); !applied) {
        error = options.scriptPath + ": " + applied.message();
        return nullptr;
      }
      replay = true;
    }
  }
  engine::RuntimeOptions runtimeOptions;
  runtimeOptions.contentRoot = ContentFolder(options);
  runtimeOptions.seed =
      options.seed.value_or(static_cast<uint64_t>(engine::SystemClock().NowTicks()));
  runtimeOptions.screen = {options.width, options.height};
  // A replay's store comes first, so a save path has no effect on it. A headless run without a
  // save path leaves the store null, which the snapshot below has to allow for.
  if (replayStore) {
    runtimeOptions.store = std::move(replayStore);
  } else if (!options.savePath.empty() || !options.headless) {
    std::string path = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
    auto store = engine::OpenSqliteStore(path);
    if (!store) {
      error = "cannot open the save database: " + store.message();
      return nullptr;
    }
    runtimeOptions.store = std::move(*store);
  }
  const bool clockPerFrame =
      !options.recordPath.empty() && !options.headless && !options.clockTicks;
  if (options.clockTicks) {
    runtimeOptions.clock = std::make_unique<engine::FakeClock>(*options.clockTicks);
  } else if (options.headless || clockPerFrame) {
    // Headless runs can move the clock from a script; it starts at the real time.
    runtimeOptions.clock = std::make_unique<engine::FakeClock>(engine::SystemClock().NowTicks());
  }
  runtimeOptions.audio =
      audio == Audio::DEVICE ? engine::OpenAudioDevice() : engine::MakeSilentAudioDevice();

  // What the replay needs of the save, taken before the game first writes to it.
  const uint64_t seed = runtimeOptions.seed;
  std::string startSave;
  if (!options.recordPath.empty()) {
    startSave = runtimeOptions.store
                    ? engine::EncodeSaveCode(engine::TakeSnapshot(*runtimeOptions.store))
                    : engine::EncodeSaveCode({});
  }

  auto session = std::make_unique<Session>();
  session->replay = replay;
  session->clockPerFrame = clockPerFrame;
  // The options are moved away here, so the seed and the starting save had to be taken out before
  // this.
  session->runtime = std::make_unique<engine::Runtime>(std::move(runtimeOptions));
  ChooseAppServices(session->runtime->App(), options);
  game::GameConfig config;
  config.testLevel = options.testLevel;
  config.openLoading = replay ? options.openLoading : !options.headless;
  if (!options.recordPath.empty()) {
    nlohmann::json start = {
        {"seed", seed}, {"openLoading", config.openLoading}, {"save", startSave}};
    if (options.testLevel) start["testLevel"] = *options.testLevel;
    session->recorder = std::make_unique<engine::SessionRecorder>(*session->runtime, start);
    // The saver borrows the recorder the session owns, so it may be called only while the session
    // lives. The path is captured by value because options is a local copy that ends with this
    // function.
    session->runtime->App().SetReplaySaver(
        [recorder = session->recorder.get(), path = options.recordPath] {
          return recorder->WriteTo(path).ok();
        });
  }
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
    // The number asked for is a total that includes frames already run: with 100 asked and the
    // count at 41, 59 follow. A script that went past it adds none.
    const int remaining = *options.frames - session.runtime->GetServices().time.frameCount;
    if (remaining > 0) harness.Advance(remaining);
  }
  return engine::Status::Ok();
}

bool SaveRecording(const Session& session, const CommandLine& options) {
  // Nothing to write counts as success, so callers need not check whether a recording was asked
  // for.
  if (!session.recorder || options.recordPath.empty()) return true;
  if (engine::Status written = session.recorder->WriteTo(options.recordPath); !written) {
    std::fprintf(stderr, "shelfwise: %s\n", written.message().c_str());
    return false;
  }
  return true;
}

int RunHeadless(const CommandLine& options) {
  std::string error;
  auto session = StartSession(options, Audio::SILENT, error);
  if (!session) {
    std::fprintf(stderr, "shelfwise: %s\n", error.c_str());
    return 1;
  }
  engine::Harness harness(*session->runtime, options.dt);
  // The start-up frame: every component starts and the first screen opens. A recording holds
  // its own.
  if (!session->replay) harness.Advance(1);
  if (engine::Status ran = RunAsAsked(*session, harness, options); !ran) {
    std::fprintf(stderr, "shelfwise: %s\n", ran.message().c_str());
    // The frames up to the failure are still written; the result is ignored because the exit code
    // is 1 either way.
    SaveRecording(*session, options);
    return 1;
  }
  if (!SaveRecording(*session, options)) return 1;
  if (options.dumpState) {
    std::printf("%s\n", engine::JsonLimits::ToLine(session->game->DumpState()).c_str());
  }
  return 0;
}

}  // namespace app
