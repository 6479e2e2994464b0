# The browser build: Emscripten's own toolchain, with the libraries that web/build-libraries
# built (SDL2, Bullet, Recast/Detour and a few header-only ones) found in their prefix
# before Emscripten's system folder, and never the host's.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(CURBSIDE_WEB_PREFIX "$ENV{CURBSIDE_WEB_PREFIX}" CACHE PATH "Install prefix of the web libraries")
if(NOT CURBSIDE_WEB_PREFIX)
  message(FATAL_ERROR "Set CURBSIDE_WEB_PREFIX to the folder web/build-libraries prints (scripts/web does this)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${CURBSIDE_WEB_PREFIX}")
list(PREPEND CMAKE_PREFIX_PATH "${CURBSIDE_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${CURBSIDE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")

# The game reports failures through exceptions (a damaged store, bad scene data).
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
