// Scheme switching goes through the store: the scheme button writes "ControlIndex" and
// SwitchControl applies whatever is stored, so the settings panels and the resume button
// share one path. Any stored value but 0 and 1 means tilt and is rewritten as 2.
#include "vehicle/parado_manger.h"

#include "platform/engine.h"
#include "state/PersistentManager.h"
#include "state/StoreKeys.h"
#include "vehicle/FollowCam.h"

namespace {
// An unset reference is skipped, so a scene may leave out any of these widgets.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
void setActive(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.get()) button->object().setActive(on);
}
}  // namespace

void parado_manger::fields(engine::FieldVisitor& v) {
  v("For", For);
  v("Rev", Rev);
  v("ControlBtn", ControlBtn);
  v("LeftBtn", LeftBtn);
  v("RightBtn", RightBtn);
  v("StreeingBtn", StreeingBtn);
  v("TiltBreak", TiltBreak);
  v("MainBreak", MainBreak);
  v("ControlSprite", ControlSprite);
  v("AssignedControl", AssignedControl);
  v("Accelerate", Accelerate);
  v("Brake", Brake);
  v("Left", Left);
  v("Right", Right);
  v("Direction", Direction);
}

void parado_manger::operations(engine::Operations<parado_manger>& o) {
  using P = parado_manger;
  o("SwitchControl", &P::SwitchControl)("ChangeControls", &P::ChangeControls)("ChangeDirection", &P::ChangeDirection)(
      "ToogleAccelerate", &P::ToogleAccelerate)("ToogleBrake", &P::ToogleBrake)("Toogleft", &P::Toogleft)(
      "ToogleRight", &P::ToogleRight);
}

void parado_manger::onCreate() { instances::replaceOlder(GM, *this); }

void parado_manger::onFirstFrame() {
  // Set directly, not through ChangeDirection, which would also flip the chase camera.
  Direction = 1;
  SwitchControl();
}

void parado_manger::SwitchControl() {
  int stored = engine::prefs().getInt(keys::ControlIndex);
  GameControl scheme = stored == 0 ? Paddle : stored == 1 ? Steering : Tilt;
  // Writing back turns a stray value such as 7 into 2, so the store and AssignedControl agree
  // afterwards.
  engine::prefs().setInt(keys::ControlIndex, scheme);
  setActive(LeftBtn, scheme == Paddle);
  setActive(RightBtn, scheme == Paddle);
  setActive(StreeingBtn, scheme == Steering);
  // The two brake buttons have opposite conditions, so one scheme never shows both.
  setActive(TiltBreak, scheme == Tilt);
  setActive(MainBreak, scheme != Tilt);
  if (auto* button = ControlBtn.get())
    if (auto* image = button->get<engine::Image>(); image && static_cast<std::size_t>(scheme) < ControlSprite.size())
      image->sprite = ControlSprite[static_cast<std::size_t>(scheme)];
  AssignedControl = scheme;
}

void parado_manger::ChangeControls() {
  // Wide arithmetic: a stored value at the top of the int range must not overflow.
  long long next = static_cast<long long>(engine::prefs().getInt(keys::ControlIndex)) + 1;
  // The sprite count sets the length of the cycle: with three, 2 + 1 wraps to 0; with two, Tilt is
  // never reached from here, and an empty list always gives Paddle.
  if (next >= static_cast<long long>(ControlSprite.size())) next = 0;
  engine::prefs().setInt(keys::ControlIndex, static_cast<int>(next));
  SwitchControl();
}

void parado_manger::ChangeDirection(int v) {
  Direction = v;
  setActive(For, v != 1);
  setActive(Rev, v == 1);
  // The sign flips on every call, whatever v is, so calls must alternate between 1 and -1: two in
  // a row with the same value would leave the camera at the wrong end. Hiding the button of the
  // direction just chosen keeps that order.
  if (FollowCam* cam = FollowCam::Instance.get()) cam->offset.z = -cam->offset.z;
}

// These four flags hold their value until the next call, so a press needs a matching release. They
// do not exclude each other; the car controller settles conflicts by testing Brake before
// Accelerate and Left before Right.
void parado_manger::ToogleAccelerate(bool flag) { Accelerate = flag; }
void parado_manger::ToogleBrake(bool flag) { Brake = flag; }
void parado_manger::Toogleft(bool flag) { Left = flag; }
void parado_manger::ToogleRight(bool flag) { Right = flag; }
