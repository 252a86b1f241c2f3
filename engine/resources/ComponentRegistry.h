#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class GameObject;

// Typed reads of a component's properties in a prefab; a wrong type is collected as an error
// naming the property, and the default is used meanwhile.
class PropReader {
 public:
  PropReader(const nlohmann::json& props, std::string where, std::vector<std::string>& errors)
      : props_(props), owned_(std::move(where)), where_(owned_), errors_(errors) {}
  // Where is "path type"; the text is put together only for an error, since most props read
  // fine and a board builds hundreds of components.
  PropReader(const nlohmann::json& props, std::string_view path, std::string_view type,
             std::vector<std::string>& errors)
      : props_(props), where_(path), type_(type), errors_(errors) {}
  PropReader(const PropReader&) = delete;
  PropReader& operator=(const PropReader&) = delete;

  bool Has(std::string_view key) const;
  float Float(std::string_view key, float fallback) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key, std::string_view fallback) const;
  glm::vec2 Vec2(std::string_view key, glm::vec2 fallback) const;
  glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) const;
  glm::vec4 Vec4(std::string_view key, glm::vec4 fallback) const;
  // One of the allowed texts; anything else is an error.
  std::string Choice(std::string_view key, const std::vector<std::string>& allowed,
                     std::string_view fallback) const;
  void Fail(std::string_view key, std::string_view problem) const;

 private:
  const nlohmann::json* Get(std::string_view key) const;
  const nlohmann::json& props_;
  std::string owned_;
  std::string_view where_;
  std::string_view type_;
  std::vector<std::string>& errors_;
};

// Makes components from their type names in content files. The engine registers its own
// components; the game registers the ones its content uses.
class ComponentRegistry {
 public:
  using Factory = std::function<void(GameObject&, const PropReader&)>;

  void Register(std::string type, Factory factory);
  const Factory* Find(std::string_view type) const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

// Registers the engine's components: BoxCollider, MeshRenderer, OutlineHighlight,
// SpriteRenderer, ParticleSystem, Animator, AudioSource.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
