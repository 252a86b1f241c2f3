#pragma once

#include "app/CommandLine.h"
#include "engine/platform/AppServices.h"

namespace app {

// What the front end the command line picks gives the game of the platform: in a window, links
// open with the desktop's opener, started through launch; a headless run (the tools and
// screenshots run so too) only records the links it is asked to open.
void ChooseAppServices(engine::AppServices& app, const CommandLine& options,
                       const engine::ProgramLauncher& launch = engine::LaunchProgram);

}  // namespace app
