/*
 * Compiles a vertex and a fragment source into a program, putting a version header that suits the
 * running context in front of both, and logs what the driver says on failure. GL errors from any
 * part of the renderer can be drained and logged through the same source.
 */
#include "engine/gl/GlShader.h"

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

GLuint Compile(GLenum type, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte is kept, so the log is a valid empty string even when the driver
    // reports no length.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error(Concat("render: shader '", name, "' (",
                      type == GL_VERTEX_SHADER ? "vertex" : "fragment",
                      ") does not compile: ", log.data()));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

std::string GlShader::Header() {
  // The version string exists only with a current context; on null the desktop header is chosen.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const bool es = version && std::string_view(version).find("OpenGL ES") != std::string_view::npos;
  if (es) return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
  return "#version 330 core\n";
}

bool GlShader::Build(const std::string& name, const std::string& vertexBody,
                     const std::string& fragmentBody) {
  const std::string header = Header();
  GLuint vs = Compile(GL_VERTEX_SHADER, header + vertexBody, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragmentBody, name);
  // Both stages are compiled before this test, so errors in both are logged in one go, and the one
  // that did compile is released.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go away with the program, so this covers the
  // failed link as well.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    Log::Error(Concat("render: shader '", name, "' does not link: ", log));
    glDeleteProgram(program);
    return false;
  }
  // The old program is replaced only after the new one has linked, so a failed rebuild leaves the
  // previous one in use.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  return true;
}

void CheckGlErrors(const char* where) {
  static std::set<std::pair<std::string, GLenum>> reported;
  // GL can hold several error flags at once, and each call clears one, so the loop runs until none
  // is left.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
    if (reported.insert({where, error}).second) {
      Log::Error(Concat("render: GL error ", error, " in ", where));
    }
  }
}

}  // namespace engine
