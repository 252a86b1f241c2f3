/*
 * Caches the localized string, keyed by localizer, version and source text.
 */
#include "engine/ui/Text.h"

#include "engine/core/Services.h"
#include "engine/ui/TextLocalizer.h"

namespace engine {

// The reference is to `text` or the cache, so rewriting either changes what the caller sees.
const std::string& Text::Shown() const {
  const TextLocalizer* localizer = GetServices().localizer;
  if (!localizer || text.empty()) return text;
  const int version = localizer->Version();
  if (shownBy_ != localizer || shownVersion_ != version || shownFor_ != text) {
    shown_ = localizer->Localize(text);
    shownFor_ = text;
    shownVersion_ = version;
    shownBy_ = localizer;
  }
  return shown_;
}

}  // namespace engine
