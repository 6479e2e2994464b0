// Compiles and links a shader pair with the version prefix of the context. Nothing is
// asked of the driver until finish(): each question waits for the build (in a browser
// a round trip to the process that draws), so a build started a frame earlier costs
// the game nothing.
#include "platform/gl/shader_program.h"

#include <vector>

namespace engine {

ShaderProgram::~ShaderProgram() {
  if (!gl_) return;
  if (vertex_) gl_->DeleteShader(vertex_);
  if (fragment_) gl_->DeleteShader(fragment_);
  if (program_) gl_->DeleteProgram(program_);
}

GLuint ShaderProgram::compile(GLenum stage, const std::string& body, const std::string& defines) {
  std::string source =
      gl_->es ? "#version 300 es\nprecision highp float;\nprecision mediump int;\nprecision mediump sampler2DShadow;\n"
              : "#version 330 core\n";
  source += defines;
  source += body;
  const char* text = source.c_str();
  GLuint s = gl_->CreateShader(stage);
  gl_->ShaderSource(s, 1, &text, nullptr);
  gl_->CompileShader(s);
  return s;
}

std::string ShaderProgram::compileError(GLuint shader) const {
  GLint ok = 0;
  gl_->GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return "";
  std::vector<char> log(4096);
  gl_->GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  return log[0] ? log.data() : "it does not compile";
}

void ShaderProgram::start(const GlApi& gl, const char* name, const std::string& vertexBody,
                          const std::string& fragmentBody, const std::string& defines) {
  if (state_ != State::Idle) return;
  state_ = State::Started;
  gl_ = &gl;
  name_ = name;
  vertex_ = compile(GL_VERTEX_SHADER, vertexBody, defines);
  fragment_ = compile(GL_FRAGMENT_SHADER, fragmentBody, defines);
  program_ = gl.CreateProgram();
  gl.AttachShader(program_, vertex_);
  gl.AttachShader(program_, fragment_);
  gl.LinkProgram(program_);
}

bool ShaderProgram::ready() const {
  if (state_ != State::Started || !program_ || !gl_->backgroundBuilds) return true;
  GLint done = 0;
  gl_->GetProgramiv(program_, GL_COMPLETION_STATUS_KHR, &done);
  return done != 0;
}

bool ShaderProgram::finish(std::string& error) {
  if (state_ != State::Started) return state_ == State::Built;  // finished before (or never started)
  const GlApi& gl = *gl_;
  GLint ok = 0;
  gl.GetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    // A stage that did not compile says more than the link.
    if (std::string why = compileError(vertex_); !why.empty()) {
      error = name_ + " vertex shader: " + why;
    } else if (std::string why = compileError(fragment_); !why.empty()) {
      error = name_ + " fragment shader: " + why;
    } else {
      std::vector<char> log(4096);
      gl.GetProgramInfoLog(program_, static_cast<GLsizei>(log.size()), nullptr, log.data());
      error = name_ + " program: " + log.data();
    }
  }
  gl.DeleteShader(vertex_);
  gl.DeleteShader(fragment_);
  vertex_ = fragment_ = 0;
  if (!ok) {
    gl.DeleteProgram(program_);
    program_ = 0;
  }
  state_ = ok ? State::Built : State::Failed;
  return ok != 0;
}

}  // namespace engine
