#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Everything `shelfwise` can be asked on its command line.
struct CommandLine {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool dumpState = false;
  bool checkContent = false;
  bool dumpBoard = false;
  bool verbose = false;
  std::optional<int> frames;
  float dt = 1.0f / 60.0f;
  std::string savePath;
  std::optional<uint64_t> seed;
  std::string scriptPath;
  std::optional<int> testLevel;
  std::optional<int> autoplay;
  // How the bot plays with --autoplay.
  bool botClaim = false;
  bool botBoosters = false;
  bool botLose = false;
  bool botWaitLives = false;
  std::vector<std::string> botContinue;  // "coins" or "free", one per time-out of a level
  float botPace = 0.0f;                  // seconds a move takes the bot; 0: as fast as it can
  bool botNoLookahead = false;
  std::optional<int> botTries;  // attempts at one level before the run ends
  std::string screenshotPath;
  std::string contentDir;
  std::string language;  // a locale or language code; empty: the system's
  std::optional<int64_t> clockTicks;
  // Moving the save: print its code, apply a code, or put back what the last one replaced.
  bool exportSave = false;
  std::optional<std::string> importSave;
  bool restoreSave = false;
  std::string recordPath;
  // Set by a recording's session step: the start-up loading bar of a window's session.
  bool openLoading = false;
  int width = 720;
  int height = 1280;
};

struct ParseOutcome {
  std::optional<CommandLine> options;
  std::string error;  // set when options is empty
};

ParseOutcome ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
