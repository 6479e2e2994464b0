// Self-turning adds factor x frame time x xSpeed x 0.02 degrees of yaw: 2.5 degrees a
// second with the defaults. A release after a real drag (5 pixels or more both ways)
// keeps the drag going for a moment through the repeating "StartCounting".
#include "vehicle/RG_RotateAround.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/physics.h"
#include "vehicle/Smoothing.h"

// Orbits the camera around its target by keeping a yaw and a pitch in degrees and rebuilding the
// whole pose from them. The pointer operations move nothing themselves: they record positions and
// switch isDrag, which the two frame hooks read. While it is off, both hooks add self-turning;
// while it is on, only the later hook changes the angles, from this frame's pointer movement. The
// flag is static, so a drag steers every orbit camera at once.
void RG_RotateAround::fields(engine::FieldVisitor& v) {
  v("target", target);
  v("distance", distance);
  v("xSpeed", xSpeed);
  v("ySpeed", ySpeed);
  v("yMinLimit", yMinLimit);
  v("yMaxLimit", yMaxLimit);
  v("rotationSpeed", rotationSpeed);
  v("Rotationspeednew", Rotationspeednew);
  v("x", x);
  v("y", y);
  v("position", position);
  v("isDrag", isDrag);
  v("isMousePressed", isMousePressed);
  v("counter", counter);
  v("mouseDownPosition", mouseDownPosition);
  v("mouseUpPosition", mouseUpPosition);
  v("xMouseMoved", xMouseMoved);
  v("yMouseMoved", yMouseMoved);
}

void RG_RotateAround::operations(engine::Operations<RG_RotateAround>& o) {
  using R = RG_RotateAround;
  o("OnPointerDown", &R::OnPointerDown)("OnDrag", &R::OnDrag)("OnPointerUp", &R::OnPointerUp)("StartCounting",
                                                                                              &R::StartCounting);
}

bool RG_RotateAround::mobile() const { return object().engine().system().mobilePlatform; }

bool RG_RotateAround::severalTouches() const { return mobile() && object().engine().input().touchCount() > 1; }

engine::Vec3 RG_RotateAround::pointerPosition() const {
  const engine::Input& in = object().engine().input();
  engine::Vec2 p = mobile() ? in.touchPosition() : in.mousePosition();
  return {p.x, p.y, 0};
}

void RG_RotateAround::autoTurn(float factor) {
  x += factor * object().engine().clock().deltaTime * xSpeed * 0.02f;
  y = smoothing::clampAngle(y, yMinLimit, yMaxLimit);
}

// The offset runs backwards along the camera's own view axis, so the target stays centred at any
// angle. With both angles 0 and distance 10 the camera sits at the target plus (0, 0, -10).
void RG_RotateAround::place() {
  engine::SceneObject* t = target.get();
  if (!t) return;
  rotation = engine::Quat::euler(y, x, 0);
  position = rotation * engine::Vec3{0, 0, -distance} + t->position();
  object().setRotation(rotation);
  object().setPosition(position);
}

void RG_RotateAround::onFirstFrame() {
  // The static flag outlives a camera, so a drag cut off earlier would otherwise hold this one
  // still.
  isDrag = false;
  engine::Vec3 angles = object().eulerAngles();
  x = angles.y;
  y = angles.x;
  if (auto* body = object().get<engine::RigidBody>()) body->setFreezeRotation(true);
  place();
}

void RG_RotateAround::onFrame() {
  if (severalTouches()) isDrag = false;
  if (!isDrag && target) {
    autoTurn(Rotationspeednew);
    place();
  }
}

void RG_RotateAround::onAfterFrame() {
  if (!target) return;
  if (isDrag) {
    const engine::Input& in = object().engine().input();
    // Deltas are already per frame, hence no frame time. With the defaults, 10 units sideways turn
    // 20 degrees by touch, 50 by mouse.
    if (mobile()) {
      x += in.touchDelta().x * xSpeed * 0.008f;
      y -= in.touchDelta().y * ySpeed * 0.008f;
    } else {
      x += in.mouseDelta().x * xSpeed * 0.02f;
      y -= in.mouseDelta().y * ySpeed * 0.02f;
    }
    y = smoothing::clampAngle(y, yMinLimit, yMaxLimit);
  } else {
    autoTurn(rotationSpeed);
  }
  place();
}

void RG_RotateAround::OnPointerDown() {
  if (severalTouches()) isDrag = false;
  mouseDownPosition = pointerPosition();
  isMousePressed = true;
}

void RG_RotateAround::OnDrag() {
  if (severalTouches()) isDrag = false;
  // A countdown left from the last release would otherwise end this new drag at its next tick.
  cancelInvoke("StartCounting");
  counter = 0;
  isDrag = true;
}

void RG_RotateAround::OnPointerUp() {
  if (severalTouches()) isDrag = false;
  isMousePressed = false;
  mouseUpPosition = pointerPosition();
  xMouseMoved = std::fabs(mouseUpPosition.x - mouseDownPosition.x);
  yMouseMoved = std::fabs(mouseUpPosition.y - mouseDownPosition.y);
  // One short axis is enough to end the drag: 40 pixels across but 3 up stops it at once.
  if (xMouseMoved < 5 || yMouseMoved < 5) isDrag = false;
  else invokeRepeating("StartCounting", 0.02f, 0.02f);
}

void RG_RotateAround::StartCounting() {
  counter += object().engine().clock().deltaTime;
  // At 60 frames a second the first tick adds about 0.017 and ends the drag; at 125 it takes two
  // ticks of 0.008.
  if (counter > 0.01f) isDrag = false;
}
