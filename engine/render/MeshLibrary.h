#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

// Meshes by the names MeshRenderer::mesh uses. A mesh can be registered ready-made or as a
// recipe that runs the first time the mesh is asked for, so start-up only builds what shows.
class MeshLibrary {
 public:
  using Recipe = std::function<MeshData()>;

  void Add(std::string name, MeshData mesh);
  void AddRecipe(std::string name, Recipe recipe);
  bool Has(std::string_view name) const;
  // The mesh, built now if needed; an unknown name answers the placeholder (and logs once).
  const MeshData& Get(std::string_view name);
  const MeshData* FindBuilt(std::string_view name) const;
  // A plain grey block that stands in for a missing mesh.
  const MeshData& Placeholder();

 private:
  std::map<std::string, std::unique_ptr<MeshData>, std::less<>> built_;
  std::map<std::string, Recipe, std::less<>> recipes_;
  std::set<std::string, std::less<>> reportedMissing_;
  std::unique_ptr<MeshData> placeholder_;
};

}  // namespace engine
