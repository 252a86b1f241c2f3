/*
 * Parses the arguments after the program name and runs them; a command line that does not parse
 * prints usage and exits 2.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Frontends.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseOutcome parsed = app::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "shelfwise: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
    return 2;
  }
  return app::Run(*parsed.options);
}
