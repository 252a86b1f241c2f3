#include "engine/webstore/LocalStorageStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// localStorage can throw (private browsing, a full quota); every call is guarded so the game
// keeps running on what is in memory.
EM_JS(char*, sw_storage_get, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, sw_storage_set, (const char* key, const char* value), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(void, sw_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

class LocalStorageStore final : public KeyValueStore {
 public:
  explicit LocalStorageStore(std::string prefix) : prefix_(std::move(prefix)) {}

  bool HasKey(std::string_view key) const override {
    StoredValue v;
    return Read(key, v);
  }
  int GetInt(std::string_view key, int fallback) const override {
    StoredValue v;
    return Read(key, v) && v.isInt ? v.intValue : fallback;
  }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    StoredValue v;
    return Read(key, v) && !v.isInt ? v.text : std::string(fallback);
  }
  void SetInt(std::string_view key, int value) override { Write(key, FormatStoredInt(value)); }
  void SetString(std::string_view key, std::string_view value) override {
    Write(key, FormatStoredString(std::string(value)));
  }
  void DeleteKey(std::string_view key) override { sw_storage_remove(Name(key).c_str()); }
  Status Flush() override { return Status::Ok(); }

 private:
  std::string Name(std::string_view key) const { return prefix_ + std::string(key); }

  bool Read(std::string_view key, StoredValue& out) const {
    char* raw = sw_storage_get(Name(key).c_str());
    if (!raw) return false;
    std::string entry(raw);
    std::free(raw);
    if (!ParseStoredValue(entry, out)) {
      Log::Warning("save entry \"" + Name(key) + "\" holds \"" + entry +
                   "\", which is not a saved value; it reads as absent");
      return false;
    }
    return true;
  }

  void Write(std::string_view key, const std::string& entry) {
    if (!sw_storage_set(Name(key).c_str(), entry.c_str())) {
      Log::Error("the browser refused to save \"" + Name(key) + "\"");
    }
  }

  std::string prefix_;
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeLocalStorageStore(std::string prefix) {
  return std::make_unique<LocalStorageStore>(std::move(prefix));
}

}  // namespace engine
