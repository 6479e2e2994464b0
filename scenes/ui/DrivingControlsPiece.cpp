// Held buttons are wired on pointer down and pointer up (the manager's flag operations
// with 1 and 0); taps (scheme, forward, reverse) on click. Every control is an icon on a
// see-through plate, sized for a thumb: at least kMinTouch canvas units across, which is
// 9 mm on a phone of about 420 pixels per inch whose short side of 1080 pixels shows the
// canvas's 720 units (1.5 pixels a unit). Steering sits in the bottom left corner, the
// pedals and the forward/reverse toggle in the bottom right, the scheme button at the top
// right, where a thumb reaches them without covering the road ahead.
#include "scenes/ui/DrivingControlsPiece.h"

#include <algorithm>
#include <string>

#include "art/ui_icons.h"
#include "platform/ui.h"
#include "scenes/ui/UiKit.h"
#include "vehicle/ButtonInput.h"
#include "vehicle/PadControls.h"
#include "vehicle/parado_manger.h"

namespace scenes {
namespace {

using engine::RectLayout;
using engine::Vec2;

// The corners of the screen the controls are anchored at (offsets in reference pixels).
constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopRight{1, 1};

}  // namespace

engine::SceneObject& controlButton(engine::Engine& e, engine::SceneObject& parent, const std::string& name,
                                   RectLayout layout, const std::string& icon, engine::Color plate, float iconShare) {
  auto& o = e.create(name, &parent);
  // The button first: it is the widget that takes the pointer and gives the layout.
  o.add<engine::Button>().layout = layout;
  auto& image = o.add<engine::Image>();
  image.sprite = layout.size.x == layout.size.y ? "circle" : "rounded";
  image.color = plate;
  image.layout = layout;
  auto& glyph = e.create(name + "Icon", &o).add<engine::Image>();
  glyph.sprite = icon;
  glyph.color = kControlIcon;
  glyph.layout = {
      {0.5f, 0.5f},
      {0.5f, 0.5f},
      {0.5f, 0.5f},
      {0, 0},
      {std::min(layout.size.x, layout.size.y) * iconShare, std::min(layout.size.x, layout.size.y) * iconShare}};
  glyph.raycastTarget = false;
  return o;
}

namespace {

// Pointer down sets the flag, pointer up clears it.
void hold(engine::SceneObject& o, parado_manger& m, const char* operation) {
  auto* b = o.get<engine::Button>();
  b->onPointerDown.add(m, operation, 1);
  b->onPointerUp.add(m, operation, 0);
}

}  // namespace

DrivingControls addDrivingControls(engine::Engine& e, engine::SceneObject& canvas) {
  engine::UiIcons::registerAll();
  auto& m = e.create("ControlsManager").add<parado_manger>();
  const engine::Color green{0.2f, 0.7f, 0.3f, 0.5f}, red{0.85f, 0.25f, 0.2f, 0.5f};

  auto& left = controlButton(e, canvas, "LeftBtn", ui::centred(kBottomLeft, {80, 80}, {120, 120}), "ui/arrow_left",
                             kControlPlate);
  auto& right = controlButton(e, canvas, "RightBtn", ui::centred(kBottomLeft, {220, 80}, {120, 120}), "ui/arrow_right",
                              kControlPlate);
  hold(left, m, "Toogleft");
  hold(right, m, "ToogleRight");

  auto& wheel = e.create("SteeringWheel", &canvas);
  wheel.add<engine::SteeringWheel>().layout = ui::centred(kBottomLeft, {130, 130}, {220, 220});

  auto& tiltBrake =
      controlButton(e, canvas, "TiltBrake", ui::centred(kBottomLeft, {90, 90}, {140, 140}), "ui/brake", red);
  hold(tiltBrake, m, "ToogleBrake");

  auto& gas = controlButton(e, canvas, "RacePedal", ui::centred(kBottomRight, {-75, 105}, {110, 170}), "ui/pedal",
                            green, 0.85f);
  // The pedal's ButtonInput keeps its held state in the manager's Accelerate flag: one
  // record for the car and the fuel gauge.
  auto& pressing = gas.add<ButtonInput>();
  pressing.heldIn = m;
  gas.get<engine::Button>()->onPointerDown.add(pressing, "OnPointerDown");
  gas.get<engine::Button>()->onPointerUp.add(pressing, "OnPointerUp");

  auto& brake =
      controlButton(e, canvas, "BrakePedal", ui::centred(kBottomRight, {-210, 80}, {120, 120}), "ui/brake", red);
  hold(brake, m, "ToogleBrake");

  auto& forward = controlButton(e, canvas, "For", ui::centred(kBottomRight, {-75, 255}, {100, 100}), "ui/gear_drive",
                                kControlPlate);
  forward.get<engine::Button>()->onClick.add(m, "ChangeDirection", 1);
  auto& reverse = controlButton(e, canvas, "Rev", ui::centred(kBottomRight, {-75, 255}, {100, 100}), "ui/gear_reverse",
                                kControlPlate);
  reverse.get<engine::Button>()->onClick.add(m, "ChangeDirection", -1);
  forward.setActive(false);  // the car starts in forward: Rev is the one to offer

  // The scheme button's own image is the scheme's icon (the manager changes it); the
  // plate is its parent, drawn under it.
  auto& plate = e.create("ControlBtnPlate", &canvas);
  auto& plateImage = plate.add<engine::Image>();
  plateImage.layout = ui::centred(kTopRight, {-185, -60}, {100, 100});
  plateImage.sprite = "circle";
  plateImage.color = kControlPlate;
  plateImage.raycastTarget = false;
  auto& scheme = e.create("ControlBtn", &plate);
  const RectLayout whole{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  scheme.add<engine::Button>().layout = whole;
  auto& schemeIcon = scheme.add<engine::Image>();
  schemeIcon.layout = whole;  // the scheme icons leave a margin of their own
  schemeIcon.sprite = "ui/control_buttons";
  schemeIcon.color = kControlIcon;
  scheme.get<engine::Button>()->onClick.add(m, "ChangeControls");

  m.For = *forward.get<engine::Button>();
  m.Rev = *reverse.get<engine::Button>();
  m.ControlBtn = scheme;
  m.LeftBtn = left;
  m.RightBtn = right;
  m.StreeingBtn = wheel;
  m.TiltBreak = tiltBrake;
  m.MainBreak = brake;
  m.ControlSprite = {"ui/control_buttons", "ui/control_wheel", "ui/control_tilt"};

  auto& pad = m.object().add<PadControls>();
  pad.accelerator = gas;
  pad.brakes = {brake, tiltBrake};
  pad.left = left;
  pad.right = right;
  pad.wheel = wheel;
  return {&m, &gas, &pad};
}

void setPadStart(PadControls& pad, engine::SceneObject& canvas, std::initializer_list<const char*> buttons) {
  pad.startButtons.clear();
  for (const char* name : buttons)
    if (engine::SceneObject* b = canvas.findChild(name)) pad.startButtons.push_back(*b);
}

}  // namespace scenes
