#pragma once

#include "app/CommandLine.h"

namespace app {

// The window front end: the game in a GLFW window with real sound, until the window closes
// or the game quits. Without a display it says so and answers 1.
int RunDesktop(const CommandLine& options);

// Renders the game after the script and frames and writes a PNG: in a window when there is
// a display, off-screen (EGL, no display server) when there is none. Runs like a headless
// session: a fake wall clock, a memory save unless --save is given, a fixed seed unless
// --seed is given, no sound.
int RunScreenshot(const CommandLine& options);

}  // namespace app
