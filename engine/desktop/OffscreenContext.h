#pragma once

#include <memory>
#include <string>

namespace engine {

// An OpenGL ES 3 context with no window and no display server (EGL's surfaceless platform);
// drawing goes to a Framebuffer. Screenshots and render tests run on it.
class OffscreenContext {
 public:
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  // Null (with the reason in `error`) when EGL or its surfaceless platform is missing.
  static std::unique_ptr<OffscreenContext> Create(std::string& error);

 private:
  OffscreenContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine
