#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// A template of an object tree, read from a JSON content file:
//   { "name": "...", "position": [x,y,z], "rotation": [ex,ey,ez] (degrees), "scale": [x,y,z],
//     "layer": n, "active": true, "components": [ {"type": "BoxCollider", ...props} ],
//     "children": [ ...nodes ] }
// Every key but "name" is optional.
struct PrefabComponent {
  std::string type;
  nlohmann::json props;
};

struct PrefabNode {
  std::string name;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};
  glm::vec3 scale{1.0f};
  int layer = 0;
  bool active = true;
  std::vector<PrefabComponent> components;
  std::vector<PrefabNode> children;
};

struct Prefab {
  std::string path;  // where it was loaded from, for messages
  PrefabNode root;
};

// Checks the shape of a parsed prefab; the message names the file and the node path.
Result<Prefab> ParsePrefab(const nlohmann::json& json, const std::string& path);

}  // namespace engine
