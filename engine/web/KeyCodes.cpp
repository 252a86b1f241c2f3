/*
 * Letter codes are mapped by offset ("KeyC" gives Key::A + 2), which needs Key's letters
 * consecutive and in order; a refused code leaves `key` untouched.
 */
#include "engine/web/KeyCodes.h"

namespace engine {

bool KeyFromCode(std::string_view code, Key& key) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
    key = static_cast<Key>(static_cast<int>(Key::A) + (code[3] - 'A'));
    return true;
  }
  if (code == "Space")
    key = Key::SPACE;
  else if (code == "Escape")
    key = Key::ESCAPE;
  else if (code == "Enter" || code == "NumpadEnter")
    key = Key::ENTER;
  else
    return false;
  return true;
}

}  // namespace engine
