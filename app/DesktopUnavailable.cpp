#include <cstdio>
#include <memory>

#include "app/Desktop.h"
#include "engine/audio/AudioDevice.h"

namespace app {

// Builds without the desktop libraries (the web build, a headless server) have no window.
int RunDesktop(const CommandLine&) {
  std::fprintf(stderr, "shelfwise: this build has no window front end; run with --headless\n");
  return 1;
}

int RunScreenshot(const CommandLine&) {
  std::fprintf(stderr, "shelfwise: this build cannot draw, so it cannot take screenshots\n");
  return 1;
}

}  // namespace app

namespace engine {

// Nor a sound device: only the window asks for one, and without OpenAL it would be silent.
std::unique_ptr<AudioDevice> OpenAudioDevice() { return MakeSilentAudioDevice(); }

}  // namespace engine
