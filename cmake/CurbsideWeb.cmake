# The browser build's stand-ins for desktop-only packages: WebGL is linked by Emscripten
# itself, so the drawing layer's OpenGL dependency is an empty target.
if(NOT TARGET OpenGL::GL)
  add_library(OpenGL::GL INTERFACE IMPORTED)
endif()
