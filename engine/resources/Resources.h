#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Prefab.h"

namespace engine {

class GameObject;
class Scene;
class Transform;

// Loads content by path below one root folder. A path without an extension names a JSON
// file ("Levels/Level12" is <root>/Levels/Level12.json). Paths are content names built by the
// game, never outside text, but they are still kept inside the root: absolute paths, "..",
// backslashes and empty parts are refused.
class Resources {
 public:
  explicit Resources(std::string root) : root_(std::move(root)) {}

  const std::string& Root() const { return root_; }
  Result<std::string> FilePath(std::string_view path) const;
  Result<std::string> LoadText(std::string_view path) const;
  // Parse errors name the file, line and column.
  Result<nlohmann::json> LoadJson(std::string_view path) const;
  // Loaded once and kept.
  Result<std::shared_ptr<const Prefab>> LoadPrefab(std::string_view path);

  ComponentRegistry& Registry() { return registry_; }
  const ComponentRegistry& Registry() const { return registry_; }

  // Builds the prefab's tree under parent (or as a root). On an unknown component type or a
  // bad property nothing is left in the scene and the error names file, object and property.
  Result<GameObject*> Instantiate(Scene& scene, const Prefab& prefab, Transform* parent) const;

 private:
  std::string root_;
  ComponentRegistry registry_;
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
};

}  // namespace engine
