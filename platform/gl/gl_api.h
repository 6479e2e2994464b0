// The OpenGL entry points the renderer uses: the subset that OpenGL ES 3.0 shares with
// OpenGL 3.3 core, loaded by name through the window system's loader (SDL on every
// platform), so the same code runs on desktop GL and on a phone's GLES.
#pragma once

#include <GL/glcorearb.h>

#include <string>

namespace engine {

// One entry per GL function the renderer loads: its pointer type and its name.
// clang-format off
#define CURBSIDE_GL_FUNCTIONS(X) \
  X(PFNGLGETSTRINGPROC, GetString) \
  X(PFNGLGETERRORPROC, GetError) \
  X(PFNGLCLEARPROC, Clear) \
  X(PFNGLCLEARCOLORPROC, ClearColor) \
  X(PFNGLVIEWPORTPROC, Viewport) \
  X(PFNGLENABLEPROC, Enable) \
  X(PFNGLDISABLEPROC, Disable) \
  X(PFNGLDEPTHFUNCPROC, DepthFunc) \
  X(PFNGLDEPTHMASKPROC, DepthMask) \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate) \
  X(PFNGLCULLFACEPROC, CullFace) \
  X(PFNGLFRONTFACEPROC, FrontFace) \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset) \
  X(PFNGLGENBUFFERSPROC, GenBuffers) \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers) \
  X(PFNGLBINDBUFFERPROC, BindBuffer) \
  X(PFNGLBUFFERDATAPROC, BufferData) \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData) \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays) \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays) \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray) \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer) \
  X(PFNGLDRAWELEMENTSPROC, DrawElements) \
  X(PFNGLDRAWARRAYSPROC, DrawArrays) \
  X(PFNGLCREATESHADERPROC, CreateShader) \
  X(PFNGLSHADERSOURCEPROC, ShaderSource) \
  X(PFNGLCOMPILESHADERPROC, CompileShader) \
  X(PFNGLGETSHADERIVPROC, GetShaderiv) \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog) \
  X(PFNGLDELETESHADERPROC, DeleteShader) \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram) \
  X(PFNGLATTACHSHADERPROC, AttachShader) \
  X(PFNGLLINKPROGRAMPROC, LinkProgram) \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv) \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog) \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram) \
  X(PFNGLUSEPROGRAMPROC, UseProgram) \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation) \
  X(PFNGLUNIFORM1IPROC, Uniform1i) \
  X(PFNGLUNIFORM1FPROC, Uniform1f) \
  X(PFNGLUNIFORM2FPROC, Uniform2f) \
  X(PFNGLUNIFORM3FPROC, Uniform3f) \
  X(PFNGLUNIFORM4FPROC, Uniform4f) \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv) \
  X(PFNGLGENTEXTURESPROC, GenTextures) \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures) \
  X(PFNGLBINDTEXTUREPROC, BindTexture) \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture) \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D) \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri) \
  X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap) \
  X(PFNGLPIXELSTOREIPROC, PixelStorei) \
  X(PFNGLREADPIXELSPROC, ReadPixels) \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer) \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers) \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers) \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D) \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus) \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers) \
  X(PFNGLREADBUFFERPROC, ReadBuffer) \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers) \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers) \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer) \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage) \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer) \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer) \
  X(PFNGLGETINTEGERVPROC, GetIntegerv) \
  X(PFNGLGETSTRINGIPROC, GetStringi)
// clang-format on

class GlApi {
 public:
  using Loader = void* (*)(const char* name);
// The semicolon belongs inside the macro because the list puts no separator between its entries.
// Starting from nullptr means a table that was never loaded holds nulls instead of stray
// addresses. Type and name must match: load casts the loader's void* to whatever type is given, so
// a wrong pairing still compiles and then calls the function with the wrong signature.
#define CURBSIDE_GL_MEMBER(type, name) type name = nullptr;
  // Declares one public pointer for each entry, so a call reads gl_.Clear(...), like the GL name
  // without its prefix. Calling through a pointer member doesn't change the table, which is why
  // const methods such as GlRenderer::readPixels can still use it. A name listed twice would
  // declare the same member twice and fail to compile.
  CURBSIDE_GL_FUNCTIONS(CURBSIDE_GL_MEMBER)
#undef CURBSIDE_GL_MEMBER

  // Loads every entry point. False, with the first missing name in `error`, if one is absent.
  bool load(Loader loader, std::string& error);
  // True for an OpenGL ES context (shaders take the "#version 300 es" prefix).
  bool es = false;
  // The driver builds shader programs in the background and says when one is done
  // (GL_COMPLETION_STATUS_KHR), so asking about a build need not wait for it.
  bool backgroundBuilds = false;
};

}  // namespace engine
