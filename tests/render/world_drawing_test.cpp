// Drawing the world: the sky follows the sky material and the sun shows where it is, a
// line renderer shows while it is enabled, renderers off screen are not drawn, casters
// throw shadows (those out of view too, when their shadow is in it) on what receives them,
// still ones from a held map that follows them when they move, with edges that fade over
// more than a texel, a mesh that gives up its vertices once uploaded is still drawn,
// glowing materials glow, glows add light only while on, clouds cover the sky by their
// setting, and a screenshot is a real PNG of the frame.
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

#include "platform/gl/shadow_map.h"
#include "platform/mesh_builder.h"
#include "platform/static_batch.h"
#include "platform/ui.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Material;
using engine::Vec3;

engine::MaterialRef sky(Color zenith, Color horizon) {
  auto m = std::make_shared<Material>("sky", Material::Kind::Sky);
  m->color = zenith;
  m->setColor("_HorizonColor", horizon);
  return m;
}

std::shared_ptr<engine::Mesh> box(Vec3 size) {
  engine::MeshBuilder b("box");
  b.box({}, size);
  return b.build();
}

engine::MeshRenderer& solid(engine::Engine& e, Vec3 at, Vec3 size, engine::MaterialRef m) {
  engine::SceneObject& o = e.create("Box");
  o.setPosition(at);
  return o.add<engine::MeshRenderer>(box(size), std::move(m));
}

int brightness(Rgb c) { return c.r + c.g + c.b; }

// Under a blue sky with the sun straight overhead (a shadow lies right under its caster):
// white ground 40 m across round the origin, which casts no shadow itself.
engine::MeshRenderer& sunlitGround(engine::Engine& e) {
  engine::RenderSettings::skybox = sky({0.3f, 0.5f, 0.9f, 1}, {0.7f, 0.8f, 0.9f, 1});
  engine::SceneObject& sun = e.create("Sun");
  sun.setEuler({90, 0, 0});
  sun.add<engine::Light>();
  auto& ground = solid(e, {0, -0.05f, 0}, {40, 0.1f, 40}, std::make_shared<Material>("white"));
  ground.castShadows = false;
  return ground;
}

class WorldDrawing : public RenderFixture {};

TEST_F(WorldDrawing, SkyFollowsTheSkyMaterialAndItsChanges) {
  camera({0, 1, 0}, {0, 30, 100});  // looking up at the sky
  auto day = sky({0.2f, 0.45f, 0.9f, 1}, {0.7f, 0.8f, 0.95f, 1});
  auto night = sky({0.01f, 0.02f, 0.05f, 1}, {0.04f, 0.05f, 0.1f, 1});
  engine::RenderSettings::skybox = day;
  frame();
  Rgb d = at(capture(), kWidth / 2, 10);
  EXPECT_GT(d.b, d.r + 40) << "a blue day sky";
  EXPECT_GT(brightness(d), 300);

  engine::RenderSettings::skybox = night;
  frame();
  Rgb n = at(capture(), kWidth / 2, 10);
  EXPECT_LT(brightness(n), 60) << "a dark night sky";

  // The material is shared: changing it changes what is drawn.
  night->color = {0.9f, 0.1f, 0.1f, 1};
  frame();
  Rgb red = at(capture(), kWidth / 2, 10);
  EXPECT_GT(red.r, red.b + 100);
}

// The sun's disc is drawn where its direction meets the screen, off the middle and for
// views turned and tilted every way (each pixel's view ray is the right one).
TEST_F(WorldDrawing, SunDiscShowsWhereTheSunIs) {
  struct Case {
    Vec3 look, toSun;
  };
  const Case cases[] = {
      {{0, 0, 10}, {0.25f, 0.15f, 1}},    // a level view, the sun low and to the right
      {{4, 6, 10}, {-0.1f, 0.8f, 1}},     // tilted up and turned
      {{-10, 3, -4}, {-1, 0.2f, -0.7f}},  // looking the other way
  };
  auto& cam = camera({0, 1, 0}, {0, 1, 10});
  engine::RenderSettings::skybox = sky({0.02f, 0.03f, 0.08f, 1}, {0.05f, 0.06f, 0.1f, 1});
  engine::SceneObject& sun = engine->create("Sun");
  sun.add<engine::Light>().shadows = false;
  for (const Case& c : cases) {
    cam.lookAt(cam.position() + c.look);
    Vec3 toSun = engine::normalized(c.toSun);
    sun.lookAt(sun.position() - toSun);  // it shines along its forward axis
    Vec3 where =
        cam.get<engine::Camera>()->worldToViewport(cam.position() + toSun * 100, static_cast<float>(kWidth) / kHeight);
    ASSERT_GT(where.z, 0) << "the sun is in front of the camera";
    frame();
    auto image = capture();
    // The middle of the brightest pixels: the disc.
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (brightness(at(image, x, y)) > 600) sx += x, sy += y, ++n;
    ASSERT_GT(n, 4) << "the disc shows";
    EXPECT_NEAR(sx / n, where.x * kWidth, 2.5);
    EXPECT_NEAR(sy / n, (1 - where.y) * kHeight, 2.5);
  }
}

TEST_F(WorldDrawing, StarsShowAtNightAndTheCutoffHidesThem) {
  camera({0, 1, 0}, {0, 100, 1});
  auto night = sky({0.01f, 0.02f, 0.05f, 1}, {0.04f, 0.05f, 0.1f, 1});
  engine::RenderSettings::skybox = night;
  auto stars = [&] {
    frame();
    return count(capture(), 0, 0, kWidth, kHeight, [](Rgb c) { return brightness(c) > 200; });
  };
  night->setFloat("_Cutoff", 0.2f);
  int many = stars();
  night->setFloat("_Cutoff", 0.8f);
  int few = stars();
  night->setFloat("_Cutoff", 1.0f);
  int none = stars();
  EXPECT_GT(many, 20);
  EXPECT_LT(few, many);
  EXPECT_EQ(none, 0);
}

TEST_F(WorldDrawing, YellowLineShowsWhileEnabled) {
  camera({0, 0, 0}, {0, 0, 10});
  engine::SceneObject& guide = engine->create("Guide");
  auto& line = guide.add<engine::LineRenderer>();
  line.setPositionCount(2);
  line.setPosition(0, {-3, 0, 10});
  line.setPosition(1, {3, 0, 10});
  line.startColor = line.endColor = {1, 0.92156863f, 0.015686275f, 1};
  line.startWidth = line.endWidth = 1;
  auto yellow = [](Rgb c) { return c.r > 230 && c.g > 210 && c.b < 40; };
  frame();
  EXPECT_TRUE(yellow(at(capture(), kWidth / 2, kHeight / 2)));

  line.setEnabled(false);
  frame();
  EXPECT_EQ(count(capture(), 0, 0, kWidth, kHeight, yellow), 0);

  line.setEnabled(true);
  guide.setActive(false);  // an inactive object draws nothing either
  frame();
  EXPECT_EQ(count(capture(), 0, 0, kWidth, kHeight, yellow), 0);
}

TEST_F(WorldDrawing, RenderersOffScreenAreCulled) {
  camera({0, 1, 0}, {0, 1, 10});
  auto m = std::make_shared<Material>("grey");
  solid(*engine, {0, 1, 10}, {2, 2, 2}, m);                // in front
  solid(*engine, {0, 1, -10}, {2, 2, 2}, m);               // behind the camera
  solid(*engine, {60, 1, 10}, {2, 2, 2}, m);               // far to the side
  auto& far = solid(*engine, {0, 1, 5000}, {2, 2, 2}, m);  // past the far plane
  frame();
  const auto& s = window->renderer().stats();
  EXPECT_EQ(s.meshesDrawn, 1);
  EXPECT_EQ(s.meshesCulled, 3);

  // Culling goes by the renderer's world box, which follows its object.
  far.object().setPosition({0, 1, 20});
  frame();
  EXPECT_EQ(window->renderer().stats().meshesDrawn, 2);
}

TEST_F(WorldDrawing, BrokenMeshIsLeftOutWithOneErrorLine) {
  camera({0, 1, 0}, {0, 1, 10});
  auto m = std::make_shared<Material>("grey");
  auto broken = box({2, 2, 2});
  broken->name = "broken";
  broken->indices.push_back(broken->indices[0]);
  broken->indices.push_back(broken->indices[1]);
  broken->indices.push_back(9999);  // past the last vertex
  broken->changed();
  engine->create("Broken").add<engine::MeshRenderer>(broken, m);
  solid(*engine, {0, 1, 10}, {2, 2, 2}, m);
  engine->log().takeErrors();
  frame();
  frame();
  auto errors = engine->log().takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("'broken' is not drawn"), std::string::npos) << errors[0];
  EXPECT_EQ(window->renderer().stats().triangles, 12) << "the good box is drawn";
}

TEST_F(WorldDrawing, MeshThatKeepsNoVerticesIsDrawnFromItsUpload) {
  camera({0, 1, 0}, {0, 1, 10});
  auto m = std::make_shared<Material>("grey");
  auto kept = box({2, 2, 2});
  auto given = box({2, 2, 2});
  given->keepVertices = false;
  engine->create("Kept").add<engine::MeshRenderer>(kept, m).object().setPosition({-1.5f, 1, 10});
  engine->create("Given").add<engine::MeshRenderer>(given, m).object().setPosition({1.5f, 1, 10});
  frame();
  EXPECT_TRUE(given->positions.empty() && given->normals.empty() && given->uvs.empty() && given->indices.empty());
  EXPECT_EQ(given->positions.capacity(), 0u) << "the room is freed too";
  Vec3 size = given->bounds().size();
  EXPECT_TRUE(size.x == 2 && size.y == 2 && size.z == 2) << "culling still knows its box";
  EXPECT_EQ(kept->positions.size(), 24u);

  // Later frames draw both from what is on the GPU: both halves of the picture hold a box.
  frame();
  EXPECT_EQ(window->renderer().stats().meshesDrawn, 2);
  EXPECT_EQ(window->renderer().stats().triangles, 24);
  auto image = capture();
  Rgb sky = at(image, 0, 0);
  auto notSky = [&](Rgb c) { return c.r != sky.r || c.g != sky.g || c.b != sky.b; };
  EXPECT_GT(count(image, 0, 0, kWidth / 2, kHeight, notSky), 100);
  EXPECT_GT(count(image, kWidth / 2, 0, kWidth, kHeight, notSky), 100);
}

TEST_F(WorldDrawing, CastersThrowShadowsOnTheGround) {
  camera({0, 12, -12}, {0, 0, 0});
  auto& ground = sunlitGround(*engine);
  auto& block = solid(*engine, {8, 3, 0}, {2, 0.5f, 2}, ground.material);  // floats over the ground, off to the side
  frame();
  Rgb open = at(capture(), kWidth / 2, kHeight / 2);  // the ground at the origin, in the sun

  block.object().setPosition({0, 3, 0});  // now right over the origin
  frame();
  Rgb under = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_LT(brightness(under), brightness(open) * 3 / 4) << "the ground under the block is in its shadow";

  block.castShadows = false;
  frame();
  Rgb lit = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(brightness(lit), brightness(open), 6) << "a renderer that casts no shadow leaves the ground lit";

  block.castShadows = true;
  ground.receiveShadows = false;
  frame();
  Rgb unshaded = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(brightness(unshaded), brightness(open), 6) << "ground that receives no shadows stays lit";
  EXPECT_EQ(window->renderer().stats().shadowsDrawn, 1) << "the block still casts (on what receives)";
}

TEST_F(WorldDrawing, ShadowMapHoldsTheCastersWhoseShadowFallsInView) {
  camera({0, 12, -12}, {0, 0, 0});
  engine::RenderSettings::skybox = sky({0.3f, 0.5f, 0.9f, 1}, {0.7f, 0.8f, 0.9f, 1});
  engine::SceneObject& sun = engine->create("Sun");
  sun.setEuler({45, -90, 0});  // from the east, halfway up: shadows fall as far west as the caster is high
  sun.add<engine::Light>();
  auto white = std::make_shared<Material>("white");
  solid(*engine, {0, -0.05f, 0}, {40, 0.1f, 40}, white).castShadows = false;
  // High up behind the camera, with its shadow on the ground behind the view too.
  auto& block = solid(*engine, {30, 30, -20}, {2, 0.5f, 2}, white);
  frame();
  EXPECT_EQ(window->renderer().stats().shadowsDrawn, 0);
  Rgb open = at(capture(), kWidth / 2, kHeight / 2);

  block.object().setPosition({30, 30, 0});  // still out of view, its shadow on the origin
  frame();
  EXPECT_EQ(window->renderer().stats().shadowsDrawn, 1);
  Rgb under = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_LT(brightness(under), brightness(open) * 3 / 4) << "a caster out of view still shades the ground in view";
}

// Casters that keep still are held in a map of their own that is drawn again only when
// one of them changes: a held caster that moves, or is switched off, takes its shadow
// along the very next frame, and one that stops still keeps throwing it.
TEST_F(WorldDrawing, StillCastersShadowsFollowThemWhenTheyMove) {
  camera({0, 12, -12}, {0, 0, 0});
  engine::MaterialRef white = sunlitGround(*engine).material;
  auto& block = solid(*engine, {8, 3, 0}, {2, 0.5f, 2}, white);
  frame();
  Rgb open = at(capture(), kWidth / 2, kHeight / 2);
  auto shaded = [&] { return brightness(at(capture(), kWidth / 2, kHeight / 2)) < brightness(open) * 3 / 4; };
  // Something else moves every frame, so every frame is drawn.
  auto& ticker = solid(*engine, {-8, 1, 0}, {0.5f, 0.5f, 0.5f}, white);
  ticker.castShadows = false;
  auto settle = [&] {
    for (int i = 0; i <= engine::ShadowMap::kSettleFrames; ++i) {
      ticker.object().setPosition({-8, 1, 0.01f * static_cast<float>(i % 2)});
      frame();
    }
  };

  block.object().setPosition({0, 3, 0});
  settle();
  EXPECT_TRUE(shaded()) << "a still caster's shadow, from the held map";
  block.object().setPosition({8, 3, 0});
  frame();
  EXPECT_FALSE(shaded()) << "the held caster moved away: its old shadow is gone";
  settle();
  block.object().setPosition({0, 3, 0});
  settle();
  ASSERT_TRUE(shaded());
  block.castShadows = false;
  frame();
  EXPECT_FALSE(shaded()) << "a held caster that stops casting";
  block.castShadows = true;
  frame();
  EXPECT_TRUE(shaded()) << "casting again, while it settles";
}

TEST_F(WorldDrawing, ShadowEdgesFadeOverATexelOfTheMapsReach) {
  camera({0, 4, -1}, {0, 0, 0});  // close over the ground: a texel of the map is a few pixels
  solid(*engine, {1.5f, 6, 0}, {3, 0.5f, 3},
        sunlitGround(*engine).material);  // above the camera; its shadow's edge runs through the middle
  int fadeInTown = 0;
  for (float radius : {36.0f, 12.0f}) {  // the town's reach, and a showroom's
    engine::RenderSettings::shadowRadius = radius;
    frame();
    auto image = capture();
    int lit = 0, dark = 1000;
    for (int x = 0; x < kWidth; ++x) {
      lit = std::max(lit, brightness(at(image, x, kHeight / 2)));
      dark = std::min(dark, brightness(at(image, x, kHeight / 2)));
    }
    ASSERT_GT(lit, dark + 100) << "half the row is in the shadow, reach " << radius;
    int between = count(image, 0, kHeight / 2, kWidth, kHeight / 2 + 1,
                        [&](Rgb c) { return brightness(c) > dark + 10 && brightness(c) < lit - 10; });
    // Metres across the view at the ground, and the pixels one texel of the map covers.
    float view = 2 * std::sqrt(17.0f) * std::tan(0.5236f) * kWidth / kHeight;
    float texel = 2 * radius / engine::ShadowMap::kSize / view * kWidth;
    // A filtered lookup ramps over about a texel; an unfiltered one would step at once.
    EXPECT_GE(between, 0.75f * texel) << "the edge fades over " << between << " pixels, a texel is " << texel;
    if (radius == 36.0f) fadeInTown = between;
    else EXPECT_LT(between, fadeInTown) << "a map over less ground draws a sharper edge";
  }
}

TEST_F(WorldDrawing, EmissionKeywordMakesAMaterialGlow) {
  camera({0, 0, 0}, {0, 0, 10});
  auto wall = std::make_shared<Material>("wall");
  wall->color = {0.2f, 0.2f, 0.2f, 1};
  wall->emissionColor = {1, 0.8f, 0.3f, 1};
  solid(*engine, {0, 0, 10}, {10, 10, 1}, wall);
  frame();
  Rgb off = at(capture(), kWidth / 2, kHeight / 2);
  wall->enableKeyword("_EMISSION");
  frame();
  Rgb on = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_GT(on.r, off.r + 150);
  wall->disableKeyword("_EMISSION");
  frame();
  EXPECT_EQ(brightness(at(capture(), kWidth / 2, kHeight / 2)), brightness(off));
}

TEST_F(WorldDrawing, GlowAddsLightOnlyWhileSwitchedOn) {
  camera({0, 0, 0}, {0, 0, 10});
  auto wall = std::make_shared<Material>("wall");
  wall->color = {0.2f, 0.2f, 0.6f, 1};
  solid(*engine, {0, 0, 12}, {10, 10, 1}, wall);
  auto light = std::make_shared<Material>("light", Material::Kind::Glow);
  light->color = {1, 0.5f, 0, 0.5f};
  solid(*engine, {0, 0, 8}, {2, 2, 0.1f}, light).castShadows = false;
  frame();
  Rgb off = at(capture(), kWidth / 2, kHeight / 2);
  light->enableKeyword("_EMISSION");
  frame();
  Rgb on = at(capture(), kWidth / 2, kHeight / 2);
  // Added on top of the wall behind: red and green rise, the wall's blue stays.
  EXPECT_GT(on.r, off.r + 90);
  EXPECT_GT(on.g, off.g + 40);
  EXPECT_NEAR(on.b, off.b, 3);
  Rgb beside = at(capture(), 10, 10);  // the wall where no light falls
  light->disableKeyword("_EMISSION");
  frame();
  EXPECT_EQ(brightness(at(capture(), kWidth / 2, kHeight / 2)), brightness(off));
  EXPECT_EQ(brightness(at(capture(), 10, 10)), brightness(beside));
}

TEST_F(WorldDrawing, CloudCoverBreaksUpTheBlueSky) {
  camera({0, 1, 0}, {0, 40, 100});
  auto day = sky({0.2f, 0.45f, 0.85f, 1}, {0.72f, 0.83f, 0.95f, 1});
  engine::RenderSettings::skybox = day;
  auto& sun = engine->create("Sun");
  sun.setEuler({50, 0, 0});
  sun.add<engine::Light>();
  auto whitish = [&] {
    frame();
    return count(capture(), 0, 0, kWidth, kHeight, [](Rgb c) { return c.r > 180 && c.b - c.r < 40; });
  };
  int clear = whitish();
  day->setFloat("_CloudCover", 0.6f);
  int cloudy = whitish();
  EXPECT_LT(clear, kWidth * kHeight / 50);
  EXPECT_GT(cloudy, kWidth * kHeight / 10);
}

TEST_F(WorldDrawing, ScreenshotWritesThePicture) {
  camera({0, 1, 0}, {0, 30, 100});
  engine::RenderSettings::skybox = sky({0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1});
  frame();
  auto path = std::filesystem::temp_directory_path() / "curbside-render-test-shot.png";
  ASSERT_TRUE(window->screenshot(path.string()));
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &w, &h, &channels, 3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_GT(data[(10 * w + w / 2) * 3], 200);  // red sky at the top
  stbi_image_free(data);
  std::filesystem::remove(path);
  EXPECT_FALSE(window->screenshot("/nonexistent-folder/shot.png"));
}

TEST_F(WorldDrawing, StaticBatchDrawsTheSamePictureInFewerCalls) {
  camera({30, 6, 16}, {30, 0, 30});
  engine::SceneObject& sun = engine->create("Sun");
  sun.setEuler({50, 30, 0});
  sun.add<engine::Light>();
  auto brick = std::make_shared<Material>("brick");
  brick->color = {0.8f, 0.4f, 0.3f, 1};
  auto stone = std::make_shared<Material>("stone");
  engine::SceneObject& town = engine->create("Town");
  town.setPosition({30, 0, 30});  // all in one 64 m square of ground
  town.setEuler({0, 20, 0});
  for (int i = 0; i < 6; ++i) {
    engine::SceneObject& house = engine->create("House", &town);
    house.setLocalPosition({static_cast<float>(i * 3 - 8), 1, static_cast<float>(i % 2) * 3});
    house.setLocalEuler({0, static_cast<float>(i * 15), 0});
    house.setLocalScale({1, 1 + static_cast<float>(i) * 0.3f, 1});
    house.add<engine::MeshRenderer>(box({2, 2, 2}), i % 2 ? brick : stone);
  }
  frame();
  auto before = capture();
  ASSERT_GT(count(before, 0, 0, kWidth, kHeight, [](Rgb c) { return c.r > c.b + 60; }), 500)
      << "the brick houses are in view";
  int callsBefore = window->renderer().stats().drawCalls;

  EXPECT_EQ(engine::StaticBatch::combine(*engine, town), 2) << "one batch per material";
  frame();
  auto after = capture();
  EXPECT_LT(window->renderer().stats().drawCalls, callsBefore);
  int differing = 0;
  for (std::size_t i = 0; i < before.size(); ++i) differing += std::abs(before[i] - after[i]) > 8;
  EXPECT_LT(differing, 40) << "the same picture, up to rounding at edges";
}

// The phone's kind of context: every shader must compile as GLSL ES too.
TEST(GlesContext, DrawsTheSameWorldAndWidgets) {
  engine::Engine e;
  engine::WindowOptions o;
  o.width = 160;
  o.height = 90;
  o.allowHiddenDisplay = true;
  o.sound = false;
  o.glesOnly = true;
  std::string error;
  auto window = engine::SdlPlatform::create(e, o, error);
  if (!window) GTEST_SKIP() << "no GLES context here: " << error;
  EXPECT_NE(window->description().find("OpenGL ES"), std::string::npos) << window->description();
  engine::SdlPlatform& w = *window;
  e.addSubsystem(std::move(window));
  engine::SceneObject& cam = e.create("Camera");
  cam.add<engine::Camera>();
  cam.lookAt({0, 30, 100});
  engine::RenderSettings::skybox = sky({0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1});
  engine::SceneObject& sun = e.create("Sun");
  sun.setEuler({60, 0, 0});  // high enough to throw shadows: the shadow map is used too
  sun.add<engine::Light>();
  e.create("Ground").add<engine::MeshRenderer>(box({20, 0.1f, 20}), std::make_shared<Material>("ground"));
  auto glossy = std::make_shared<Material>("glossy");
  glossy->color = {0.2f, 0.6f, 0.2f, 1};
  glossy->setFloat("_Glossiness", 0.5f);  // the build whose lighting uniforms both stages read
  e.create("Block").add<engine::MeshRenderer>(box({2, 2, 2}), glossy).object().setPosition({0, 2.9f, 9.6f});
  e.create("Label").add<engine::Text>().text = "GLES";
  e.frame(1.0f / 60);
  auto image = w.capture();
  EXPECT_GT(image[(10 * 160 + 80) * 4], 200) << "the red sky";
  const std::uint8_t* block = &image[(45 * 160 + 80) * 4];
  EXPECT_GT(block[1], block[0]) << "the glossy block in the middle is drawn, green";
  // Plain widgets sample the font's white texel: white there too, not the black of an
  // alpha-only texture.
  auto& cover = e.create("Cover").add<engine::Panel>();
  cover.color = {1, 1, 1, 1};
  cover.layout.anchorMin = {0, 0};
  cover.layout.anchorMax = {1, 1};
  cover.layout.size = {0, 0};
  e.frame(1.0f / 60);
  image = w.capture();
  const std::uint8_t* middle = &image[(45 * 160 + 80) * 4];
  EXPECT_GT(middle[0] + middle[1] + middle[2], 3 * 240) << "a white panel over the window is white";
  engine::RenderSettings::reset();
}

}  // namespace
}  // namespace render_test
