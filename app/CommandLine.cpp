/*
 * Turns the program's arguments into a CommandLine or a message about the first argument it cannot
 * accept. Two tables describe the options: one maps plain flags to the bool they set, the other
 * maps options with a value to a handler that checks and stores it. One loop walks the arguments,
 * accepts both "--name value" and "--name=value", and looks each name up in the flags first. Only
 * single values are judged here; whether options suit each other is left to the code that runs
 * them.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace app {
namespace {

// Accepts the text only if the number uses all of it: "12x" stops at the x and fails, though out
// already holds 12, so callers must ignore out on false. from_chars also refuses leading spaces, a
// plus sign, a minus for unsigned types and values too large for T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseSeconds(const std::string& text, float& out) {
  // from_chars for floating point is missing in the web toolchain's library.
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  // The whole text must be used, as in ParseNumber. A value such as 1e999 overflows to infinity
  // and is refused by isfinite, as are "inf" and "nan".
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
  // Callers test the range on this narrowed float, so 1e-60 becomes 0 and fails the --dt test for
  // more than 0.
  out = static_cast<float>(value);
  return true;
}

}  // namespace

// The defaults quoted here are plain text. The frame time and size repeat the initial values in
// CommandLine, and the number of tries repeats the one in BotOptions, so they have to be changed
// together.
std::string Usage() {
  return "usage: shelfwise [options]\n"
         "\n"
         "  --help               show this text\n"
         "  --version            print the version and exit\n"
         "  --headless           no window and no audio device\n"
         "  --frames N           stop after N frames\n"
         "  --dt SECONDS         fixed frame time (default 1/60)\n"
         "  --save PATH          the save database (default: the user's data folder;\n"
         "                       headless runs without --save keep saves in memory)\n"
         "  --seed N             seed of the random source\n"
         "  --script FILE        run a script of harness steps (JSON lines) first\n"
         "  --dump-state         print the game state as one JSON object at exit\n"
         "  --test-level N       play level N instead of the saved level\n"
         "  --check-content      build every level headless and report content problems\n"
         "  --dump-board         print the generated board of the level (with --test-level)\n"
         "  --autoplay N         let the bot play on until it has won N levels (with\n"
         "                       --headless); a lost level is given up and played again\n"
         "  --bot-claim          the bot claims each win's stars multiplied, by the ad\n"
         "  --bot-boosters       the bot uses boosters (a hint or shuffle when stuck, a\n"
         "                       freeze when time runs low) and gets more from their offer\n"
         "  --bot-lose           the bot makes no moves, so each level runs out of time\n"
         "  --bot-continue LIST  the bot's answers to a level's time-outs, in order, from\n"
         "                       coins,free (e.g. coins,free); after them it gives up\n"
         "  --bot-wait-lives     with no life left the bot waits (the app in the\n"
         "                       background) for one instead of ending the run\n"
         "  --bot-pace SECONDS   the bot thinks about this long before each move, as a\n"
         "                       person would (each move drawn around it from the seed)\n"
         "  --bot-no-lookahead   the bot takes the move that looks best at once\n"
         "  --bot-tries N        the run ends when one level is lost N times (default 5)\n"
         "  --screenshot FILE    render the game after the script and write a PNG\n"
         "  --content DIR        the built content folder\n"
         "  --clock TICKS        start a fake wall clock at TICKS (100 ns since 0001-01-01)\n"
         "  --size WxH           window or screen size in pixels (default 720x1280)\n"
         "  --language CODE      the system's language, taken on a first start (en, de, es,\n"
         "                       fr, pt; default: the locale's in a window, English headless)\n"
         "  --verbose            log debug lines too\n"
         "  --export-save        print the save (--save, else the user's) as a code\n"
         "  --import-save CODE   replace the save's progress with the code's; the replaced\n"
         "                       progress is kept for one --restore-save\n"
         "  --restore-save       put back the progress the last --import-save replaced\n"
         "  --record FILE        write the session down as a script that --script replays\n"
         "                       exactly (seed, clock, save, every input and frame time)\n";
}

// Stops at the first error and then returns no options at all, so a handler may store a value
// before refusing it. Repeating a flag changes nothing; repeating an option with a value keeps the
// last one.
ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
  // Both tables point into this local object, so they are of use only during this call; the caller
  // receives a copy.
  CommandLine cl;
  using Handler = std::function<bool(const std::string&)>;
  // A whole number of at least 1, for the options that count levels or tries.
  const auto positive = [](std::optional<int>& target) -> Handler {
    // Captures a reference to the member of cl, which outlives the handler. The number n is read
    // only after a successful parse.
    return [&target](const std::string& v) {
      int n;
      if (!ParseNumber(v, n) || n < 1) return false;
      target = n;
      return true;
    };
  };
  const std::map<std::string, bool*> flags = {{"--help", &cl.help},
                                              {"--version", &cl.version},
                                              {"--headless", &cl.headless},
                                              {"--dump-state", &cl.dumpState},
                                              {"--check-content", &cl.checkContent},
                                              {"--dump-board", &cl.dumpBoard},
                                              {"--verbose", &cl.verbose},
                                              {"--bot-claim", &cl.botClaim},
                                              {"--bot-boosters", &cl.botBoosters},
                                              {"--bot-lose", &cl.botLose},
                                              {"--bot-wait-lives", &cl.botWaitLives},
                                              {"--bot-no-lookahead", &cl.botNoLookahead},
                                              {"--export-save", &cl.exportSave},
                                              {"--restore-save", &cl.restoreSave}};
  const std::map<std::string, Handler> valued = {
      {"--frames",
       [&](const std::string& v) {
         int n;
         // Unlike the options made by positive, 0 is accepted here.
         if (!ParseNumber(v, n) || n < 0) return false;
         cl.frames = n;
         return true;
       }},
      {"--dt",
       [&](const std::string& v) { return ParseSeconds(v, cl.dt) && cl.dt > 0 && cl.dt <= 1; }},
      {"--save",
       [&](const std::string& v) {
         cl.savePath = v;
         return !v.empty();
       }},
      {"--seed",
       [&](const std::string& v) {
         uint64_t s;
         if (!ParseNumber(v, s)) return false;
         cl.seed = s;
         return true;
       }},
      {"--script",
       [&](const std::string& v) {
         cl.scriptPath = v;
         return !v.empty();
       }},
      {"--test-level", positive(cl.testLevel)},
      {"--autoplay", positive(cl.autoplay)},
      {"--bot-continue",
       [&](const std::string& v) {
         // One answer per time-out of a level, in order.
         cl.botContinue.clear();
         // Clearing the list first makes a second --bot-continue replace the first instead of
         // adding to it.
         size_t begin = 0;
         // The "<=" lets an empty last piece be seen and refused. "coins,free" has 10 characters:
         // pieces start at 0 and 6, then begin is 11 and the loop ends. "coins," has 6, so begin =
         // 6 gives one more, empty piece, which fails.
         while (begin <= v.size()) {
           size_t comma = v.find(',', begin);
           if (comma == std::string::npos) comma = v.size();
           const std::string way = v.substr(begin, comma - begin);
           if (way != "coins" && way != "free") return false;
           cl.botContinue.push_back(way);
           begin = comma + 1;
         }
         return true;
       }},
      {"--bot-pace",
       [&](const std::string& v) {
         return ParseSeconds(v, cl.botPace) && cl.botPace >= 0 && cl.botPace <= 60;
       }},
      {"--bot-tries", positive(cl.botTries)},
      {"--screenshot",
       [&](const std::string& v) {
         cl.screenshotPath = v;
         return !v.empty();
       }},
      {"--record",
       [&](const std::string& v) {
         cl.recordPath = v;
         return !v.empty();
       }},
      {"--import-save",
       [&](const std::string& v) {
         cl.importSave = v;
         // Any text is taken, even an empty one; being set is what marks the request, and the code
         // itself is not examined here.
         return true;
       }},
      {"--language",
       [&](const std::string& v) {
         cl.language = v;
         return !v.empty();
       }},
      {"--content",
       [&](const std::string& v) {
         cl.contentDir = v;
         return !v.empty();
       }},
      {"--clock",
       [&](const std::string& v) {
         int64_t t;
         if (!ParseNumber(v, t) || t < 0) return false;
         cl.clockTicks = t;
         return true;
       }},
      {"--size",
       [&](const std::string& v) {
         // Splits at the first x, so "720x1280x2" leaves "1280x2" for the height, which
         // ParseNumber refuses.
         size_t x = v.find('x');
         if (x == std::string::npos) return false;
         int w, h;
         if (!ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h)) return false;
         // Each side must lie between 64 and 8192. Width and height are stored only after both
         // have passed.
         if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
         cl.width = w;
         cl.height = h;
         return true;
       }},
  };

  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool hasInlineValue = false;
    // Only the first equals sign splits, so "--save=a=b" gives the value "a=b". Arguments that do
    // not begin with two dashes are left whole and end as unknown options.
    if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    if (auto f = flags.find(arg); f != flags.end()) {
      // Even "--help=" with nothing after the sign is refused.
      if (hasInlineValue) return {std::nullopt, arg + " takes no value"};
      *f->second = true;
      continue;
    }
    auto v = valued.find(arg);
    // Quotes the argument as typed, including an inline value that was cut off above.
    if (v == valued.end()) return {std::nullopt, "unknown option \"" + args[i] + "\""};
    // Tests the mark rather than an empty value: "--import-save=" passes an empty text on and does
    // not swallow the next argument.
    if (!hasInlineValue) {
      if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
      // The next argument is taken whatever it looks like, so "--save --verbose" saves to a path
      // named "--verbose". Moving i on keeps it from being read as an option.
      value = args[++i];
    }
    if (!v->second(value)) {
      std::string error = "bad value \"" + value + "\" for ";
      error += arg;
      return {std::nullopt, error};
    }
  }
  return {cl, {}};
}

}  // namespace app
