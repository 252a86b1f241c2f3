#pragma once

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
