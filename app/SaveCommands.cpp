/*
 * Exports, imports or restores a save straight on its database, without starting the game. Each
 * command opens the store through OpenSave and leaves the work to SaveTransfer; the two that
 * change progress hand the outcome to Report, which turns it into a message and an exit code.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/native/SqliteStore.h"
#include "game/managers/SaveTransfer.h"

namespace app {
namespace {

// Fills in path for the caller's later messages. On null the error is already printed, so callers
// just return 1.
std::unique_ptr<engine::KeyValueStore> OpenSave(const CommandLine& options, std::string& path) {
  path = options.savePath.empty() ? engine::DefaultSavePath() : options.savePath;
  auto store = engine::OpenSqliteStore(path);
  if (!store) {
    std::fprintf(stderr, "shelfwise: cannot open the save database: %s\n", store.message().c_str());
    return nullptr;
  }
  return std::move(*store);
}

// The failure message promises an unchanged save, so an operation reported here must leave the
// store as it was when it fails.
int Report(const engine::Result<game::SaveTransfer::Outcome>& outcome, const std::string& path,
           const char* done, const char* what, const char* undo) {
  if (!outcome) {
    std::fprintf(stderr, "shelfwise: %s; the save %s is unchanged\n", outcome.message().c_str(),
                 path.c_str());
    return 1;
  }
  std::printf("%s %s: the progress there (%s) is replaced by %s (%s).\n%s\n", done, path.c_str(),
              outcome->replaced.c_str(), what, outcome->now.c_str(), undo);
  return 0;
}

}  // namespace

int RunExportSave(const CommandLine& options) {
  std::string path;
  auto store = OpenSave(options, path);
  if (!store) return 1;
  std::printf("%s\n", game::SaveTransfer::Export(*store).c_str());
  return 0;
}

int RunImportSave(const CommandLine& options) {
  std::string path;
  auto store = OpenSave(options, path);
  if (!store) return 1;
  // importSave is dereferenced unchecked: Run comes here only when it is set.
  return Report(game::SaveTransfer::Import(*store, *options.importSave), path, "Imported into",
                "the code's", "To undo it once: shelfwise --restore-save (with the same --save).");
}

int RunRestoreSave(const CommandLine& options) {
  std::string path;
  auto store = OpenSave(options, path);
  if (!store) return 1;
  return Report(game::SaveTransfer::Restore(*store), path, "Restored",
                "the progress the last import replaced",
                "It could be put back once; that is done.");
}

}  // namespace app
