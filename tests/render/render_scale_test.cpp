// The render scale: below 1 the town is drawn into a smaller picture and stretched over the
// window, while the widgets are drawn at the window's own resolution. The tuner lowers the
// scale while frames are heavy and raises it again when they are light; the command line
// takes a fixed scale and refuses anything that is not one.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <thread>

#include "app/CommandLine.h"
#include "platform/mesh_builder.h"
#include "platform/sdl/render_scale_tuner.h"
#include "platform/ui.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::Color;
using engine::Material;
using engine::Vec3;

bool same(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// A day sky, a red box right of the middle, and a dark plate with white text in the
// bottom-left quarter of the window.
class RenderScale : public RenderFixture {
 protected:
  static constexpr int kUiRight = kWidth / 2, kUiTop = kHeight * 2 / 3;  // the plate, in capture rows

  void SetUp() override {
    RenderFixture::SetUp();
    if (!window) return;
    camera({0, 0, 0}, {0, 0, 10});
    auto sky = std::make_shared<Material>("sky", Material::Kind::Sky);
    sky->color = {0.2f, 0.45f, 0.9f, 1};
    sky->setColor("_HorizonColor", {0.7f, 0.8f, 0.95f, 1});
    engine::RenderSettings::skybox = sky;
    auto red = std::make_shared<Material>("red", Material::Kind::Unlit);
    red->color = {0.9f, 0.1f, 0.1f, 1};
    engine::MeshBuilder b("box");
    b.box({}, {4, 3, 1});
    engine::SceneObject& box = engine->create("Box");
    box.setPosition({3, -1, 10});
    box.add<engine::MeshRenderer>(b.build(), red);

    engine::SceneObject& plate = engine->create("Plate");
    auto& panel = plate.add<engine::Panel>();
    panel.color = {0.05f, 0.05f, 0.15f, 1};
    panel.layout.anchorMin = {0, 0};
    panel.layout.anchorMax = {0.5f, 0};
    panel.layout.pivot = {0, 0};
    panel.layout.size = {0, 720.0f / 3};
    auto& text = engine->create("Label", &plate).add<engine::Text>();
    text.layout.anchorMin = {0, 0};
    text.layout.anchorMax = {1, 1};
    text.layout.size = {0, 0};
    text.text = "TAXI 42";
    text.fontSize = 150;
  }

  std::vector<std::uint8_t> drawAt(float scale) {
    window->renderer().setRenderScale(scale);
    frame();
    return capture();
  }
  static bool inUi(int x, int y) { return x < kUiRight && y >= kUiTop; }
  static bool red(Rgb c) { return c.r > 150 && c.g < 80 && c.b < 80; }
};

TEST_F(RenderScale, HalfScaleFillsTheWindowWithTheSameSkyAndSharpWidgets) {
  auto full = drawAt(1);
  EXPECT_EQ(window->renderer().stats().worldWidth, kWidth);
  auto half = drawAt(0.5f);
  EXPECT_EQ(window->renderer().stats().worldWidth, kWidth / 2);
  EXPECT_EQ(window->renderer().stats().worldHeight, kHeight / 2);
  ASSERT_EQ(half.size(), full.size()) << "the picture has the window's size";

  // The sky: the same colour, away from any edge.
  EXPECT_TRUE(same(at(full, kWidth / 2, 5), at(half, kWidth / 2, 5), 2));
  EXPECT_TRUE(same(at(full, kWidth - 5, 5), at(half, kWidth - 5, 5), 2));

  // The widgets: pixel for pixel the same, glyphs included.
  int uiDiffering = 0, glyphPixels = 0;
  for (int y = kUiTop; y < kHeight; ++y)
    for (int x = 0; x < kUiRight; ++x) {
      Rgb f = at(full, x, y);
      uiDiffering += same(f, at(half, x, y), 0) ? 0 : 1;
      glyphPixels += f.r > 170 && f.g > 170 && f.b > 170 ? 1 : 0;
    }
  EXPECT_GT(glyphPixels, 50) << "the text is drawn";
  EXPECT_EQ(uiDiffering, 0);

  // The town: the box in the same place and colour, its edges softened by the stretch.
  int redFull = 0, redHalf = 0, softened = 0, x0 = kWidth, x1 = 0, y0 = kHeight, y1 = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (inUi(x, y)) continue;
      Rgb f = at(full, x, y), h = at(half, x, y);
      if (red(f)) {
        ++redFull;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
      redHalf += red(h) ? 1 : 0;
      softened += same(f, h, 8) ? 0 : 1;
    }
  ASSERT_GT(redFull, 200) << "the box is on screen";
  EXPECT_NEAR(redHalf, redFull, redFull / 10);
  EXPECT_TRUE(same(at(full, (x0 + x1) / 2, (y0 + y1) / 2), at(half, (x0 + x1) / 2, (y0 + y1) / 2), 2));
  EXPECT_GT(softened, 0) << "the town was drawn at half the resolution";

  EXPECT_EQ(drawAt(1), full) << "back at full scale the town is drawn straight into the window";
}

TEST_F(RenderScale, TheScaleStaysBetweenAQuarterAndOne) {
  struct Case {
    float asked, kept;
  };
  for (Case c : {Case{0.6f, 0.6f}, Case{0.1f, 0.25f}, Case{0, 0.25f}, Case{1.5f, 1}, Case{NAN, 1}}) {
    window->renderer().setRenderScale(c.asked);
    EXPECT_FLOAT_EQ(window->renderer().renderScale(), c.kept) << c.asked;
  }
  window->renderer().setRenderScale(0.25f);
  frame();
  EXPECT_EQ(window->renderer().stats().worldWidth, kWidth / 4);
  EXPECT_EQ(capture().size(), static_cast<std::size_t>(kWidth) * kHeight * 4);
}

// `seconds` (whole) of frames that each work `busy` seconds, as often as such frames
// can come (64, 32, 16 or 8 a second: exact in binary, so the tuner's seconds line up
// with the calls); the scales the tuner moved to, in order.
std::vector<float> feed(engine::RenderScaleTuner& tuner, float busy, int seconds) {
  float apart = 1.0f / 64;
  while (apart < busy && apart < 0.125f) apart *= 2;
  std::vector<float> changes;
  for (int i = 0; i < seconds * static_cast<int>(1 / apart); ++i)
    if (auto s = tuner.frame(apart, busy)) changes.push_back(*s);
  return changes;
}

using Steps = std::vector<float>;

TEST(RenderScaleTuner, StepsDownWhileFramesAreHeavyAndUpWhenTheyAreLight) {
  engine::RenderScaleTuner tuner;
  EXPECT_EQ(feed(tuner, 0.020f, 5), Steps{}) << "20 ms frames are fine";
  EXPECT_EQ(feed(tuner, 0.040f, 1), Steps{0.75f}) << "one heavy second, one step";
  EXPECT_EQ(feed(tuner, 0.040f, 5), (Steps{0.6f, 0.5f})) << "and no lower than half";
  EXPECT_EQ(feed(tuner, 0.005f, 2), Steps{}) << "light frames must last several seconds";
  EXPECT_EQ(feed(tuner, 0.020f, 1), Steps{}) << "a middling second starts the count again";
  EXPECT_EQ(feed(tuner, 0.005f, 2), Steps{});
  EXPECT_EQ(feed(tuner, 0.005f, 1), Steps{0.6f});
  EXPECT_EQ(feed(tuner, 0.005f, 6), (Steps{0.75f, 1.0f}));
  EXPECT_EQ(feed(tuner, 0.005f, 6), Steps{}) << "1 is the top";
  EXPECT_FLOAT_EQ(tuner.scale(), 1);
}

// The player's quality puts a ceiling on the scale: a lower one takes the scale down at
// once and light frames never lift it past it; a higher one lets a scale held at the old
// ceiling up at once, and a scale below it (a slow device) stays where it is.
TEST(RenderScaleTuner, StaysUnderTheQualitysCeiling) {
  using Steps = std::vector<float>;
  engine::RenderScaleTuner tuner;
  EXPECT_EQ(tuner.setCeiling(0.5f), std::optional<float>(0.5f));
  EXPECT_EQ(feed(tuner, 0.005f, 8), Steps{}) << "light frames stay at the ceiling";
  EXPECT_EQ(tuner.setCeiling(0.75f), std::optional<float>(0.75f));
  EXPECT_EQ(feed(tuner, 0.040f, 1), Steps{0.6f});
  EXPECT_EQ(tuner.setCeiling(1), std::nullopt) << "a slow device keeps its lower scale";
  EXPECT_EQ(feed(tuner, 0.005f, 6), (Steps{0.75f, 1.0f}));
  EXPECT_EQ(tuner.setCeiling(1), std::nullopt);
}

TEST(RenderScaleTuner, ALongFrameOrTwoIsNotASlowDevice) {
  engine::RenderScaleTuner tuner;
  for (int second = 0; second < 3; ++second) {
    // A scene load: two long frames (capped at 0.1 s apart by the loop) among quick ones.
    EXPECT_EQ(tuner.frame(0.1f, 0.6f), std::nullopt);
    EXPECT_EQ(tuner.frame(0.1f, 0.3f), std::nullopt);
    EXPECT_EQ(feed(tuner, 0.014f, 1), Steps{});
  }
  // A device that manages three frames a second is slow, however few its frames.
  engine::RenderScaleTuner slow;
  std::vector<float> changes;
  for (int i = 0; i < 12; ++i)
    if (auto s = slow.frame(0.1f, 0.33f)) changes.push_back(*s);
  EXPECT_EQ(changes, Steps{0.75f});
  EXPECT_FLOAT_EQ(engine::RenderScaleTuner(0.8f).scale(), 0.75f) << "starts at a step";
}

TEST(RenderScaleWindow, HeavyFramesLowerTheScaleWithOneLogLine) {
  engine::Engine e;
  engine::WindowOptions o;
  o.width = 64;
  o.height = 36;
  o.allowHiddenDisplay = true;
  o.sound = false;
  o.vsync = false;
  o.autoRenderScale = true;
  std::string error;
  auto w = engine::SdlPlatform::create(e, o, error);
  if (!w) GTEST_SKIP() << "no GL context here: " << error;
  engine::SdlPlatform& window = *w;
  e.addSubsystem(std::move(w));
  e.create("Camera").add<engine::Camera>();  // a world to draw scaled
  e.log().takeInfo();
  // Frames that each work at least 40 ms, until the scale changes.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100 && window.renderer().renderScale() == 1; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    e.frame(window.waitForNextFrame());
  }
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "a whole second is judged";
  EXPECT_FLOAT_EQ(window.renderer().renderScale(), 0.75f);
  EXPECT_EQ(e.log().takeInfo(), std::vector<std::string>{"Render scale 0.75"});
  EXPECT_EQ(window.renderer().stats().worldWidth, 48);
}

TEST(RenderScaleWindow, AFixedScaleIsKeptAndWorksOnOpenGlEs) {
  engine::Engine e;
  engine::WindowOptions o;
  o.width = 64;
  o.height = 36;
  o.allowHiddenDisplay = true;
  o.sound = false;
  o.glesOnly = true;  // as on a phone
  o.renderScale = 0.5f;
  std::string error;
  auto w = engine::SdlPlatform::create(e, o, error);
  if (!w) GTEST_SKIP() << "no GLES context here: " << error;
  engine::SdlPlatform& window = *w;
  e.addSubsystem(std::move(w));
  e.create("Camera").add<engine::Camera>().background = {0.2f, 0.6f, 0.4f, 1};
  e.frame(1.0f / 60);
  EXPECT_FLOAT_EQ(window.renderer().renderScale(), 0.5f);
  EXPECT_EQ(window.renderer().stats().worldWidth, 32);
  auto image = window.capture();
  ASSERT_EQ(image.size(), 64u * 36 * 4);
  int background = 0;
  for (std::size_t i = 0; i < image.size(); i += 4)
    background += same({image[i], image[i + 1], image[i + 2]}, {51, 153, 102}, 2) ? 1 : 0;
  EXPECT_EQ(background, 64 * 36) << "the stretched picture covers the whole window";
}

std::optional<curbside::Options> parse(std::vector<std::string> words, std::string& error) {
  words.insert(words.begin(), "curbside");
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  return curbside::parseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(RenderScaleFlag, TakesANumberFromAQuarterToOne) {
  std::string error;
  auto none = parse({"--script", "x"}, error);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->renderScale, std::nullopt);
  for (const char* good : {"0.25", "0.5", "0.75", "1"}) {
    auto o = parse({"--render-scale", good}, error);
    ASSERT_TRUE(o) << good << ": " << error;
    EXPECT_FLOAT_EQ(*o->renderScale, std::strtof(good, nullptr));
  }
  for (const char* bad : {"0.2", "0", "-0.5", "1.01", "2", "half", "0.5x", "", "nan", "inf"}) {
    error.clear();
    EXPECT_FALSE(parse({"--render-scale", bad}, error)) << bad;
    EXPECT_NE(error.find("--render-scale needs a number from 0.25 to 1"), std::string::npos) << bad << ": " << error;
  }
  EXPECT_FALSE(parse({"--render-scale"}, error));
  EXPECT_EQ(error, "--render-scale needs a value");
  EXPECT_NE(curbside::usageText().find("--render-scale S"), std::string::npos);
}

}  // namespace
}  // namespace render_test
