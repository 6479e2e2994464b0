// An orbit camera for show screens: it circles its target at a fixed distance, turning
// slowly by itself, and follows a mouse or one-finger drag while one is going on, with
// the pitch kept between yMinLimit and yMaxLimit. A drag pauses the self-turning; a
// short while after the pointer lets go (or at once after a mere tap) it resumes.
//
// The pointer's whereabouts come from the engine's input (touch count, the first touch,
// the mouse, and their movement this frame), which the window (or a test) fills in
// before each frame; pointer-down, drag and pointer-up arrive as the three operations,
// wired from a full-screen widget behind the screen's buttons (onPointerDown, onDrag,
// onPointerUp).
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class RG_RotateAround : public engine::BehaviourOf<RG_RotateAround> {
 public:
  static constexpr const char* kClassName = "RG_RotateAround";

  engine::Ref<engine::SceneObject> target;
  float distance = 10;
  float xSpeed = 250;
  float ySpeed = 120;
  float yMinLimit = -20, yMaxLimit = 80;
  float rotationSpeed = 0;        // self-turning after all frame updates
  float Rotationspeednew = 0.5f;  // self-turning in the frame update
  float x = 0, y = 0;             // orbit yaw and pitch, degrees
  engine::Vec3 position{};
  engine::Quat rotation{};
  static inline bool isDrag = false;  // shared by every orbit camera
  static inline bool isMousePressed = false;
  float counter = 0;
  engine::Vec3 mouseDownPosition{}, mouseUpPosition{};
  float xMouseMoved = 0, yMouseMoved = 0;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<RG_RotateAround>& o);

  void onFirstFrame() override;
  void onFrame() override;
  void onAfterFrame() override;

  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();
  void StartCounting();

 private:
  bool mobile() const;
  bool severalTouches() const;
  engine::Vec3 pointerPosition() const;
  void autoTurn(float factor);
  void place();
};
