#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace engine {

// A linked shader program. Sources are written without a #version line: the right header is
// chosen for the running context (GLSL ES 3.00 on OpenGL ES and WebGL 2, GLSL 3.30 on a
// desktop core context).
class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // Answers false (and logs the compiler's words) when the program does not build.
  bool Build(const std::string& name, const std::string& vertexBody,
             const std::string& fragmentBody);
  GLuint Program() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  // "#version 300 es" with precision lines, or "#version 330 core".
  static std::string Header();

 private:
  GLuint program_ = 0;
};

// Logs GL errors once per place and error code; rendering goes on.
void CheckGlErrors(const char* where);

}  // namespace engine
