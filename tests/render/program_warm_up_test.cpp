// The shader warm-up draws each build once before the frame, into a corner the frame
// then draws over: every picture taken while it runs is the picture taken after it, on
// a street with shadows, gloss, glows and a sky (at full and at a lower resolution, and
// again when the render scale falls after the first round) and on a menu whose
// backdrop covers the window (no clear there).
#include <vector>

#include "platform/mesh_builder.h"
#include "platform/ui.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Material;
using engine::Vec3;

class ProgramWarmUp : public RenderFixture {
 protected:
  void street() {
    camera({0, 2, -6}, {0, 1, 10});
    auto sky = std::make_shared<Material>("sky", Material::Kind::Sky);
    sky->color = {0.2f, 0.45f, 0.9f, 1};
    sky->setColor("_HorizonColor", {0.7f, 0.8f, 0.95f, 1});
    engine::RenderSettings::skybox = sky;
    engine->create("Sun").add<engine::Light>().object().setEuler({50, 30, 0});
    auto glossy = std::make_shared<Material>("paint");
    glossy->color = {0.8f, 0.1f, 0.1f, 1};
    glossy->setFloat("_Glossiness", 0.7f);
    auto sign = std::make_shared<Material>("sign");
    sign->emissionColor = {1, 0.8f, 0.2f, 1};
    sign->enableKeyword("_EMISSION");
    auto glass = std::make_shared<Material>("glass", Material::Kind::Transparent);
    glass->color = {0.3f, 0.6f, 1, 0.4f};
    place("Ground", {0, -0.05f, 10}, {40, 0.1f, 40}, std::make_shared<Material>("road"));
    place("Car", {-1.5f, 0.6f, 6}, {1.8f, 1.2f, 4}, glossy);
    place("Sign", {2, 2, 9}, {1, 1, 0.2f}, sign);
    auto beam = std::make_shared<Material>("beam", Material::Kind::Glow);
    beam->color = {1, 1, 0.8f, 0.5f};
    beam->enableKeyword("_EMISSION");
    place("Window", {0, 1, 4}, {1, 1, 0.1f}, glass);
    place("Beam", {1, 0.5f, 5}, {1, 0.1f, 3}, beam);
  }
  void menu() {
    auto& backdrop = engine->create("Backdrop").add<engine::Panel>();
    backdrop.color = {0.1f, 0.3f, 0.2f, 1};
    backdrop.layout.anchorMin = {0, 0};
    backdrop.layout.anchorMax = {1, 1};
    backdrop.layout.size = {0, 0};
  }
  void place(const char* name, Vec3 at, Vec3 size, engine::MaterialRef m) {
    engine::MeshBuilder b(name);
    b.box({}, size);
    engine->create(name).add<engine::MeshRenderer>(b.build(), std::move(m)).object().setPosition(at);
  }
};

TEST_F(ProgramWarmUp, LeavesNoMarkOnAnyScreen) {
  struct Case {
    const char* screen;
    bool world;
    std::vector<float> renderScales;  // one after the other, each warmed in its turn
  };
  for (const Case& c : {Case{"street", true, {1}}, Case{"street at half resolution", true, {0.5f}},
                        Case{"street, its render scale lowered after the warm-up", true, {1, 0.6f}},
                        Case{"menu over a backdrop", false, {1}}}) {
    SCOPED_TRACE(c.screen);
    TearDown();
    SetUp();
    if (!window) return;
    window->renderer().setWarmUp(true);
    c.world ? street() : menu();
    for (float scale : c.renderScales) {
      SCOPED_TRACE(scale);
      window->renderer().setRenderScale(scale);
      std::vector<std::vector<std::uint8_t>> during;
      // Each picture taken draws a frame, and so a share of the warm-up.
      for (int i = 0; i < 200 && window->renderer().warmingUp(); ++i) during.push_back(capture());
      ASSERT_FALSE(window->renderer().warmingUp()) << "the warm-up ends";
      ASSERT_GT(during.size(), 3u) << "the warm-up took frames at this scale";
      auto after = capture();
      for (std::size_t i = 0; i < during.size(); ++i) EXPECT_TRUE(during[i] == after) << "picture " << i;
    }
  }
}

}  // namespace
}  // namespace render_test
