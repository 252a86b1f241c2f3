#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

struct GLFWwindow;

namespace engine {

// A GLFW window with an OpenGL ES 3.0 context and vsync. The left mouse button is the finger:
// presses, drags and releases reach Input in framebuffer pixels with the origin at the bottom
// left; letter keys, space, escape and enter reach it as keys.
class DesktopWindow {
 public:
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Null (with the reason in `error`) when there is no display or no context can be made.
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height,
                                             bool visible, std::string& error);
  static bool DisplayAvailable();

  // Input events of this frame go to `input` from now on.
  void Attach(Input* input) { input_ = input; }
  // Handles pending window events without waiting.
  void Poll();
  void Swap();
  bool ShouldClose() const;
  // The drawable size in pixels (zero while minimised).
  void FramebufferSize(int& width, int& height) const;
  bool Iconified() const { return iconified_; }
  static double Time();
  // The system clipboard's text (nothing when it holds none).
  void SetClipboardText(std::string_view text);
  std::optional<std::string> ClipboardText() const;

 private:
  DesktopWindow() = default;
  glm::vec2 ToFramebuffer(double x, double y) const;
  static void OnMouseButton(GLFWwindow* window, int button, int action, int mods);
  static void OnCursor(GLFWwindow* window, double x, double y);
  static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
  static void OnIconify(GLFWwindow* window, int iconified);

  GLFWwindow* window_ = nullptr;
  Input* input_ = nullptr;
  bool pressed_ = false;
  bool iconified_ = false;
};

}  // namespace engine
