# The browser build's stand-ins for desktop-only packages: WebGL is linked by Emscripten
# itself, so the drawing layer's OpenGL dependency is an empty target.
if(NOT TARGET OpenGL::GL)
  add_library(OpenGL::GL INTERFACE IMPORTED)
endif()

# SDL2 must be the one web/build-libraries built, not Emscripten's own port (which a
# broken or moved prefix would let CMake find instead, and which the build cannot use).
get_filename_component(web_sdl "${SDL2_DIR}" REALPATH)
get_filename_component(web_prefix "${CURBSIDE_WEB_PREFIX}" REALPATH)
string(FIND "${web_sdl}/" "${web_prefix}/" web_sdl_at)
if(NOT web_sdl_at EQUAL 0)
  message(FATAL_ERROR "SDL2 was found in ${SDL2_DIR}, outside the web libraries' prefix ${CURBSIDE_WEB_PREFIX}: "
    "run web/build-libraries again, then configure afresh (cmake --preset web --fresh)")
endif()
