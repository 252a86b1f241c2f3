/*
 * Wraps the page's localStorage as an EntryStorage: small JavaScript functions do the access and
 * turn exceptions into 0, and BrowserStorage turns that into an empty optional, false or an empty
 * list. Strings coming back are allocated on the JavaScript side and freed by the C++ caller once
 * copied.
 */
#include "engine/webstore/LocalStorageStore.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {
namespace {

// localStorage can throw (private browsing, a full quota); every call is guarded so the game
// keeps running on what is in memory. The bodies are JavaScript, which the C++ formatter would
// break ("===" split in two).
// clang-format off
EM_JS(char*, sw_storage_get, (const char* key), {
  try {
    var v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    // lengthBytesUTF8 leaves out the terminating zero, hence the extra byte: "é" needs 3. An empty
    // entry still gets a pointer, which keeps it distinct from a missing one.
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
    // A full quota ends here, so the caller learns that the value was not stored.
    return 0;
  }
});

EM_JS(int, sw_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});
EM_JS(int, sw_storage_count, (), {
  try {
    return window.localStorage.length;
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, sw_storage_name, (int index), {
  try {
    var v = window.localStorage.key(index);
    if (v === null) return 0;
    var n = lengthBytesUTF8(v) + 1;
    var p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});
// clang-format on

class BrowserStorage final : public EntryStorage {
 public:
  std::optional<std::string> Get(const std::string& name) const override {
    char* raw = sw_storage_get(name.c_str());
    if (!raw) return std::nullopt;
    std::string entry(raw);
    std::free(raw);
    return entry;
  }
  bool Set(const std::string& name, const std::string& value) override {
    return sw_storage_set(name.c_str(), value.c_str()) != 0;
  }
  bool Remove(const std::string& name) override { return sw_storage_remove(name.c_str()) != 0; }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    const int count = sw_storage_count();
    for (int i = 0; i < count; ++i) {
      char* raw = sw_storage_name(i);
      // An index can have no name if entries went away since the count was taken; it is skipped.
      if (!raw) continue;
      names.emplace_back(raw);
      std::free(raw);
    }
    return names;
  }
};

}  // namespace

std::unique_ptr<KeyValueStore> MakeLocalStorageStore(const std::string& name) {
  // MakeEntryStore opens the store before returning it, so an interrupted save is dealt with
  // before the first read.
  return MakeEntryStore(std::make_unique<BrowserStorage>(), name);
}

}  // namespace engine
