// A linked vertex + fragment shader. One body serves GL 3.3 core and GLES 3.0: the
// version line (and GLES's precision line) is put in front when it is compiled.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gl/gl_api.h"
#include "platform/gl/mat4.h"

namespace engine {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // False with the compiler's message in `error` when a stage does not compile or link.
  // `defines` ("#define X\n" lines) go in front of both bodies.
  bool build(const GlApi& gl, const char* name, const std::string& vertexBody, const std::string& fragmentBody,
             std::string& error, const std::string& defines = "") {
    start(gl, name, vertexBody, fragmentBody, defines);
    return finish(error);
  }
  // The same in two halves, so the driver can build while the game goes on: start()
  // hands the sources over and returns at once; finish() asks how it went, which waits
  // until the driver is done. Where the driver builds in the background, ready() tells
  // when finish() would not wait; elsewhere it is always true.
  void start(const GlApi& gl, const char* name, const std::string& vertexBody, const std::string& fragmentBody,
             const std::string& defines = "");
  bool ready() const;
  bool finish(std::string& error);
  // Where the build is: not started, handed to the driver, built, or refused. A second
  // start() does nothing; finish() after the first answers the same without the message.
  enum class State : std::uint8_t { Idle, Started, Built, Failed };
  State state() const { return state_; }

  void use() const { gl_->UseProgram(program_); }
  GLint uniform(const char* name) const { return gl_->GetUniformLocation(program_, name); }

  void set(GLint at, float v) const { gl_->Uniform1f(at, v); }
  void set(GLint at, int v) const { gl_->Uniform1i(at, v); }
  void set(GLint at, Vec2 v) const { gl_->Uniform2f(at, v.x, v.y); }
  void set(GLint at, Vec3 v) const { gl_->Uniform3f(at, v.x, v.y, v.z); }
  void set(GLint at, Color c) const { gl_->Uniform4f(at, c.r, c.g, c.b, c.a); }
  void set(GLint at, const Mat4& m) const { gl_->UniformMatrix4fv(at, 1, GL_FALSE, m.m); }

 private:
  GLuint compile(GLenum stage, const std::string& body, const std::string& defines);
  // The compiler's message for `shader`, empty if it compiled.
  std::string compileError(GLuint shader) const;
  const GlApi* gl_ = nullptr;
  std::string name_;
  GLuint program_ = 0, vertex_ = 0, fragment_ = 0;  // the stages until finish()
  State state_ = State::Idle;
};

}  // namespace engine
