#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// The persistent key-value store of integers and strings. A key holds one typed value;
// reading a key that was never written (or holds the other type) gives 0 or "".
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
  // Each set is durable when it returns on backends that persist (a kill loses nothing written).
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual Status Flush() = 0;
};

// For tests and --headless runs without --save.
std::unique_ptr<KeyValueStore> MakeMemoryStore();

}  // namespace engine
