#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SessionRecorder.h"
#include "engine/runtime/Runtime.h"
#include "game/scene/GameApp.h"

namespace app {

// A runtime and the game on it, as the command line asks (store, clock, seed, content).
struct Session {
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::GameApp> game;
  // With --record; the game's frames are written down from the very first.
  std::unique_ptr<engine::SessionRecorder> recorder;
  // The script is a recording: it holds the start-up frame, so none is run before it.
  bool replay = false;
  // A window's recording reads the system's wall clock once per frame, so a replay sees the
  // same time at every read of a frame.
  bool clockPerFrame = false;
};

// Whether a session plays through the machine's audio device or a silent stand-in.
enum class Audio { SILENT, DEVICE };

// Answers an error message when the game cannot start (bad content folder, save path, ...).
std::unique_ptr<Session> StartSession(const CommandLine& options, Audio audio, std::string& error);
std::string ContentFolder(const CommandLine& options);

// Runs a script of harness steps from a file; its dump steps print the game state.
engine::Status RunScriptFile(Session& session, engine::Harness& harness, const std::string& path);

// After the start-up frame: the script if --script names one, then frames until the frame count
// --frames asks for. Every front end that runs to a point and reports (state, picture) does this.
engine::Status RunAsAsked(Session& session, engine::Harness& harness, const CommandLine& options);

// Writes the recording where --record asks, if it does; false with a message when it cannot.
bool SaveRecording(const Session& session, const CommandLine& options);

// The headless front end: start-up frame, script, frames, state dump.
int RunHeadless(const CommandLine& options);

}  // namespace app
