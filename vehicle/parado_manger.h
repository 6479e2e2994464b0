// The control-scheme manager of a driving scene. It holds what the player's thumbs are
// doing (accelerator, brake, left, right held), the driving direction and the chosen
// steering scheme, which the car controller reads every physics step. It shows the
// buttons of the chosen scheme and keeps the scheme under "ControlIndex".
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

class parado_manger : public engine::BehaviourOf<parado_manger> {
 public:
  // The steering scheme; its value is what "ControlIndex" stores.
  enum GameControl { Paddle = 0, Steering = 1, Tilt = 2 };

  static constexpr const char* kClassName = "parado_manger";
  static inline engine::Ref<parado_manger> GM;  // newest manager, set on creation
  static engine::Behaviour* published() { return GM.get(); }

  engine::Ref<engine::Button> For;              // select forward; shown while reversing
  engine::Ref<engine::Button> Rev;              // select reverse; shown while driving forward
  engine::Ref<engine::SceneObject> ControlBtn;  // the scheme button, with an image
  engine::Ref<engine::SceneObject> LeftBtn, RightBtn;
  engine::Ref<engine::SceneObject> StreeingBtn;  // the steering-wheel widget
  engine::Ref<engine::SceneObject> TiltBreak;    // brake button of the tilt scheme
  engine::Ref<engine::SceneObject> MainBreak;    // brake button of the other two
  std::vector<std::string> ControlSprite;        // one per scheme, in scheme order
  GameControl AssignedControl = Paddle;
  bool Accelerate = false, Brake = false, Left = false, Right = false;
  int Direction = 1;  // 1 forward, -1 reverse

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<parado_manger>& o);

  void onCreate() override;
  void onFirstFrame() override;

  // Applies the stored scheme: shows its buttons, its sprite, and stores it back as 0..2.
  void SwitchControl();
  // The scheme button: the next scheme in the cycle Paddle, Steering, Tilt.
  void ChangeControls();
  // For passes 1, Rev passes -1; also flips the chase camera to the other end of the car.
  void ChangeDirection(int v);
  void ToogleAccelerate(bool flag);
  void ToogleBrake(bool flag);
  void Toogleft(bool flag);
  void ToogleRight(bool flag);
};
