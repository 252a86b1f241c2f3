#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Scene.h"
#include "engine/resources/JsonLimits.h"

namespace engine {
namespace {

// Reads a JSON text only to learn where it stops being valid: the byte the parser had read
// when it gave up.
class ErrorPosition final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }

  std::size_t byte = 0;
};

}  // namespace

Result<std::string> Resources::FilePath(std::string_view path) const {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return Error{"content path \"" + std::string(path) + "\" is not a relative content path"};
  }
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") {
      return Error{"content path \"" + std::string(path) + "\" has an empty or parent part"};
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  std::string file = root_ + "/" + std::string(path);
  size_t lastSlash = path.rfind('/');
  std::string_view last = lastSlash == std::string_view::npos ? path : path.substr(lastSlash + 1);
  if (last.find('.') == std::string_view::npos) file += ".json";
  return file;
}

Result<std::string> Resources::LoadText(std::string_view path) const {
  auto file = FilePath(path);
  if (!file) return Error{file.message()};
  std::ifstream in(*file, std::ios::binary);
  if (!in) return Error{*file + ": cannot be read (missing content)"};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Result<nlohmann::json> Resources::LoadJson(std::string_view path) const {
  auto text = LoadText(path);
  if (!text) return Error{text.message()};
  // The readers of records and layouts recurse, so a file nested without end is refused here.
  if (auto deep = JsonLimits::FindTooDeep(*text)) {
    return Error{*FilePath(path) + ":" + JsonLimits::LineAndColumn(*text, *deep) +
                 ": nested deeper than " + std::to_string(JsonLimits::MAX_DEPTH) + " levels"};
  }
  // No exceptions: the web build runs with them off, and must report the same position.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
  if (!parsed.is_discarded()) return parsed;
  ErrorPosition where;
  nlohmann::json::sax_parse(*text, &where);
  // Turn the byte offset into a line and column a person can open.
  size_t offset = std::min(where.byte == 0 ? 0 : where.byte - 1, text->size());
  return Error{*FilePath(path) + ":" + JsonLimits::LineAndColumn(*text, offset) +
               ": not valid JSON"};
}

Result<std::shared_ptr<const Prefab>> Resources::LoadPrefab(std::string_view path) {
  if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
  auto json = LoadJson(path);
  if (!json) return Error{json.message()};
  auto prefab = ParsePrefab(*json, *FilePath(path));
  if (!prefab) return Error{prefab.message()};
  auto shared = std::make_shared<const Prefab>(std::move(*prefab));
  prefabs_.emplace(std::string(path), shared);
  return shared;
}

namespace {

// `path` is where this node sits in the file, for error messages; it grows and shrinks back as
// the walk goes down and up, so building allocates no text per node.
GameObject* Build(Scene& scene, const ComponentRegistry& registry, const PrefabNode& node,
                  Transform* parent, std::string& path, std::vector<std::string>& errors) {
  GameObject* object = scene.CreateObject(node.name, parent);
  Transform& t = object->GetTransform();
  t.SetLocalPosition(node.position);
  t.SetLocalEulerAngles(node.rotation);
  t.SetLocalScale(node.scale);
  object->layer = node.layer;
  object->SetActive(node.active);
  const size_t parentLength = path.size();
  path += '/';
  path += node.name;
  for (const auto& c : node.components) {
    const auto* factory = registry.Find(c.type);
    if (!factory) {
      errors.push_back(path + ": unknown component type \"" + c.type + "\"");
      continue;
    }
    (*factory)(*object, PropReader(c.props, path, c.type, errors));
  }
  for (const auto& child : node.children) {
    Build(scene, registry, child, &t, path, errors);
  }
  path.resize(parentLength);
  return object;
}

}  // namespace

Result<GameObject*> Resources::Instantiate(Scene& scene, const Prefab& prefab,
                                           Transform* parent) const {
  std::vector<std::string> errors;
  scene.BeginBuild();
  std::string path = prefab.path;
  GameObject* root = Build(scene, registry_, prefab.root, parent, path, errors);
  if (!errors.empty()) {
    // Destroy before Awake runs, so a half-built object never takes part in the game.
    scene.Destroy(root);
    scene.EndBuild();
    std::string message = errors.front();
    if (errors.size() > 1) message += " (and " + std::to_string(errors.size() - 1) + " more)";
    return Error{message};
  }
  scene.EndBuild();
  return root;
}

}  // namespace engine
