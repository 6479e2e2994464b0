// The picture the world is drawn into when it is drawn at less than the window's
// resolution: a framebuffer with a colour and a depth renderbuffer, made again whenever
// the size asked for changes, and stretched over the window with linear filtering.
// Renderbuffers and a colour blit are in both OpenGL ES 3.0 and OpenGL 3.3.
#pragma once

#include "platform/gl/gl_api.h"

namespace engine {

class SceneTarget {
 public:
  explicit SceneTarget(const GlApi& gl) : gl_(gl) {}
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;
  ~SceneTarget() { release(); }

  // Binds the picture for drawing at `width` x `height` pixels. False (and the window's
  // framebuffer left bound) if GL cannot make such a framebuffer.
  bool bind(int width, int height);
  // Stretches the picture over the window's framebuffer of `width` x `height` pixels and
  // leaves the window's framebuffer bound.
  void blitToWindow(int width, int height);
  // Gives the buffers back (drawing at full resolution needs none).
  void release();

 private:
  const GlApi& gl_;
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
