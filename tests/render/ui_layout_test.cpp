// Where widgets land on screens of every shape: the 1280 x 720 reference canvas fits
// the window by its short side and widens along the long side, so corner controls stay
// in their corners and centred ones stay centred.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/gl/ui_layout.h"

namespace render_test {
namespace {

using engine::UiLayout;
using engine::UiRect;
using engine::Vec2;

// One window shape with the results expected for it: width and height go into the layout, scale
// and canvas are compared with what comes out. In each row canvas times scale gives the window
// size back.
struct Screen {
  int width, height;
  float scale;  // pixels per canvas unit
  Vec2 canvas;  // canvas size in units
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Screen. A failing case then reads "2400x1080" instead of a dump of bytes.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height; }

class CanvasFit : public ::testing::TestWithParam<Screen> {};

TEST_P(CanvasFit, CornerAndCentreWidgetsKeepTheirPlaces) {
  const Screen s = GetParam();
  engine::Engine e;
  engine::SceneObject& pedal = e.create("RaceBtn");
  auto& p = pedal.add<engine::Image>();
  // Both anchors on the bottom right corner: position counts from there to the widget's centre, so
  // a negative x goes inwards.
  p.layout.anchorMin = p.layout.anchorMax = {1, 0};
  p.layout.position = {-110, 130};
  p.layout.size = {150, 190};
  engine::SceneObject& title = e.create("Title");
  auto& t = title.add<engine::Text>();
  t.layout.size = {400, 100};
  engine::SceneObject& bar = e.create("TopBar");
  auto& b = bar.add<engine::Panel>();
  // Anchors apart in x stretch the bar with the canvas, and size.x is added to that span: 1600 -
  // 40 = 1560 on the long phone. The pivot's y of 1 hangs the bar by its top edge.
  b.layout.anchorMin = {0, 1};
  b.layout.anchorMax = {1, 1};
  b.layout.pivot = {0.5f, 1};
  b.layout.size = {-40, 80};  // the width of the screen less 20 each side

  UiLayout layout;
  layout.build(e, s.width, s.height, 0);
  EXPECT_FLOAT_EQ(layout.scale(), s.scale);
  EXPECT_NEAR(layout.canvasSize().x, s.canvas.x, 0.01f);
  EXPECT_NEAR(layout.canvasSize().y, s.canvas.y, 0.01f);
  // Stops the test here on a wrong count, since the next line indexes three items.
  ASSERT_EQ(layout.items().size(), 3u);
  UiRect pr = layout.items()[0].rect, tr = layout.items()[1].rect, br = layout.items()[2].rect;
  EXPECT_NEAR(pr.x + pr.w, s.canvas.x - 110 + 75, 0.01f) << "the pedal keeps its distance from the right edge";
  EXPECT_NEAR(pr.y, 130 - 95, 0.01f);
  EXPECT_NEAR(tr.center().x, s.canvas.x / 2, 0.01f);
  EXPECT_NEAR(tr.center().y, s.canvas.y / 2, 0.01f);
  EXPECT_NEAR(br.x, 20, 0.01f);
  EXPECT_NEAR(br.w, s.canvas.x - 40, 0.01f);
  EXPECT_NEAR(br.y + br.h, s.canvas.y, 0.01f);
  // And back from window pixels: the pedal's centre is where a finger would touch it.
  Vec2 c = pr.center();
  // Canvas y grows upwards and window y downwards, hence the height minus the scaled y.
  Vec2 back = layout.toCanvas(c.x * s.scale, static_cast<float>(s.height) - c.y * s.scale);
  EXPECT_NEAR(back.x, c.x, 0.01f);
  EXPECT_NEAR(back.y, c.y, 0.01f);
}

// The scale is the smaller of width / 1280 and height / 720. For 2400 x 1080 that is min(1.875,
// 1.5) = 1.5, so the canvas is 1600 x 720; for 1024 x 768 it is min(0.8, 1.07) = 0.8, which gives
// 1280 x 960.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFit,
                         ::testing::Values(Screen{1280, 720, 1, {1280, 720}}, Screen{320, 180, 0.25f, {1280, 720}},
                                           Screen{1920, 1080, 1.5f, {1280, 720}},
                                           Screen{2400, 1080, 1.5f, {1600, 720}},   // a long phone
                                           Screen{1024, 768, 0.8f, {1280, 960}}));  // a tablet

// A phone with a notch: the widgets are laid out inside its safe area (window pixels from
// each edge), corner controls keep their distance from the safe area's edges, and a
// safe area larger than a quarter of the screen is held to a quarter.
struct Notch {
  engine::ScreenInsets insets;  // pixels of a 2560 x 1440 window (2 pixels a canvas unit)
  UiRect bar;                   // the stretched top bar, in canvas units
};

void PrintTo(const Notch& n, std::ostream* os) {
  *os << n.insets.left << "," << n.insets.top << "," << n.insets.right << "," << n.insets.bottom;
}

class NotchedScreen : public ::testing::TestWithParam<Notch> {};

TEST_P(NotchedScreen, WidgetsStayInsideTheSafeArea) {
  const Notch n = GetParam();
  engine::Engine e;
  e.system().safeArea = n.insets;
  auto& b = e.create("TopBar").add<engine::Panel>();
  b.layout.anchorMin = {0, 1};
  b.layout.anchorMax = {1, 1};
  b.layout.pivot = {0.5f, 1};
  b.layout.size = {0, 80};
  auto& pedal = e.create("RaceBtn").add<engine::Image>();
  pedal.layout.anchorMin = pedal.layout.anchorMax = pedal.layout.pivot = {1, 0};
  pedal.layout.size = {150, 190};

  UiLayout layout;
  layout.build(e, 2560, 1440, 0);
  ASSERT_EQ(layout.items().size(), 2u);
  UiRect bar = layout.items()[0].rect, pr = layout.items()[1].rect;
  EXPECT_NEAR(bar.x, n.bar.x, 0.01f);
  EXPECT_NEAR(bar.y, n.bar.y, 0.01f);
  EXPECT_NEAR(bar.w, n.bar.w, 0.01f);
  EXPECT_NEAR(pr.x + pr.w, n.bar.x + n.bar.w, 0.01f) << "the pedal keeps to the safe area's right edge";
  EXPECT_NEAR(pr.y, n.insets.bottom / 2, 0.01f) << "the pedal keeps above the home bar";
}

INSTANTIATE_TEST_SUITE_P(Notches, NotchedScreen,
                         ::testing::Values(Notch{{}, {0, 640, 1280, 80}},
                                           Notch{{96, 0, 96, 40}, {48, 640, 1184, 80}},  // sideways: notch and home bar
                                           Notch{{0, 60, 0, 0}, {0, 610, 1280, 80}},
                                           Notch{{1000, 0, 0, 0}, {320, 640, 960, 80}}));  // held to a quarter

TEST(UiLayoutTree, ChildrenFollowParentsAndInactiveBranchesAreLeftOut) {
  engine::Engine e;
  engine::SceneObject& panel = e.create("Panel");
  auto& p = panel.add<engine::Panel>();
  p.layout.anchorMin = p.layout.anchorMax = {0, 0};
  p.layout.pivot = {0, 0};
  p.layout.position = {100, 50};
  p.layout.size = {400, 200};
  engine::SceneObject& group = e.create("Group", &panel);  // no widget: passes the panel's rectangle on
  engine::SceneObject& close = e.create("CloseBtn", &group);
  auto& c = close.add<engine::Button>();
  c.layout.anchorMin = c.layout.anchorMax = {1, 1};
  c.layout.size = {40, 40};
  engine::SceneObject& hidden = e.create("Hidden", &panel);
  hidden.add<engine::Image>();
  hidden.setActive(false);

  UiLayout layout;
  layout.build(e, 1280, 720, 0);
  // Only the panel and the button: the group has no widget and the hidden image is inactive.
  ASSERT_EQ(layout.items().size(), 2u);
  EXPECT_EQ(layout.items()[0].object, &panel) << "parents come before their children";
  EXPECT_EQ(layout.items()[1].object, &close);
  UiRect r = layout.items()[1].rect;
  // The panel's top right corner, 100 + 400 and 50 + 200, reached through the group.
  EXPECT_FLOAT_EQ(r.center().x, 500);
  EXPECT_FLOAT_EQ(r.center().y, 250);
}

// The large banner's corner: 300 x 250 at the top right.
const engine::ClearArea kBanner{{1, 1}, {300, 250}};

TEST(UiLayoutKeepClear, AWidgetMovesTheShortestWayOffTheAreas) {
  struct Case {
    const char* what;
    Vec2 canvas;
    UiRect rect, expected;
  };
  // On 1280 x 720 the banner covers x from 980 and y from 470. The wide card ends at 1050, so 70
  // to the left clears it, against 170 down. On 1280 x 960 the banner starts at y 710: the tall
  // card's top at 800 needs 90 down, against 120 to the left. The full-size card can't move
  // without leaving the canvas.
  const Case cases[] = {
      {"clear already", {1280, 720}, {320, 100, 640, 520}, {320, 100, 640, 520}},
      {"a wide card moves left", {1280, 720}, {230, 80, 820, 560}, {160, 80, 820, 560}},
      {"a long screen has room beside it", {1560, 720}, {370, 80, 820, 560}, {370, 80, 820, 560}},
      {"a tall card under the corner moves down", {1280, 960}, {900, 300, 200, 500}, {900, 210, 200, 500}},
      {"no way off: left as it is", {1280, 720}, {0, 0, 1280, 720}, {0, 0, 1280, 720}},
  };
  for (const Case& c : cases) {
    UiRect r = UiLayout::keepClear(c.rect, {kBanner}, c.canvas);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.what;
  }
}

TEST(UiLayoutKeepClear, ChildrenMoveWithTheirCard) {
  engine::Engine e;
  engine::SceneObject& card = e.create("Card");
  auto& img = card.add<engine::Image>();
  img.layout.size = {820, 560};  // centred
  img.keepClearOf = {kBanner};
  engine::SceneObject& knob = e.create("Knob", &card);
  auto& k = knob.add<engine::Image>();
  k.layout.anchorMin = k.layout.anchorMax = {1, 1};
  k.layout.size = {40, 40};
  UiLayout layout;
  layout.build(e, 1280, 720, 0);
  ASSERT_EQ(layout.items().size(), 2u);
  UiRect c = layout.items()[0].rect, kn = layout.items()[1].rect;
  // Centred, the card would span 230 to 1050; it moves 70 left to end where the banner begins.
  EXPECT_FLOAT_EQ(c.x + c.w, 980);
  // The knob sits on the card's corner, so it would be at 1050 if children were placed from the
  // rectangle before the move.
  EXPECT_FLOAT_EQ(kn.center().x, 980);
}

}  // namespace
}  // namespace render_test
