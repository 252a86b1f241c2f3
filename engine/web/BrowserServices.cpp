#include "engine/web/BrowserServices.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"

namespace engine {
namespace {

// The bodies are JavaScript.
// clang-format off
EM_JS(void, sw_vibrate, (int milliseconds), {
  try {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  } catch (e) {
  }
});

EM_JS(int, sw_reduced_motion, (), {
  try {
    return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, sw_language, (), {
  var v = "";
  try {
    v = (navigator.languages && navigator.languages[0]) || navigator.language || "";
  } catch (e) {
  }
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_JS(int, sw_open_url, (const char* url), {
  try {
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  } catch (e) {
    return 0;
  }
});

// A page may copy only while a touch is fresh; a copy refused leaves the code on screen.
EM_JS(void, sw_copy_text, (const char* text), {
  try {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) {});
  } catch (e) {
  }
});

// The browser's own prompt takes a paste or typing on every phone, where reading the
// clipboard asks for a permission first.
EM_JS(char*, sw_prompt, (const char* question), {
  var v = null;
  try {
    v = window.prompt(UTF8ToString(question), '');
  } catch (e) {
  }
  if (v === null) return 0;
  var n = lengthBytesUTF8(v) + 1;
  var p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

EM_JS(void, sw_download, (const char* name, const char* text), {
  try {
    var blob = new Blob([UTF8ToString(text)], {type: 'application/x-ndjson'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    document.body.removeChild(link);
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 10000);
  } catch (e) {
  }
});

// The contexts emscripten's OpenAL made (alcCreateContext); browsers create them suspended
// until a gesture.
EM_JS(void, sw_audio_run, (int run), {
  if (typeof AL == 'undefined' || !AL.contexts) return;
  for (var id in AL.contexts) {
    var ctx = AL.contexts[id].audioCtx;
    if (!ctx || ctx.state == 'closed') continue;
    try {
      if (run && ctx.state != 'running') ctx.resume();
      if (!run && ctx.state == 'running') ctx.suspend();
    } catch (e) {
    }
  }
});

// A compressor at a high ratio with no knee acts as a limiter. The compressor adds a makeup
// gain of its own (the Web Audio rule: the inverse of its gain at full scale, to the power
// 0.6); the gain after it takes that back.
EM_JS(int, sw_audio_limit, (), {
  if (typeof AL == 'undefined' || !AL.contexts) return 0;
  var limited = 0;
  for (var id in AL.contexts) {
    var c = AL.contexts[id];
    if (!c.audioCtx || !c.gain || c.limiter) continue;
    var ac = c.audioCtx;
    var threshold = -4.0, ratio = 20.0;
    var limiter = ac.createDynamicsCompressor();
    limiter.threshold.value = threshold;
    limiter.knee.value = 0.0;
    limiter.ratio.value = ratio;
    limiter.attack.value = 0.001;
    limiter.release.value = 0.15;
    var fullRange = Math.pow(10.0, (threshold - threshold / ratio) / 20.0);
    var undo = ac.createGain();
    undo.gain.value = 1.0 / Math.pow(1.0 / fullRange, 0.6);
    c.gain.disconnect();
    c.gain.connect(limiter);
    limiter.connect(undo);
    undo.connect(ac.destination);
    c.limiter = limiter;
    ++limited;
  }
  return limited;
});

EM_JS(char*, sw_audio_state, (), {
  var state = 'none';
  if (typeof AL != 'undefined' && AL.contexts) {
    for (var id in AL.contexts) {
      if (AL.contexts[id].audioCtx) state = AL.contexts[id].audioCtx.state;
    }
  }
  var n = lengthBytesUTF8(state) + 1;
  var p = _malloc(n);
  stringToUTF8(state, p, n);
  return p;
});
// clang-format on

}  // namespace

void VibrateInBrowser(int milliseconds) { sw_vibrate(milliseconds); }

bool BrowserPrefersReducedMotion() { return sw_reduced_motion() != 0; }

std::string BrowserLanguage() {
  char* raw = sw_language();
  if (!raw) return "";
  std::string language(raw);
  std::free(raw);
  return language;
}

void OpenUrlInBrowser(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("refusing to open \"" + std::string(url) +
                 "\": not an http, https or mailto address");
    return;
  }
  if (!sw_open_url(std::string(url).c_str()))
    Log::Warning("the browser would not open " + std::string(url));
}

void CopyTextInBrowser(std::string_view text) { sw_copy_text(std::string(text).c_str()); }

std::optional<std::string> PromptInBrowser(std::string_view question) {
  char* raw = sw_prompt(std::string(question).c_str());
  if (!raw) return std::nullopt;
  std::string answer(raw);
  std::free(raw);
  return answer;
}

void DownloadTextInBrowser(std::string_view fileName, std::string_view text) {
  sw_download(std::string(fileName).c_str(), std::string(text).c_str());
}

void SetBrowserAudioRunning(bool run) { sw_audio_run(run ? 1 : 0); }

void LimitBrowserAudio() {
  if (sw_audio_limit() == 0) Log::Info("web: no audio context to limit");
}

std::string BrowserAudioState() {
  char* raw = sw_audio_state();
  std::string state = raw ? raw : "none";
  std::free(raw);
  return state;
}

}  // namespace engine
