#include "app/FrontendServices.h"

#include <cstdlib>
#include <string>

namespace app {

namespace {

// The desktop's locale as the C library reads it: the first of these that is set and says more
// than the portable default.
std::string DesktopLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") return value;
  }
  return "";
}

}  // namespace

void ChooseAppServices(engine::AppServices& app, const CommandLine& options,
                       const engine::ProgramLauncher& launch) {
  // A headless run is the same on every machine, so it speaks English unless told otherwise.
  app.SetSystemLanguage(!options.language.empty() ? options.language
                        : options.headless        ? ""
                                                  : DesktopLocale());
  if (options.headless) {
    app.SetUrlOpener(nullptr);
    return;
  }
  app.SetUrlOpener(engine::DesktopUrlOpener(launch));
}

}  // namespace app
