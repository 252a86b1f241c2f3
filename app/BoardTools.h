#pragma once

#include "app/CommandLine.h"

namespace app {

// --check-content: builds every authored level headless and reports each content problem on
// a line of its own, naming the file and row; the exit code is non-zero when there is any.
int RunCheckContent(const CommandLine& options);

// --dump-board: the generated board of the level as one JSON object.
int RunDumpBoard(const CommandLine& options);

// --headless --autoplay N: the bot plays through the real flow until it has won N levels; one
// line per level attempt, a table by band and what the run paid and charged.
int RunAutoplay(const CommandLine& options);

}  // namespace app
