#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Target frame rate, version text, URL opening and quitting, as the game asks of the app.
class AppServices {
 public:
  using UrlOpener = std::function<void(std::string_view)>;
  // The system's clipboard, or where a player types or pastes a text in the browser. A reader
  // answers nothing when the player gave nothing.
  using ClipboardWriter = std::function<void(std::string_view)>;
  using ClipboardReader = std::function<std::optional<std::string>(std::string_view prompt)>;

  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  int TargetFrameRate() const { return targetFrameRate_; }
  std::string Version() const;

  // Headless runs record the URL instead of opening it.
  void SetUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
  void OpenUrl(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  // While paused, frames still run (input, the interface, drawing) but game time stands still:
  // tweens, routines and countdowns wait. A full-screen advertisement pauses the game so.
  // Without a system clipboard (headless) the text stays here, where a script puts it too.
  void SetClipboard(ClipboardWriter writer, ClipboardReader reader) {
    clipboardWriter_ = std::move(writer);
    clipboardReader_ = std::move(reader);
  }
  void CopyText(std::string_view text);
  // prompt says what is asked for, where the front end asks (the browser's prompt).
  std::optional<std::string> PasteText(std::string_view prompt);

  // Saves the replay of the session so far where the front end records one (a download in the
  // browser, the --record file elsewhere); false where none is recorded.
  void SetReplaySaver(std::function<bool()> saver) { replaySaver_ = std::move(saver); }
  bool SaveReplay() { return replaySaver_ && replaySaver_(); }

  void PauseGameTime(bool paused) { gameTimePaused_ = paused; }
  bool GameTimePaused() const { return gameTimePaused_; }

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // Whether the front end can end the app at all; a browser tab cannot close itself.
  void SetCanQuit(bool canQuit) { canQuit_ = canQuit; }
  bool CanQuit() const { return canQuit_; }
  // Whether the system asks apps to keep motion to a minimum (the browser's
  // prefers-reduced-motion); no elsewhere.
  void SetPrefersReducedMotion(bool reduced) { prefersReducedMotion_ = reduced; }
  bool PrefersReducedMotion() const { return prefersReducedMotion_; }
  // The system's or browser's locale ("de_DE.UTF-8", "pt-BR"); empty where none is known.
  void SetSystemLanguage(std::string locale) { systemLanguage_ = std::move(locale); }
  const std::string& SystemLanguage() const { return systemLanguage_; }

 private:
  int targetFrameRate_ = -1;
  bool quitRequested_ = false;
  bool canQuit_ = true;
  bool gameTimePaused_ = false;
  bool prefersReducedMotion_ = false;
  std::string systemLanguage_;
  UrlOpener urlOpener_;
  std::vector<std::string> openedUrls_;
  ClipboardWriter clipboardWriter_;
  ClipboardReader clipboardReader_;
  std::function<bool()> replaySaver_;
  std::optional<std::string> clipboard_;
};

// Whether a URL may be handed to the system's opener: http, https or mailto, and nothing that
// the opener could read as an option or that hides control characters.
bool IsOpenableUrl(std::string_view url);

// Starts a program (argv[0], looked up on PATH) with the rest of argv as its arguments, each
// passed on as one argument: never through a shell, never waiting for it.
using ProgramLauncher = std::function<void(const std::vector<std::string>& argv)>;

// The desktop's URL opener: hands a URL that IsOpenableUrl accepts to the desktop's opener
// (xdg-open) as its one argument, through launch; refuses (with a warning) any other.
AppServices::UrlOpener DesktopUrlOpener(ProgramLauncher launch);

// Starts the program by posix_spawnp with no terminal input or output; warns when it cannot.
// Not in the web build.
void LaunchProgram(const std::vector<std::string>& argv);

// DesktopUrlOpener through LaunchProgram. Not in the web build.
void OpenUrlWithDesktop(std::string_view url);

}  // namespace engine
