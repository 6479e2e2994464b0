// The taxi's doors follow its animator: they swing open on "OpenDoor", shut again on
// "CloseDoor", and come to rest at their angles.
#include <gtest/gtest.h>

#include "platform/animator.h"
#include "platform/engine.h"
#include "vehicle/DoorSwing.h"

TEST(DoorSwing, OpensOnOpenDoorAndShutsOnCloseDoor) {
  engine::Engine e;
  auto& taxi = e.create("Taxi");
  auto& door = e.create("FrontRightDoor", &taxi);
  auto& anim = taxi.add<engine::Animator>();
  auto& swing = taxi.add<DoorSwing>();
  swing.animator = anim;
  swing.hinges = {door};
  auto seconds = [&](float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) e.frame(1 / 60.f);
  };
  seconds(0.5f);
  EXPECT_NEAR(door.localRotation().eulerAngles().y, 0, 1e-3);
  anim.setBool("OpenDoor", true);
  seconds(0.25f);
  float halfway = door.localRotation().eulerAngles().y;
  EXPECT_GT(halfway, 300);  // on its way out (negative angles read from 360 down)
  seconds(1);
  EXPECT_NEAR(door.localRotation().eulerAngles().y, 360 - 65, 0.1);
  anim.setBool("CloseDoor", true);  // both set: the doors close, as when the passenger is in
  seconds(1);
  EXPECT_NEAR(swing.angle, 0, 1e-4);
}
