#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/harness/Harness.h"

namespace engine {

// Runs a script of harness steps, one JSON object per line (blank lines and lines starting
// with # are skipped):
//   {"wait": 1.5}                 seconds of frames
//   {"frames": 30}
//   {"down": [x, y]}  {"move": [x, y]}  {"up": [x, y]}   touch at a screen point (one frame)
//   {"drag": [[x1, y1], [x2, y2]], "frames": 6}
//   {"tap": "UI/HomeView/Pages/HomeLayer/PlayButton"}    centre of an interface element
//   {"key": "R"}                  press and release (two frames)
//   {"clock": 30}                 move the wall clock by minutes (fake clock runs)
//   {"pause": true}  {"resume": true}                    app to the background and back
//   {"paste": "text"}             put a text on the clipboard, as a player copying it
//   {"dump": true}                print the game state as one JSON line
// and the steps a recording is made of (engine/harness/SessionRecorder.h):
//   {"session": {...}}            how the front end starts the replay; a no-op here
//   {"frame": 0.016, "input": [["down", x, y], ["keyDown", "R"], ...], "clockTicks": n,
//    "size": [w, h], "repeat": n}  the clock moved by n ticks and the screen resized, the
//                                  input fed, then `repeat` frames (default 1) of that time
//   {"clockTicks": n}             move the wall clock by n ticks (100 ns)
// A bad line stops the script with an error naming the script and line. Counts are bounded so
// that a typing slip cannot hang a run: "frames" (also a drag's) and the frames of a "wait" are
// at most MAX_STEP_FRAMES, a "clock" move at most MAX_CLOCK_MINUTES either way, and a point's
// coordinates at most MAX_COORDINATE pixels from the origin. A script longer than
// MAX_SCRIPT_BYTES or with a line longer than MAX_LINE_BYTES is refused before it runs.
constexpr int MAX_STEP_FRAMES = 10'000'000;
constexpr double MAX_CLOCK_MINUTES = 1'000'000.0;
constexpr double MAX_COORDINATE = 1'000'000.0;
constexpr size_t MAX_SCRIPT_BYTES = 16u << 20;
constexpr size_t MAX_LINE_BYTES = 64u << 10;

struct ScriptHooks {
  std::function<nlohmann::json()> dumpState;
  std::function<void(const nlohmann::json&)> print;
};

Status RunScript(Harness& harness, std::string_view text, const std::string& name,
                 const ScriptHooks& hooks);

// The text of a script file: refused with a message when the path is not a regular file (a
// folder, a device) or the file is larger than MAX_SCRIPT_BYTES.
Result<std::string> ReadScriptFile(const std::string& path);

// Key names as scripts and the command line write them ("A".."Z", "SPACE", "ESCAPE", "ENTER").
bool ParseKey(std::string_view text, Key& key);
std::string KeyName(Key key);

}  // namespace engine
