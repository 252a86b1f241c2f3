/*
 * Passes URL and clipboard requests to the handlers that were set, keeping a local record of each,
 * and decides which URLs the desktop opener will launch. OpenUrl itself checks nothing; the check
 * sits in the handler that DesktopUrlOpener builds.
 */
#include "engine/platform/AppServices.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string AppServices::Version() const { return SHELFWISE_VERSION; }

void AppServices::OpenUrl(std::string_view url) {
  openedUrls_.emplace_back(url);
  if (urlOpener_) urlOpener_(url);
}

void AppServices::CopyText(std::string_view text) {
  clipboard_ = std::string(text);
  if (clipboardWriter_) clipboardWriter_(text);
}

std::optional<std::string> AppServices::PasteText(std::string_view prompt) {
  // A set reader has the last word: when it answers nothing, the text kept by CopyText is not used
  // instead.
  if (clipboardReader_) return clipboardReader_(prompt);
  return clipboard_;
}

bool IsOpenableUrl(std::string_view url) {
  if (url.empty() || url.front() == '-') return false;
  for (char c : url) {
    // Where char is signed, bytes of 0x80 and up would be negative and wrongly count as control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, colon);
  const std::string_view rest = url.substr(colon + 1);
  if (EqualsIgnoringCase(scheme, "mailto")) return !rest.empty();
  if (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) {
    return rest.size() > 2 && rest.substr(0, 2) == "//";
  }
  return false;
}

AppServices::UrlOpener DesktopUrlOpener(ProgramLauncher launch) {
  return [launch = std::move(launch)](std::string_view url) {
    if (!IsOpenableUrl(url)) {
      Log::Warning(Concat("refusing to open URL \"", url, "\""));
      return;
    }
    launch({"xdg-open", std::string(url)});
  };
}

}  // namespace engine
