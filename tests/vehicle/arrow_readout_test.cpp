// The arrow as the chase camera sees it: its model tips its tip up when the stop is
// ahead, down when it is behind and stays level when it is to the side, with the taxi
// facing any way; and the distance beside it reads in whole metres.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "vehicle/ArrowDistanceLabel.h"
#include "vehicle/ArrowTilt.h"
#include "vehicle/MyArrow.h"

namespace {

using engine::Vec3;

TEST(ArrowTilt, TheTipRisesAheadDipsBehindAndStaysLevelAside) {
  struct Case {
    const char* where;
    Vec3 stopOffset;  // in the taxi's own axes: x right, z ahead
    int tipRises;     // +1 up, -1 down, 0 level
  };
  const Case cases[] = {{"ahead", {0, 0, 200}, 1},
                        {"behind", {0, 0, -200}, -1},
                        {"right", {200, 0, 0}, 0},
                        {"ahead left", {-150, 0, 150}, 1}};
  for (float taxiYaw : {0.0f, 90.0f, 215.0f}) {
    for (const Case& c : cases) {
      engine::Engine e;
      auto& taxi = e.create("Taxi");
      taxi.setEuler({0, taxiYaw, 0});
      auto& arrow = e.create("TaxiArrow", &taxi);
      arrow.setLocalPosition({0, 2.3f, 0});
      auto& stop = e.create("Stop");
      stop.setPosition(taxi.rotation() * c.stopOffset + Vec3{0, 2.3f, 0});
      arrow.add<MyArrow>().target = stop;
      auto& model = e.create("TaxiArrowModel", &arrow);
      model.add<ArrowTilt>().taxi = taxi;
      e.frame(0.02f);
      float rise = model.forward().y;
      if (c.tipRises > 0) {
        EXPECT_GT(rise, 0.3f) << c.where << " yaw " << taxiYaw;
      } else if (c.tipRises < 0) {
        EXPECT_LT(rise, -0.3f) << c.where << " yaw " << taxiYaw;
      } else {
        EXPECT_NEAR(rise, 0, 1e-3f) << c.where << " yaw " << taxiYaw;
      }
      // It still points the stop's way across the ground.
      Vec3 flat = normalized(Vec3{model.forward().x, 0, model.forward().z});
      Vec3 toStop = normalized(Vec3{stop.position().x, 0, stop.position().z});
      EXPECT_GT(dot(flat, toStop), 0.99f) << c.where << " yaw " << taxiYaw;
    }
  }
}

TEST(ArrowDistanceLabel, ReadsInWholeMetres) {
  EXPECT_EQ(ArrowDistanceLabel::words(239.6f), "240 m");
  EXPECT_EQ(ArrowDistanceLabel::words(0.4f), "0 m");
  EXPECT_EQ(ArrowDistanceLabel::words(-3), "0 m");
}

}  // namespace
