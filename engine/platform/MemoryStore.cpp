/*
 * Holds the saved values in a map that lasts as long as the object, with nothing written to disk.
 * Reads reach the Saved methods only after BufferedStore has looked through its pending writes,
 * and each set arrives through Apply. Apply stores no deletion marker, so a key being in the map
 * means it has a value.
 */
#include <map>
#include <string>
#include <variant>

#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

// Every set lands in one map, so each is trivially whole.
class MemoryStore final : public BufferedStore {
 protected:
  bool SavedHas(std::string_view key) const override { return values_.find(key) != values_.end(); }

  int SavedInt(std::string_view key, int fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives null for a text, so a key of the other type reads as the fallback, just as a
    // missing key does.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
  }

  std::string SavedString(std::string_view key, std::string_view fallback) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
  }

  std::vector<std::string> SavedKeys() const override {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // Map order is already the ascending order Keys() promises.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
  }

  Status Apply(const WriteSet& set) override {
    for (const auto& [key, value] : set) {
      if (std::holds_alternative<std::monostate>(value)) {
        auto it = values_.find(key);
        if (it != values_.end()) values_.erase(it);
      } else {
        values_.insert_or_assign(key, value);
      }
    }
    return Status::Ok();
  }

 private:
  // Transparent comparison so string_view lookups need no temporary string.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
