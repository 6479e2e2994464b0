// Drawing widgets: a text's glyphs show while its panel is active, a panel named after
// an animator's parameter fades out when the parameter turns false, images fill
// horizontally and round, the minimap keeps to its face, a held button is drawn darker,
// and a picture read from a file is read by each window's upload and not kept.
#include <string>
#include <vector>

#include "art/ui_icons.h"
#include "platform/animator.h"
#include "platform/ui.h"
#include "render_fixture.h"

namespace render_test {
namespace {

using engine::RectLayout;
using engine::Vec2;

RectLayout centred(Vec2 size, Vec2 position = {0, 0}) {
  RectLayout l;
  l.size = size;
  l.position = position;
  return l;
}

bool whiteish(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 170; }

class UiDrawing : public RenderFixture {
 protected:
  // A dark full-screen backdrop, so white glyphs stand out.
  void backdrop() {
    engine::SceneObject& o = engine->create("Backdrop");
    auto& p = o.add<engine::Panel>();
    p.color = {0.05f, 0.05f, 0.1f, 1};
    p.layout.anchorMin = {0, 0};
    p.layout.anchorMax = {1, 1};
    p.layout.size = {0, 0};
  }
};

TEST_F(UiDrawing, TextIsDrawnWhileItsPanelIsActive) {
  backdrop();
  engine::SceneObject& panel = engine->create("PausePannel");
  panel.add<engine::Panel>().layout = centred({1000, 400});
  engine::SceneObject& label = engine->create("Title", &panel);
  auto& text = label.add<engine::Text>();
  text.layout = centred({1000, 200});
  text.text = "PAUSED";
  text.fontSize = 120;
  frame();
  int lit = count(capture(), 0, 0, kWidth, kHeight, whiteish);
  EXPECT_GT(lit, 300) << "the glyphs of PAUSED";

  panel.setActive(false);
  frame();
  EXPECT_EQ(count(capture(), 0, 0, kWidth, kHeight, whiteish), 0);

  panel.setActive(true);
  text.text = "";
  frame();
  EXPECT_EQ(count(capture(), 0, 0, kWidth, kHeight, whiteish), 0) << "an empty text draws nothing";
}

TEST_F(UiDrawing, AnimatedPanelFadesOutWhenItsParameterTurnsFalse) {
  backdrop();
  engine::SceneObject& canvas = engine->create("Canvas");
  auto& animator = canvas.add<engine::Animator>();
  animator.setBool("FailPannel", true);
  engine::SceneObject& panel = engine->create("FailPannel", &canvas);
  auto& box = panel.add<engine::Image>();
  box.layout = centred({600, 300});
  auto centre = [&] {
    Rgb c = at(capture(), kWidth / 2, kHeight / 2);
    return c.r + c.g + c.b;
  };
  frame();
  EXPECT_GT(centre(), 700) << "shown";

  animator.setBool("FailPannel", false);
  for (int i = 0; i < 8; ++i) frame();  // about half way out
  int fading = centre();
  EXPECT_GT(fading, 100);
  EXPECT_LT(fading, 650);
  for (int i = 0; i < 30; ++i) frame();  // half a second: gone
  EXPECT_EQ(count(capture(), 0, 0, kWidth, kHeight, whiteish), 0);
  EXPECT_TRUE(panel.activeSelf()) << "the animator hides the panel; it stays active";
}

TEST_F(UiDrawing, FilledImageShowsItsFillFromTheLeft) {
  backdrop();
  engine::SceneObject& o = engine->create("FuelBar");
  auto& bar = o.add<engine::Image>();
  bar.layout = centred({1280, 200});
  bar.filled = true;
  bar.color = {0.2f, 0.9f, 0.3f, 1};
  auto green = [](Rgb c) { return c.g > 180 && c.r < 120; };
  bar.fillAmount = 0.25f;
  frame();
  auto image = capture();
  EXPECT_TRUE(green(at(image, kWidth / 8, kHeight / 2)));
  EXPECT_FALSE(green(at(image, kWidth / 2, kHeight / 2)));
  int quarter = count(image, 0, 0, kWidth, kHeight, green);
  bar.fillAmount = 1;
  frame();
  int full = count(capture(), 0, 0, kWidth, kHeight, green);
  EXPECT_NEAR(full, quarter * 4, quarter / 10);
}

TEST_F(UiDrawing, RadialFillSweepsClockwiseFromTheTop) {
  backdrop();
  auto& ring = engine->create("ParkingRing").add<engine::Image>();
  ring.layout = centred({600, 600});
  ring.filled = true;
  ring.fillMethod = engine::Image::FillMethod::Radial;
  ring.color = {0.2f, 0.9f, 0.3f, 1};
  auto green = [](Rgb c) { return c.g > 180 && c.r < 120; };
  const int cx = kWidth / 2, cy = kHeight / 2, d = 30;  // rows go down: cy - d is above
  struct Case {
    float fill;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  const Case cases[] = {{0, false, false, false, false},
                        {0.25f, true, false, false, false},
                        {0.5f, true, true, false, false},
                        {0.8f, true, true, true, false},
                        {1, true, true, true, true}};
  for (const Case& c : cases) {
    ring.fillAmount = c.fill;
    frame();
    auto image = capture();
    EXPECT_EQ(green(at(image, cx + d, cy - d)), c.topRight) << c.fill;
    EXPECT_EQ(green(at(image, cx + d, cy + d)), c.bottomRight) << c.fill;
    EXPECT_EQ(green(at(image, cx - d, cy + d)), c.bottomLeft) << c.fill;
    EXPECT_EQ(green(at(image, cx - d, cy - d)), c.topLeft) << c.fill;
  }
}

TEST_F(UiDrawing, MiniMapDrawsRoadsAndMarksOnItsRoundFaceOnly) {
  backdrop();
  engine::UiIcons::registerAll();
  auto& map = engine->create("MiniMap").add<engine::MiniMap>();
  map.layout = centred({600, 600});  // 150 x 150 pixels here
  map.radius = 100;
  map.face = {0.1f, 0.3f, 0.1f, 1};
  map.roadColor = {0.9f, 0.1f, 0.1f, 1};
  map.roads = {{{-1000, 0}, {1000, 0}, 20}};  // across the map, left to right
  map.marks = {{{0, 0, 60}, "ui/map_goal", {0.1f, 0.2f, 1, 1}, 60, 0, false, false}};
  frame();
  auto image = capture();
  auto red = [](Rgb c) { return c.r > 180 && c.g < 80; };
  auto face = [](Rgb c) { return c.g > 60 && c.g < 100 && c.r < 40; };
  auto blue = [](Rgb c) { return c.b > 180 && c.r < 80; };
  const int cx = kWidth / 2, cy = kHeight / 2;
  EXPECT_TRUE(red(at(image, cx, cy)));
  EXPECT_TRUE(red(at(image, cx + 60, cy)));
  EXPECT_FALSE(red(at(image, cx + 85, cy))) << "the road ends at the rim";
  EXPECT_TRUE(face(at(image, cx - 30, cy + 30)));
  EXPECT_FALSE(face(at(image, cx - 60, cy + 60))) << "the face is round";
  EXPECT_GT(count(image, cx - 10, cy - 55, cx + 10, cy - 35, blue), 20) << "the goal 60 m ahead, above the middle";
}

TEST_F(UiDrawing, ButtonsLookHeldAndUnavailable) {
  engine::SceneObject& o = engine->create("RaceBtn");
  auto& img = o.add<engine::Image>();
  img.layout = centred({400, 400});
  img.color = {0.3f, 0.8f, 0.35f, 1};
  auto& button = o.add<engine::Button>();
  button.layout = img.layout;
  frame();
  Rgb normal = at(capture(), kWidth / 2, kHeight / 2);

  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = SDL_PRESSED;
  e.button.x = kWidth / 2;
  e.button.y = kHeight / 2;
  SDL_PushEvent(&e);
  frame();
  Rgb held = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_LT(held.g, normal.g - 30);

  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  button.interactable = false;
  frame();
  Rgb unavailable = at(capture(), kWidth / 2, kHeight / 2);
  EXPECT_LT(unavailable.g, normal.g - 60);
}

// The game's pictures from files are source textures: the window reads one for its upload
// and keeps only the GPU's copy, the next window (a new renderer) reads it again, a test
// reading a pixel after drawing still gets the picture, and one that cannot be read is
// drawn white with one error line, not read again every frame.
TEST_F(UiDrawing, PicturesFromFilesAreReadForEachWindowAndNotKept) {
  int reads = 0;
  auto source = [&reads](bool readable) {
    return [&reads, readable](std::vector<std::uint8_t>& out) {
      ++reads;
      out.clear();
      for (int i = 0; readable && i < 4 * 4; ++i) out.insert(out.end(), {230, 40, 40, 255});
      return readable;
    };
  };
  auto red = engine::Texture::fromSource("test/from_file", 4, 4, source(true));
  engine::registerTexture(red);
  engine::registerTexture(engine::Texture::fromSource("test/unreadable", 4, 4, source(false)));
  auto shown = [&](const char* sprite) {
    engine::SceneObject& o = engine->create("Picture");
    auto& img = o.add<engine::Image>();
    img.layout = centred({400, 400});
    img.sprite = sprite;
    frame();
    frame();
    return at(capture(), kWidth / 2, kHeight / 2);
  };
  auto isRed = [](Rgb c) { return c.r > 200 && c.g < 80 && c.b < 80; };

  EXPECT_TRUE(isRed(shown("test/from_file")));
  EXPECT_EQ(reads, 1) << "read once, for the upload";
  EXPECT_TRUE(red->pixels.empty());
  EXPECT_NEAR(red->pixel(1, 1).r, 230 / 255.0f, 1e-4f);
  EXPECT_EQ(reads, 2);

  TearDown();  // the next window: its renderer has nothing uploaded yet
  SetUp();
  EXPECT_TRUE(isRed(shown("test/from_file")));
  EXPECT_EQ(reads, 3);

  reads = 0;
  EXPECT_TRUE(whiteish(shown("test/unreadable")));
  frame();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(engine->log().takeErrors(), std::vector<std::string>{"Texture 'test/unreadable' could not be read"});
}

}  // namespace
}  // namespace render_test
