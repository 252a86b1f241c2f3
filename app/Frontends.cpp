/*
 * Picks the one front end or tool to run by testing the options in a fixed order; the first match
 * returns its exit code and later options are not looked at.
 */
#include "app/Frontends.h"

#include <cstdio>

#include "app/BoardTools.h"
#include "app/Desktop.h"
#include "app/Headless.h"
#include "app/SaveCommands.h"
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
  // Set before the tools and front ends start, so it holds for whichever of them runs.
  if (options.verbose) engine::Log::SetMinimumLevel(engine::LogLevel::DEBUG);
  if (options.exportSave) return RunExportSave(options);
  if (options.importSave) return RunImportSave(options);
  if (options.restoreSave) return RunRestoreSave(options);
  if (options.checkContent) return RunCheckContent(options);
  if (options.dumpBoard) return RunDumpBoard(options);
  if (options.autoplay) return RunAutoplay(options);
  // Tested before headless, so a command line asking for both takes the picture.
  if (!options.screenshotPath.empty()) return RunScreenshot(options);
  if (options.headless) return RunHeadless(options);
  return RunDesktop(options);
}

}  // namespace app
