/*
 * Holds one process-wide table of sizes, where registering a name again replaces its size.
 */
#include "engine/ui/SpriteSizes.h"

#include <functional>
#include <map>

namespace engine {
namespace {

// Built on first use; the transparent comparator lets Find search by string_view without making a
// string.
std::map<std::string, glm::vec2, std::less<>>& Registry() {
  static std::map<std::string, glm::vec2, std::less<>> sizes;
  return sizes;
}

}  // namespace

void SpriteSizes::Register(std::string name, glm::vec2 size) { Registry()[std::move(name)] = size; }

std::optional<glm::vec2> SpriteSizes::Find(std::string_view name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return std::nullopt;
  return it->second;
}

void SpriteSizes::Clear() { Registry().clear(); }

}  // namespace engine
