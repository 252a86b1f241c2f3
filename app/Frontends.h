#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game as the command line asks: headless, in a window, or one of the tools.
// Answers the process exit code.
int Run(const CommandLine& options);

}  // namespace app
