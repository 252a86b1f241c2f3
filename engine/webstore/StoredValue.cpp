#include <charconv>

#include "engine/webstore/LocalStorageStore.h"

namespace engine {

bool ParseStoredValue(const std::string& entry, StoredValue& out) {
  if (entry.size() < 2 || entry[1] != ':') return false;
  if (entry[0] == 's') {
    out.isInt = false;
    out.text = entry.substr(2);
    return true;
  }
  if (entry[0] != 'i') return false;
  const char* begin = entry.data() + 2;
  const char* end = entry.data() + entry.size();
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (begin == end || ec != std::errc() || ptr != end) return false;
  out.isInt = true;
  out.intValue = value;
  return true;
}

std::string FormatStoredInt(int value) { return "i:" + std::to_string(value); }
std::string FormatStoredString(const std::string& value) { return "s:" + value; }

}  // namespace engine
