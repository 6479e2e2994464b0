// Compiles and links a shader pair with the version prefix of the context.
#include "platform/gl/shader_program.h"

#include <vector>

namespace engine {

ShaderProgram::~ShaderProgram() {
  if (program_) gl_->DeleteProgram(program_);
}

GLuint ShaderProgram::compile(GLenum stage, const std::string& body, const std::string& defines, std::string& error) {
  std::string source =
      gl_->es ? "#version 300 es\nprecision highp float;\nprecision mediump int;\nprecision mediump sampler2DShadow;\n"
              : "#version 330 core\n";
  source += defines;
  source += body;
  const char* text = source.c_str();
  GLuint s = gl_->CreateShader(stage);
  gl_->ShaderSource(s, 1, &text, nullptr);
  gl_->CompileShader(s);
  GLint ok = 0;
  gl_->GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    gl_->GetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = log.data();
    gl_->DeleteShader(s);
    return 0;
  }
  return s;
}

bool ShaderProgram::build(const GlApi& gl, const char* name, const std::string& vertexBody,
                          const std::string& fragmentBody, std::string& error, const std::string& defines) {
  gl_ = &gl;
  GLuint vs = compile(GL_VERTEX_SHADER, vertexBody, defines, error);
  if (!vs) {
    error = std::string(name) + " vertex shader: " + error;
    return false;
  }
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentBody, defines, error);
  if (!fs) {
    gl.DeleteShader(vs);
    error = std::string(name) + " fragment shader: " + error;
    return false;
  }
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vs);
  gl.AttachShader(program_, fs);
  gl.LinkProgram(program_);
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::vector<char> log(4096);
    gl.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(name) + " program: " + log.data();
    return false;
  }
  return true;
}

}  // namespace engine
