/*
 * Keeps each mesh as finished data or as a recipe, and turns a recipe into data when Get first
 * needs it. Registering a name drops its entry in the other map, so the newest registration wins.
 */
#include "engine/render/MeshLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

void MeshLibrary::Add(std::string name, MeshData mesh) {
  // The erase comes first because the next line moves from name.
  recipes_.erase(name);
  built_[std::move(name)] = std::make_unique<MeshData>(std::move(mesh));
}

void MeshLibrary::AddRecipe(std::string name, Recipe recipe) {
  built_.erase(name);
  recipes_[std::move(name)] = std::move(recipe);
}

bool MeshLibrary::Has(std::string_view name) const {
  return built_.count(name) > 0 || recipes_.count(name) > 0;
}

const MeshData* MeshLibrary::FindBuilt(std::string_view name) const {
  auto it = built_.find(name);
  return it == built_.end() ? nullptr : it->second.get();
}

const MeshData& MeshLibrary::Get(std::string_view name) {
  if (auto it = built_.find(name); it != built_.end()) return *it->second;
  if (auto it = recipes_.find(name); it != recipes_.end()) {
    auto mesh = std::make_unique<MeshData>(it->second());
    // The map takes over the pointer, not the data, so this reference lasts until the name is
    // registered again.
    const MeshData& ref = *mesh;
    built_[std::string(name)] = std::move(mesh);
    recipes_.erase(it);
    return ref;
  }
  // insert reports true just for a new name, which limits the warning to one per name.
  if (reportedMissing_.insert(std::string(name)).second) {
    Log::Warning(Concat("render: no mesh named '", name, "'; drawing a placeholder"));
  }
  return Placeholder();
}

const MeshData& MeshLibrary::Placeholder() {
  if (!placeholder_) {
    placeholder_ = std::make_unique<MeshData>();
    MeshBuilder(*placeholder_)
        .AddBox({0, 0.4f, 0}, glm::vec3(0.8f), {0.75f, 0.7f, 0.72f}, 0.2f, {});
  }
  return *placeholder_;
}

}  // namespace engine
