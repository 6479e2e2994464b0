// The window's pointer state as behaviours read it from engine::Input (touch count, the
// first finger, the mouse, their movement this frame, in pixels with y up), and the drag
// events a widget hears while a finger that pressed it moves.
#include <cmath>

#include "platform/ui.h"
#include "render_fixture.h"
#include "synthetic_events.h"

namespace render_test {
namespace {

using engine::Vec2;

// Positions go through float scaling: equal to a thousandth of a pixel.
::testing::AssertionResult same(Vec2 got, Vec2 want) {
  if (std::fabs(got.x - want.x) < 1e-3f && std::fabs(got.y - want.y) < 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ") is not (" << want.x << ", " << want.y
                                       << ")";
}

class PointerState : public RenderFixture {
 protected:
  void finger(Uint32 type, SDL_FingerID id, float x, float y) { pushFinger(type, id, x, y, kWidth, kHeight); }
  const engine::Input& input() { return engine->input(); }
};

TEST_F(PointerState, TheFirstFingerAndItsMovementThisFrame) {
  finger(SDL_FINGERDOWN, 1, 100, 50);
  frame();
  EXPECT_EQ(input().touchCount(), 1);
  EXPECT_TRUE(same(input().touchPosition(), Vec2{100, kHeight - 50}));
  EXPECT_TRUE(same(input().touchDelta(), Vec2{0, 0}));

  // A second finger does not take over; the first one's moves add up within a frame.
  finger(SDL_FINGERDOWN, 2, 250, 100);
  finger(SDL_FINGERMOTION, 1, 104, 50);
  finger(SDL_FINGERMOTION, 1, 110, 40);
  finger(SDL_FINGERMOTION, 2, 200, 100);
  frame();
  EXPECT_EQ(input().touchCount(), 2);
  EXPECT_TRUE(same(input().touchPosition(), Vec2{110, kHeight - 40}));
  EXPECT_TRUE(same(input().touchDelta(), Vec2{10, 10})) << "up the screen is +y";

  frame();
  EXPECT_TRUE(same(input().touchDelta(), Vec2{0, 0})) << "movement is per frame";

  // The first finger lifts: the other one is the first touch now.
  finger(SDL_FINGERUP, 1, 110, 40);
  frame();
  EXPECT_EQ(input().touchCount(), 1);
  EXPECT_TRUE(same(input().touchPosition(), Vec2{200, kHeight - 100}));
  finger(SDL_FINGERUP, 2, 200, 100);
  frame();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(PointerState, TheMouseIsFollowedWithOrWithoutAButton) {
  pushMouseMotion(40, 30, 5, -3, false);
  pushMouseMotion(50, 20, 10, -10, false);
  frame();
  EXPECT_TRUE(same(input().mousePosition(), Vec2{50, kHeight - 20}));
  EXPECT_TRUE(same(input().mouseDelta(), Vec2{15, 13}));
  EXPECT_EQ(input().touchCount(), 0) << "the mouse is no finger";
  frame();
  EXPECT_TRUE(same(input().mouseDelta(), Vec2{0, 0}));
}

TEST_F(PointerState, AWidgetHearsDragsWhileTheFingerThatPressedItMoves) {
  auto& area = engine->create("OrbitArea").add<engine::Image>();
  area.layout.anchorMin = {0, 0};
  area.layout.anchorMax = {1, 1};
  area.layout.size = {0, 0};
  area.color = {0, 0, 0, 0};
  int downs = 0, drags = 0, ups = 0;
  area.onPointerDown.add([&] { ++downs; });
  area.onDrag.add([&] { ++drags; });
  area.onPointerUp.add([&] { ++ups; });

  finger(SDL_FINGERDOWN, 1, 100, 100);
  frame();
  finger(SDL_FINGERMOTION, 1, 100, 100);  // no movement: no drag
  finger(SDL_FINGERMOTION, 1, 120, 90);
  finger(SDL_FINGERMOTION, 1, 140, 80);
  frame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(drags, 2);
  finger(SDL_FINGERUP, 1, 140, 80);
  finger(SDL_FINGERMOTION, 1, 160, 70);  // after the lift: nobody drags
  frame();
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(drags, 2);
}

}  // namespace
}  // namespace render_test
