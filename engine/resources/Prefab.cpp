/*
 * Turns parsed JSON into a tree of PrefabNode values, checking its shape on the way. ParseNode
 * calls itself for each child and passes the node path down, so a message names the spot, and the
 * first error ends the whole parse. Absent optional keys leave the defaults of PrefabNode, and
 * unknown keys are ignored.
 */
#include "engine/resources/Prefab.h"

#include "engine/resources/JsonLimits.h"

namespace engine {
namespace {

// On failure `out` may already hold the first numbers, so the caller has to drop the node.
bool ReadVec3(const nlohmann::json& j, glm::vec3& out) {
  if (!j.is_array() || j.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    if (!j[i].is_number()) return false;
    out[static_cast<int>(i)] = j[i].get<float>();
  }
  return true;
}

Status ParseNode(const nlohmann::json& j, const std::string& where, PrefabNode& node, int depth) {
  // The root counts as level 1, so 64 levels pass and the 65th is refused.
  if (depth > JsonLimits::MAX_DEPTH) {
    return Error{where + ": objects nested deeper than " + std::to_string(JsonLimits::MAX_DEPTH) +
                 " levels"};
  }
  if (!j.is_object()) return Error{where + ": an object node must be a JSON object"};
  auto name = j.find("name");
  if (name == j.end() || !name->is_string()) return Error{where + ": missing text \"name\""};
  node.name = name->get<std::string>();
  const std::string here = where + "/" + node.name;
  struct VecField {
    const char* key;
    glm::vec3* out;
  };
  for (VecField f : {VecField{"position", &node.position}, VecField{"rotation", &node.rotation},
                     VecField{"scale", &node.scale}}) {
    auto it = j.find(f.key);
    if (it != j.end() && !ReadVec3(*it, *f.out)) {
      return Error{here + ": \"" + f.key + "\" must be three numbers"};
    }
  }
  if (auto it = j.find("layer"); it != j.end()) {
    // The range check comes before the cast to int; 32, -1 and 3.0 are all refused.
    auto layer = JsonLimits::WholeNumberIn(*it, 0, 31);
    if (!layer) return Error{here + ": \"layer\" must be a whole number from 0 to 31"};
    node.layer = static_cast<int>(*layer);
  }
  if (auto it = j.find("active"); it != j.end()) {
    if (!it->is_boolean()) return Error{here + ": \"active\" must be true or false"};
    node.active = it->get<bool>();
  }
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) return Error{here + ": \"components\" must be a list"};
    for (const auto& c : *it) {
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        return Error{here + ": every component needs a text \"type\""};
      }
      // The whole object is kept as props, "type" included; the other keys are checked only when a
      // factory reads them.
      node.components.push_back({type->get<std::string>(), c});
    }
  }
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) return Error{here + ": \"children\" must be a list"};
    for (const auto& c : *it) {
      PrefabNode child;
      Status s = ParseNode(c, here, child, depth + 1);
      // The child joins the list only once its own subtree has parsed; its error already carries
      // the full path and goes up unchanged.
      if (!s) return s;
      node.children.push_back(std::move(child));
    }
  }
  return Status::Ok();
}

}  // namespace

Result<Prefab> ParsePrefab(const nlohmann::json& json, const std::string& path) {
  Prefab prefab;
  prefab.path = path;
  Status s = ParseNode(json, path, prefab.root, 1);
  if (!s) return Error{s.message()};
  return prefab;
}

}  // namespace engine
