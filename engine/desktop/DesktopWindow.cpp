/*
 * Opens GLFW windows with an OpenGL ES context and turns GLFW's C callbacks into calls on an
 * attached input sink. Open must come first: it starts GLFW for the first window, makes the
 * context current and stores the object in the window's user pointer. Poll then makes GLFW run the
 * static callbacks, which recover the object from that pointer, convert cursor positions to
 * framebuffer pixels and feed them on. Mouse and key events that arrive before Attach are dropped.
 * A count shared by all windows decides when GLFW starts and stops.
 */
#include "engine/desktop/DesktopWindow.h"

#include <GLFW/glfw3.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Counts the windows that Open has handed out and that still live. GLFW is initialised only while
// this is zero and terminated when it returns to zero, so closing one window leaves the others
// working.
int gOpenWindows = 0;
// GLFW reports the reason for a failure through a callback rather than a return value, so the
// latest one is kept here for Open to append to its own message.
std::string gLastGlfwError;

void OnGlfwError(int code, const char* description) {
  gLastGlfwError = Concat(description ? description : "unknown", " (", code, ")");
}

bool MapKey(int glfwKey, Key& key) {
  // The letters run without gaps in GLFW, and the arithmetic needs Key::A onward to be in the same
  // order: GLFW_KEY_C lies 2 past GLFW_KEY_A and so becomes Key::A + 2.
  if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) {
    key = static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
    return true;
  }
  switch (glfwKey) {
    case GLFW_KEY_SPACE:
      key = Key::SPACE;
      return true;
    case GLFW_KEY_ESCAPE:
      key = Key::ESCAPE;
      return true;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
      key = Key::ENTER;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool DesktopWindow::DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as absent.
  return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   bool visible, std::string& error) {
  if (!DisplayAvailable()) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  // GLFW accepts an error callback before glfwInit, and it has to be set by then for a failed
  // start to leave its reason in gLastGlfwError.
  glfwSetErrorCallback(OnGlfwError);
  if (gOpenWindows == 0 && !glfwInit()) {
    error = "the window system cannot start: " + gLastGlfwError;
    return nullptr;
  }
  // Hints persist from one window to the next, so the reset also clears the EGL choice that an
  // earlier call may have left behind.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_VISIBLE, visible ? GLFW_TRUE : GLFW_FALSE);
  glfwWindowHint(GLFW_DEPTH_BITS, 24);
  GLFWwindow* window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  if (!window) {
    // Some drivers offer EGL but not GLX for OpenGL ES, or the other way round.
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
  }
  if (!window) {
    error = "no OpenGL ES 3.0 window can be made: " + gLastGlfwError;
    // Other open windows still need GLFW, so it is shut down only if this call was the one that
    // started it.
    if (gOpenWindows == 0) glfwTerminate();
    return nullptr;
  }
  ++gOpenWindows;
  std::unique_ptr<DesktopWindow> result(new DesktopWindow());
  result->window_ = window;
  // The callbacks keep this raw address. It stays valid when the unique_ptr is moved to the
  // caller, because the object itself does not move.
  glfwSetWindowUserPointer(window, result.get());
  glfwMakeContextCurrent(window);
  // The swap interval applies to the current context, hence the place after
  // glfwMakeContextCurrent.
  glfwSwapInterval(1);
  glfwSetMouseButtonCallback(window, OnMouseButton);
  glfwSetCursorPosCallback(window, OnCursor);
  glfwSetKeyCallback(window, OnKey);
  glfwSetWindowIconifyCallback(window, OnIconify);
  return result;
}

DesktopWindow::~DesktopWindow() {
  if (window_) {
    glfwDestroyWindow(window_);
    if (--gOpenWindows == 0) glfwTerminate();
  }
}

void DesktopWindow::Poll() { glfwPollEvents(); }

void DesktopWindow::SetClipboardText(std::string_view text) {
  // A string_view need not end in a zero byte, which GLFW's C interface requires, so the text is
  // copied first.
  glfwSetClipboardString(window_, std::string(text).c_str());
}

std::optional<std::string> DesktopWindow::ClipboardText() const {
  const char* text = glfwGetClipboardString(window_);
  if (!text) return std::nullopt;
  // GLFW owns the returned characters and may replace them at a later clipboard call, so the
  // caller gets a copy.
  return std::string(text);
}
void DesktopWindow::Swap() { glfwSwapBuffers(window_); }
bool DesktopWindow::ShouldClose() const { return glfwWindowShouldClose(window_); }
double DesktopWindow::Time() { return glfwGetTime(); }

void DesktopWindow::FramebufferSize(int& width, int& height) const {
  glfwGetFramebufferSize(window_, &width, &height);
}

glm::vec2 DesktopWindow::ToFramebuffer(double x, double y) const {
  int ww = 0, wh = 0, fw = 0, fh = 0;
  glfwGetWindowSize(window_, &ww, &wh);
  glfwGetFramebufferSize(window_, &fw, &fh);
  // Window coordinates are top-left based and may be scaled against the pixels (HiDPI).
  const double sx = ww > 0 ? static_cast<double>(fw) / ww : 1.0;
  const double sy = wh > 0 ? static_cast<double>(fh) / wh : 1.0;
  // Scaling comes before the vertical flip, so both terms are in pixels. With an 800x600 window on
  // a 1600x1200 framebuffer, the cursor at (100, 50) becomes (200, 1200 - 100) = (200, 1100).
  return {static_cast<float>(x * sx), static_cast<float>(fh - y * sy)};
}

void DesktopWindow::OnMouseButton(GLFWwindow* window, int button, int action, int) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
  if (!self || !self->input_ || button != GLFW_MOUSE_BUTTON_LEFT) return;
  double x = 0, y = 0;
  // The button callback carries no position, so the cursor is queried here.
  glfwGetCursorPos(window, &x, &y);
  const glm::vec2 p = self->ToFramebuffer(x, y);
  if (action == GLFW_PRESS) {
    // Remembering the press pairs the events: moves and the release are passed on only after a
    // press that was passed on itself.
    self->pressed_ = true;
    self->input_->FeedPointerDown(p);
  } else if (action == GLFW_RELEASE && self->pressed_) {
    self->pressed_ = false;
    self->input_->FeedPointerUp(p);
  }
}

void DesktopWindow::OnCursor(GLFWwindow* window, double x, double y) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
  if (!self || !self->input_ || !self->pressed_) return;
  self->input_->FeedPointerMove(self->ToFramebuffer(x, y));
}

void DesktopWindow::OnKey(GLFWwindow* window, int glfwKey, int, int action, int) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
  Key key = Key::COUNT;
  // Auto-repeat is filtered out here, so what remains is a press or a release and the comparison
  // below yields a plain down or up flag.
  if (!self || !self->input_ || action == GLFW_REPEAT || !MapKey(glfwKey, key)) return;
  self->input_->FeedKey(key, action == GLFW_PRESS);
}

void DesktopWindow::OnIconify(GLFWwindow* window, int iconified) {
  auto* self = static_cast<DesktopWindow*>(glfwGetWindowUserPointer(window));
  if (self) self->iconified_ = iconified == GLFW_TRUE;
}

}  // namespace engine
