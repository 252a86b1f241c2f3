/*
 * Creates an OpenGL ES 3 context through EGL without any window or surface and makes it current on
 * the calling thread. Create checks the needed extensions, opens the display and stores each
 * handle in the result as soon as it exists, so an early return lets the destructor undo what was
 * done so far.
 */
#include "engine/desktop/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name)) {
    // The name must stand as a whole word, since one extension name can be the start of another.
    // Searching "EGL_a" in "EGL_ab EGL_a" rejects the first hit because 'b' follows it and accepts
    // the second at the end of the string.
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  }
  return false;
}

}  // namespace

OffscreenContext::~OffscreenContext() {
  auto display = static_cast<EGLDisplay>(display_);
  if (display != EGL_NO_DISPLAY && display) {
    // EGL puts off destroying a context while it is current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display, static_cast<EGLContext>(context_));
    eglTerminate(display);
  }
}

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  // Without a display this asks for the client extensions. An EGL that cannot answer returns null,
  // which HasExtension treats as an empty list.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (!HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    error = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA,
                                             reinterpret_cast<void*>(EGL_DEFAULT_DISPLAY), nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    error = "EGL cannot open the surfaceless display";
    return nullptr;
  }
  std::unique_ptr<OffscreenContext> result(new OffscreenContext());
  result->display_ = display;
  if (!HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    error = "EGL cannot make a context current without a surface";
    return nullptr;
  }
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    error = "EGL has no OpenGL ES";
    return nullptr;
  }
  // The surface type is a bit mask, and 0 asks for no surface support at all. Leaving it out would
  // apply EGL's default, which demands window support.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // Any config will do for a framebuffer object; fall back to "no config" where supported.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1)
    config = nullptr;
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  EGLContext context = eglCreateContext(display, config ? config : EGL_NO_CONFIG_KHR,
                                        EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = "EGL cannot create an OpenGL ES 3 context";
    return nullptr;
  }
  // Stored before the context is made current, so that a failure there still destroys it.
  result->context_ = context;
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
    error = "EGL cannot make the context current";
    return nullptr;
  }
  return result;
}

}  // namespace engine
