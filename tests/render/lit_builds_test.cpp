// The lit program comes in builds with only the features a material uses; switching a
// material's gloss at run time moves it to the build with the highlight and back.
#include "platform/mesh_builder.h"
#include "render_fixture.h"

namespace render_test {
namespace {

int brightness(Rgb c) { return c.r + c.g + c.b; }

class LitBuilds : public RenderFixture {};

TEST_F(LitBuilds, AGlossyMaterialShowsTheSunsHighlight) {
  camera({0, 0, 0}, {0, 0, 10});
  engine->create("Sun").add<engine::Light>();  // shines along +Z, from behind the camera
  auto wall = std::make_shared<engine::Material>("wall");
  wall->color = {0.2f, 0.2f, 0.2f, 1};
  engine::MeshBuilder b("wall");
  b.box({}, {10, 10, 1});
  engine->create("Wall").add<engine::MeshRenderer>(b.build(), wall).object().setPosition({0, 0, 10});
  frame();
  Rgb matt = at(capture(), kWidth / 2, kHeight / 2);
  wall->setFloat("_Glossiness", 0.8f);
  frame();
  Rgb glossy = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_GT(brightness(glossy), brightness(matt) + 150);
  wall->setFloat("_Glossiness", 0);
  frame();
  EXPECT_EQ(brightness(at(capture(), kWidth / 2, kHeight / 2)), brightness(matt));
}

}  // namespace
}  // namespace render_test
