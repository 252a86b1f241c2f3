#include "app/FrontendServices.h"

namespace app {

void ChooseAppServices(engine::AppServices& app, const CommandLine& options,
                       const engine::ProgramLauncher& launch) {
  if (options.headless) {
    app.SetUrlOpener(nullptr);
    return;
  }
  app.SetUrlOpener(engine::DesktopUrlOpener(launch));
}

}  // namespace app
