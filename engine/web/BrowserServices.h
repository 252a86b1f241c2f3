#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the page offers the app besides drawing and input. Needs the web toolchain.

// A vibration pulse where the browser has one (navigator.vibrate); nothing elsewhere. Fits
// Haptics::SetPlatformPulse.
void VibrateInBrowser(int milliseconds);
// Opens an http, https or mailto address in a new tab with no link back to the game; refuses
// (with a warning) anything IsOpenableUrl rejects.
void OpenUrlInBrowser(std::string_view url);
// The clipboard as AppServices::SetClipboard takes it: a copy goes to the system clipboard
// where the page may write it; a paste is what the player types or pastes into the browser's
// prompt (nothing when dismissed).
void CopyTextInBrowser(std::string_view text);
std::optional<std::string> PromptInBrowser(std::string_view question);
// Offers the text to the player as a downloaded file of that name.
void DownloadTextInBrowser(std::string_view fileName, std::string_view text);
// Whether the page's media query prefers-reduced-motion asks for less motion.
bool BrowserPrefersReducedMotion();
// The browser's first preferred language ("de-DE"); empty where it tells none.
std::string BrowserLanguage();
// Resumes (true) or suspends the audio contexts of the page's OpenAL. A resume counts only
// inside a user gesture's handler, as browsers start sound only then.
void SetBrowserAudioRunning(bool run);
// "running", "suspended", "closed", or "none" before any audio context exists.
std::string BrowserAudioState();
// Puts a limiter between the page's OpenAL mix and the speakers, so that sounds piling up turn
// down together instead of clipping; sounds under its threshold pass at their own level. Call
// once the audio device is open.
void LimitBrowserAudio();

}  // namespace engine
