#pragma once

#include "app/CommandLine.h"

namespace app {

// --export-save, --import-save CODE and --restore-save on the save --save names (else the
// user's): print the code, or replace the progress and say what was replaced and how to undo
// it. They ask nothing: the command itself is the player's answer.
int RunExportSave(const CommandLine& options);
int RunImportSave(const CommandLine& options);
int RunRestoreSave(const CommandLine& options);

}  // namespace app
