// A shader build says which stage failed and why, whether it is made in one go or handed
// to the driver first and finished later (the warm-up's way); a build that works says so
// both ways and can be drawn with.
#include <SDL.h>

#include "platform/gl/gl_api.h"
#include "platform/gl/shader_program.h"
#include "render_fixture.h"

namespace render_test {
namespace {

constexpr const char* kVertex = "out vec3 vColor;\nvoid main() { vColor = vec3(1.0); gl_Position = vec4(0.0); }\n";
constexpr const char* kFragment = "in vec3 vColor;\nout vec4 colour;\nvoid main() { colour = vec4(vColor, 1.0); }\n";
constexpr const char* kBroken = "void main() { this is not a shader }\n";
// Reads the vertex stage's colour as another type: each stage compiles, the pair does not link.
constexpr const char* kUnmatched = "in vec4 vColor;\nout vec4 colour;\nvoid main() { colour = vColor; }\n";

class ShaderBuilds : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (!window) return;
    std::string error;
    ASSERT_TRUE(gl.load(reinterpret_cast<engine::GlApi::Loader>(SDL_GL_GetProcAddress), error)) << error;
  }
  engine::GlApi gl;
};

TEST_F(ShaderBuilds, EachFailureNamesItsStageAndTheCompilersWords) {
  struct Case {
    const char* what;
    const char* vertex;
    const char* fragment;
    std::string errorStart;  // empty: it builds
  };
  for (const Case& c : {Case{"both stages fine", kVertex, kFragment, ""},
                        Case{"the vertex stage broken", kBroken, kFragment, "probe vertex shader: "},
                        Case{"the fragment stage broken", kVertex, kBroken, "probe fragment shader: "},
                        Case{"both broken: the vertex stage is named", kBroken, kBroken, "probe vertex shader: "},
                        Case{"stages that do not match", kVertex, kUnmatched, "probe program: "}}) {
    for (bool inHalves : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (inHalves ? ", started and finished later" : ", in one go"));
      engine::ShaderProgram p;
      std::string error;
      bool built;
      if (inHalves) {
        p.start(gl, "probe", c.vertex, c.fragment);
        for (int i = 0; i < 1000 && !p.ready(); ++i) SDL_Delay(1);
        EXPECT_TRUE(p.ready()) << "the driver says when the build is done";
        built = p.finish(error);
      } else {
        built = p.build(gl, "probe", c.vertex, c.fragment, error);
      }
      EXPECT_EQ(built, c.errorStart.empty()) << error;
      if (c.errorStart.empty()) {
        EXPECT_EQ(error, "");
        p.use();
        EXPECT_EQ(gl.GetError(), static_cast<GLenum>(GL_NO_ERROR)) << "a built program can be used";
      } else {
        EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << error;
        EXPECT_GT(error.size(), c.errorStart.size() + 3) << "the compiler's own words follow";
      }
    }
  }
}

}  // namespace
}  // namespace render_test
