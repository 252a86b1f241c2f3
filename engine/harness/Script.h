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
//   {"dump": true}                print the game state as one JSON line
// A bad line stops the script with an error naming the script and line.
struct ScriptHooks {
  std::function<nlohmann::json()> dumpState;
  std::function<void(const nlohmann::json&)> print;
};

Status RunScript(Harness& harness, std::string_view text, const std::string& name,
                 const ScriptHooks& hooks);

// Key names as scripts and the command line write them ("A".."Z", "SPACE", "ESCAPE", "ENTER").
bool ParseKey(std::string_view text, Key& key);

}  // namespace engine
