#include <map>
#include <string>
#include <variant>

#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

  int GetInt(std::string_view key, int fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
  }

  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
  }

  void SetInt(std::string_view key, int value) override { Slot(key) = value; }
  void SetString(std::string_view key, std::string_view value) override {
    Slot(key) = std::string(value);
  }

  void DeleteKey(std::string_view key) override {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }

  Status Flush() override { return Status::Ok(); }

 private:
  using Value = std::variant<int, std::string>;

  Value& Slot(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    return it->second;
  }

  // Transparent comparison so string_view lookups need no temporary string.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
