/*
 * Reads a script line by line and turns each JSON object into calls on the harness or its runtime.
 * RunScript checks the sizes of the whole text, then parses and runs one line at a time, so steps
 * before a bad line have already taken effect when it stops. RunStep picks the action by the key
 * it finds and checks the values before acting on them. Recorded frame steps go through
 * RunFrameStep, which feeds input straight to the runtime and uses its own frame time instead of
 * the harness's. Errors travel up as messages, and RunScript puts the script name and line number
 * in front.
 */
#include "engine/harness/Script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/resources/JsonLimits.h"

namespace engine {

// Single letters are taken in either case, so "r" and "R" both give 17, while the longer names
// match only in capitals. The key is left unset when the result is false.
bool ParseKey(std::string_view text, Key& key) {
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
    key = static_cast<Key>(text[0] - 'A');
    return true;
  }
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
    key = static_cast<Key>(text[0] - 'a');
    return true;
  }
  if (text == "SPACE")
    key = Key::SPACE;
  else if (text == "ESCAPE")
    key = Key::ESCAPE;
  else if (text == "ENTER")
    key = Key::ENTER;
  else
    return false;
  return true;
}

std::string KeyName(Key key) {
  switch (key) {
    case Key::SPACE:
      return "SPACE";
    case Key::ESCAPE:
      return "ESCAPE";
    case Key::ENTER:
      return "ENTER";
    default:
      break;
  }
  // Letter keys count from 0 for A, the numbering ParseKey writes, so 17 becomes 'A' + 17, which
  // is "R". Keys outside that range have no name here.
  const int letter = static_cast<int>(key);
  return letter >= 0 && letter < 26 ? std::string(1, static_cast<char>('A' + letter)) : "";
}

namespace {

const std::string FRAME_LIMIT = std::to_string(MAX_STEP_FRAMES);

// The range is tested on the double, before the narrowing to float, and out is written only on
// success.
bool ReadCoordinate(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double value = j.get<double>();
  if (!std::isfinite(value) || std::fabs(value) > MAX_COORDINATE) return false;
  out = static_cast<float>(value);
  return true;
}

// The x may already be written when y turns out bad, so the point counts only when this returns
// true.
bool ReadPoint(const nlohmann::json& j, glm::vec2& out) {
  return j.is_array() && j.size() == 2 && ReadCoordinate(j[0], out.x) &&
         ReadCoordinate(j[1], out.y);
}

bool ReadFrames(const nlohmann::json& j, int& out) {
  auto frames = JsonLimits::WholeNumberIn(j, 0, MAX_STEP_FRAMES);
  if (!frames) return false;
  out = static_cast<int>(*frames);
  return true;
}

// A clock move in ticks, checked: the ticks to add, or why not.
Result<int64_t> ClockTicks(Harness& h, const nlohmann::json& j) {
  // With ticks of 100 ns a minute is 600,000,000 of them, so the limit is 6e14, a whole number a
  // double holds exactly.
  constexpr double MAX_TICKS = MAX_CLOCK_MINUTES * static_cast<double>(Ticks::PER_MINUTE);
  auto ticks = JsonLimits::WholeNumberIn(j, -static_cast<int64_t>(MAX_TICKS),
                                         static_cast<int64_t>(MAX_TICKS));
  if (!ticks) return Error{"\"clockTicks\" needs a whole number of ticks within 1000000 minutes"};
  FakeClock* clock = h.GetRuntime().GetFakeClock();
  if (!clock) return Error{"the wall clock can be moved only in runs with a fake clock"};
  // The sum is done in whole ticks, so unlike a move in minutes it loses nothing to rounding. The
  // limit on the move keeps the sum well inside 64 bits for a clock within its own range.
  const int64_t now = clock->NowTicks();
  if (now + *ticks < 0 || now + *ticks > Ticks::MAX_VALUE) {
    return Error{"the move takes the wall clock outside the years 1 to 9999"};
  }
  return *ticks;
}

// One recorded input event as it was fed.
Result<Input::Event> RecordedEvent(const nlohmann::json& event) {
  // An event of the wrong shape gets a type that matches no event name, so it ends in the shared
  // error below without being indexed further.
  const std::string type = event.is_array() && !event.empty() && event[0].is_string()
                               ? event[0].get<std::string>()
                               : std::string();
  Key key;
  // A key event with an unknown key name is not returned here; it falls through and fails the
  // pointer test.
  if ((type == "keyDown" || type == "keyUp") && event.size() == 2 && event[1].is_string() &&
      ParseKey(event[1].get<std::string>(), key)) {
    return Input::Event{
        type == "keyDown" ? Input::Event::Type::KEY_DOWN : Input::Event::Type::KEY_UP, {}, key};
  }
  glm::vec2 p;
  const bool pointer = type == "down" || type == "move" || type == "up";
  // The order matters: the type and the size are settled before elements 1 and 2 are read, because
  // indexing a const JSON array past its end is undefined.
  if (!pointer || event.size() != 3 || !ReadCoordinate(event[1], p.x) ||
      !ReadCoordinate(event[2], p.y)) {
    return Error{
        "an \"input\" event is [\"down\" | \"move\" | \"up\", x, y] or [\"keyDown\" | "
        "\"keyUp\", key]"};
  }
  const Input::Event::Type kind = type == "down"   ? Input::Event::Type::DOWN
                                  : type == "move" ? Input::Event::Type::MOVE
                                                   : Input::Event::Type::UP;
  return Input::Event{kind, p};
}

// Runs no frame, unlike the harness's touch calls, so several events can reach the game in the
// same frame.
void Feed(Input& input, const Input::Event& event) {
  switch (event.type) {
    case Input::Event::Type::DOWN:
      input.FeedPointerDown(event.position);
      break;
    case Input::Event::Type::MOVE:
      input.FeedPointerMove(event.position);
      break;
    case Input::Event::Type::UP:
      input.FeedPointerUp(event.position);
      break;
    case Input::Event::Type::KEY_DOWN:
    case Input::Event::Type::KEY_UP:
      input.FeedKey(event.key, event.type == Input::Event::Type::KEY_DOWN);
      break;
  }
}

// Everything is checked before anything of the step runs.
Status RunFrameStep(Harness& h, const nlohmann::json& step) {
  const nlohmann::json& frame = step["frame"];
  // Anything but a number becomes -1 and fails the range test, so one message covers both
  // mistakes.
  const double seconds = frame.is_number() ? frame.get<double>() : -1.0;
  if (!(seconds >= 0.0 && seconds <= 10.0)) {
    return Error{"\"frame\" needs the frame time in seconds (0 to 10)"};
  }
  int repeat = 1;
  // ReadFrames lets 0 through, which is right for other steps, so the lower bound of 1 is tested
  // here.
  if (step.contains("repeat") && (!ReadFrames(step["repeat"], repeat) || repeat < 1)) {
    return Error{"\"repeat\" needs a whole number from 1 to " + FRAME_LIMIT};
  }
  int64_t ticks = 0;
  if (step.contains("clockTicks")) {
    Result<int64_t> checked = ClockTicks(h, step["clockTicks"]);
    if (!checked) return Error{checked.message()};
    ticks = *checked;
  }
  std::optional<int64_t> width, height;
  if (step.contains("size")) {
    const nlohmann::json& size = step["size"];
    if (size.is_array() && size.size() == 2) {
      width = JsonLimits::WholeNumberIn(size[0], 1, 16384);
      height = JsonLimits::WholeNumberIn(size[1], 1, 16384);
    }
    if (!width || !height) return Error{"\"size\" needs [width, height] in pixels (1 to 16384)"};
  }
  // Events are gathered first and fed later: if the third is malformed, the first two have not
  // reached the game.
  std::vector<Input::Event> events;
  if (step.contains("input")) {
    const nlohmann::json& input = step["input"];
    if (!input.is_array()) return Error{"\"input\" needs a list of events"};
    for (const nlohmann::json& event : input) {
      Result<Input::Event> read = RecordedEvent(event);
      if (!read) return Error{read.message()};
      events.push_back(*read);
    }
  }
  Runtime& runtime = h.GetRuntime();
  // Ticks other than 0 have passed ClockTicks, which proved there is a fake clock. A step without
  // them never touches the pointer, so it also runs on the system clock.
  if (ticks != 0) runtime.GetFakeClock()->Advance(ticks);
  // Width and height are both set by now or both empty, so testing one is enough.
  if (width) runtime.SetScreenSize(static_cast<int>(*width), static_cast<int>(*height));
  // The input is fed once, before the first frame. With a "down" event and "repeat" 3, the touch
  // arrives, then three frames run, and the last two get no new events.
  for (const Input::Event& event : events) Feed(runtime.GetInput(), event);
  for (int i = 0; i < repeat; ++i) runtime.Frame(static_cast<float>(seconds));
  return Status::Ok();
}

// The first key matched in this chain decides the step, so the order is part of the format. "drag"
// comes before "frames" and "frame" before "clockTicks", because the former can carry the latter
// as options.
Status RunStep(Harness& h, const nlohmann::json& step, const ScriptHooks& hooks) {
  if (!step.is_object() || step.empty()) return Error{"a step must be a JSON object"};
  auto has = [&](const char* key) { return step.contains(key); };
  glm::vec2 p;
  if (has("wait")) {
    const nlohmann::json& wait = step["wait"];
    const double seconds = wait.is_number() ? wait.get<double>() : -1.0;
    // The same sum as in AdvanceSeconds, done here to refuse a long wait before it starts: 1.5 s
    // at 1/60 s is 90 frames. The negated tests also refuse a NaN, which a wait of 0 gives with a
    // frame time of 0.
    const double frames = std::ceil(seconds / h.DeltaTime() - 1e-6);
    if (!(seconds >= 0.0) || !(frames <= MAX_STEP_FRAMES)) {
      return Error{"\"wait\" needs seconds (a number, not negative, at most " + FRAME_LIMIT +
                   " frames)"};
    }
    h.AdvanceSeconds(seconds);
  } else if (has("down") || has("move") || has("up")) {
    const char* kind = has("down") ? "down" : has("move") ? "move" : "up";
    if (!ReadPoint(step[kind], p)) {
      return Error{std::string("\"") + kind + "\" needs [x, y] (screen pixels)"};
    }
    if (has("down"))
      h.TouchDown(p);
    else if (has("move"))
      h.TouchMove(p);
    else
      h.TouchUp(p);
  } else if (has("drag")) {
    const auto& d = step["drag"];
    glm::vec2 from, to;
    if (!d.is_array() || d.size() != 2 || !ReadPoint(d[0], from) || !ReadPoint(d[1], to)) {
      return Error{"\"drag\" needs [[x1, y1], [x2, y2]]"};
    }
    int frames = 6;
    if (has("frames") && !ReadFrames(step["frames"], frames)) {
      return Error{"a drag's \"frames\" needs a whole number from 0 to " + FRAME_LIMIT};
    }
    // A count of 0 is accepted but raised to 1, so the pointer still makes one move to the end
    // point before it is released.
    h.Drag(from, to, frames < 1 ? 1 : frames);
  } else if (has("frames")) {
    int frames = 0;
    if (!ReadFrames(step["frames"], frames)) {
      return Error{"\"frames\" needs a whole number from 0 to " + FRAME_LIMIT};
    }
    h.Advance(frames);
  } else if (has("tap")) {
    if (!step["tap"].is_string()) return Error{"\"tap\" needs an object path"};
    return h.Tap(step["tap"].get<std::string>());
  } else if (has("key")) {
    Key key;
    if (!step["key"].is_string() || !ParseKey(step["key"].get<std::string>(), key)) {
      return Error{"\"key\" needs a key name (A-Z, SPACE, ESCAPE, ENTER)"};
    }
    h.PressKey(key);
  } else if (has("clock")) {
    const nlohmann::json& clock = step["clock"];
    // NaN stands for "not a number given", since negative minutes are valid here; it fails the
    // comparison below.
    const double minutes = clock.is_number() ? clock.get<double>() : NAN;
    if (!(std::fabs(minutes) <= MAX_CLOCK_MINUTES)) {
      return Error{"\"clock\" needs minutes from -1000000 to 1000000"};
    }
    return h.MoveClockMinutes(minutes);
  } else if (has("frame")) {
    return RunFrameStep(h, step);
  } else if (has("clockTicks")) {
    Result<int64_t> ticks = ClockTicks(h, step["clockTicks"]);
    if (!ticks) return Error{ticks.message()};
    // The pointer is not null here, because ClockTicks fails without a fake clock. No frame runs,
    // so the time passed shows up in later steps.
    h.GetRuntime().GetFakeClock()->Advance(*ticks);
  } else if (has("session")) {
    // Read by the front end before the session starts.
  } else if (has("paste")) {
    if (!step["paste"].is_string()) return Error{"\"paste\" needs a text"};
    h.GetRuntime().App().CopyText(step["paste"].get<std::string>());
  } else if (has("pause")) {
    h.Background();
  } else if (has("resume")) {
    h.Foreground();
  } else if (has("dump")) {
    // With either hook unset the dump does nothing and the step still succeeds.
    if (hooks.dumpState && hooks.print) hooks.print(hooks.dumpState());
  } else {
    // The object is known not to be empty, so there is a first key to name. Keys are kept sorted,
    // so it need not be the first one written.
    return Error{"unknown step \"" + step.begin().key() + "\""};
  }
  return Status::Ok();
}

}  // namespace

Status RunScript(Harness& harness, std::string_view text, const std::string& name,
                 const ScriptHooks& hooks) {
  if (text.size() > MAX_SCRIPT_BYTES) {
    return Error{name + ": longer than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes"};
  }
  // A line too long is refused before any step runs, like a file too large.
  for (size_t at = 0, lineNumber = 1; at < text.size(); ++lineNumber) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    if (end - at > MAX_LINE_BYTES) {
      return Error{name + ":" + std::to_string(lineNumber) + ": longer than " +
                   std::to_string(MAX_LINE_BYTES) + " bytes"};
    }
    // Steps over the newline. After a last line without one this lands past the end, which also
    // stops the loop.
    at = end + 1;
  }
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines are counted too, so the number in an error matches the one an editor
    // shows.
    ++lineNumber;
    // Drops the carriage return of files with Windows line ends, along with trailing blanks.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::string where = name + ":" + std::to_string(lineNumber) + ": ";
    // Depth is judged on the raw text, so a line nested too deep never reaches the parser.
    if (JsonLimits::FindTooDeep(line)) {
      return Error{where + "nested deeper than " + std::to_string(JsonLimits::MAX_DEPTH) +
                   " levels"};
    }
    // Without exceptions: a number beyond a double's range is a bad line like any other.
    const nlohmann::json step = nlohmann::json::parse(line, nullptr, false);
    if (step.is_discarded()) return Error{where + "not valid JSON"};
    Status s = RunStep(harness, step, hooks);
    if (!s) return Error{where + s.message()};
  }
  return Status::Ok();
}

Result<std::string> ReadScriptFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return Error{"cannot read the script " + path};
  // Tested before the file is opened, since opening something like a pipe could block.
  if (!fs::is_regular_file(status)) return Error{"the script " + path + " is not a regular file"};
  const std::string tooLarge =
      "the script " + path + " is larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes";
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return Error{"cannot read the script " + path};
  // Tested before the buffer is allocated, so its size stays bounded.
  if (size > MAX_SCRIPT_BYTES) return Error{tooLarge};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read the script " + path};
  // One byte more than the size, to see a file that grew meanwhile.
  std::string text(static_cast<size_t>(size) + 1, '\0');
  // Reaching the end of the file is expected here, so the byte count is used and not the stream
  // state. A file of 100 bytes is asked for 101 and gives 100; getting 101 means it grew.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > size) return Error{"the script " + path + " changed while it was read"};
  return text;
}

}  // namespace engine
