#include "engine/harness/Script.h"

namespace engine {

bool ParseKey(std::string_view text, Key& key) {
  if (text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z') {
    key = static_cast<Key>(text[0] - 'A');
    return true;
  }
  if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') {
    key = static_cast<Key>(text[0] - 'a');
    return true;
  }
  if (text == "SPACE") key = Key::SPACE;
  else if (text == "ESCAPE") key = Key::ESCAPE;
  else if (text == "ENTER") key = Key::ENTER;
  else return false;
  return true;
}

namespace {

bool ReadPoint(const nlohmann::json& j, glm::vec2& out) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

Status RunStep(Harness& h, const nlohmann::json& step, const ScriptHooks& hooks) {
  if (!step.is_object() || step.empty()) return Error{"a step must be a JSON object"};
  auto has = [&](const char* key) { return step.contains(key); };
  glm::vec2 p;
  if (has("wait")) {
    if (!step["wait"].is_number() || step["wait"].get<double>() < 0) {
      return Error{"\"wait\" needs seconds (a number, not negative)"};
    }
    h.AdvanceSeconds(step["wait"].get<double>());
  } else if (has("down") || has("move") || has("up")) {
    const char* kind = has("down") ? "down" : has("move") ? "move" : "up";
    if (!ReadPoint(step[kind], p)) return Error{std::string("\"") + kind + "\" needs [x, y]"};
    if (has("down")) h.TouchDown(p);
    else if (has("move")) h.TouchMove(p);
    else h.TouchUp(p);
  } else if (has("drag")) {
    const auto& d = step["drag"];
    glm::vec2 from, to;
    if (!d.is_array() || d.size() != 2 || !ReadPoint(d[0], from) || !ReadPoint(d[1], to)) {
      return Error{"\"drag\" needs [[x1, y1], [x2, y2]]"};
    }
    int frames = step.value("frames", 6);
    h.Drag(from, to, frames < 1 ? 1 : frames);
  } else if (has("frames")) {
    if (!step["frames"].is_number_integer() || step["frames"].get<int>() < 0) {
      return Error{"\"frames\" needs a whole number, not negative"};
    }
    h.Advance(step["frames"].get<int>());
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
    if (!step["clock"].is_number()) return Error{"\"clock\" needs minutes"};
    return h.MoveClockMinutes(step["clock"].get<double>());
  } else if (has("pause")) {
    h.Background();
  } else if (has("resume")) {
    h.Foreground();
  } else if (has("dump")) {
    if (hooks.dumpState && hooks.print) hooks.print(hooks.dumpState());
  } else {
    return Error{"unknown step \"" + step.begin().key() + "\""};
  }
  return Status::Ok();
}

}  // namespace

Status RunScript(Harness& harness, std::string_view text, const std::string& name,
                 const ScriptHooks& hooks) {
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    const std::string where = name + ":" + std::to_string(lineNumber) + ": ";
    nlohmann::json step;
    try {
      step = nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error&) {
      return Error{where + "not valid JSON"};
    }
    Status s = RunStep(harness, step, hooks);
    if (!s) return Error{where + s.message()};
  }
  return Status::Ok();
}

}  // namespace engine
