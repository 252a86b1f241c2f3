#include "app/Frontends.h"

#include <cstdio>

#include "app/Headless.h"
#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"

namespace app {

int Run(const CommandLine& options) {
  if (options.help) {
    std::printf("%s", Usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("shelfwise %s\n", engine::AppServices().Version().c_str());
    return 0;
  }
  if (options.verbose) engine::Log::SetMinimumLevel(engine::LogLevel::DEBUG);
  if (options.headless) return RunHeadless(options);
  std::fprintf(stderr,
               "shelfwise: this build has no window front end yet; run with --headless\n");
  return 1;
}

}  // namespace app
