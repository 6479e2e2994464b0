// Loads the GL entry points by name.
#include "platform/gl/gl_api.h"

#include <cstring>

namespace engine {

bool GlApi::load(Loader loader, std::string& error) {
#define CURBSIDE_GL_LOAD(type, name)                  \
  name = reinterpret_cast<type>(loader("gl" #name));  \
  if (!name) {                                        \
    error = "OpenGL function gl" #name " is missing"; \
    return false;                                     \
  }
  CURBSIDE_GL_FUNCTIONS(CURBSIDE_GL_LOAD)
#undef CURBSIDE_GL_LOAD
  const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
  es = version && std::strstr(version, "OpenGL ES") != nullptr;
  GLint count = 0;
  GetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    // A browser may list its extensions without the "GL_" in front.
    const char* name = reinterpret_cast<const char*>(GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && (std::strstr(name, "KHR_parallel_shader_compile") || std::strstr(name, "ARB_parallel_shader_compile")))
      backgroundBuilds = true;
  }
  return true;
}

}  // namespace engine
