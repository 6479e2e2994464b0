// Held buttons are wired on pointer down and pointer up (the manager's flag operations
// with 1 and 0); taps (scheme, forward, reverse) on click. The scheme button's three
// icons are drawn here in code and registered as textures once per process.
#include "scenes/ui/DrivingControlsPiece.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/ui/UiKit.h"
#include "vehicle/ButtonInput.h"
#include "vehicle/parado_manger.h"

namespace scenes {
namespace {

using engine::RectLayout;
using engine::Vec2;

// The corners of the screen the controls are anchored at (offsets in reference pixels).
constexpr Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopRight{1, 1};

// A 64x64 white-on-clear icon whose shape is given by `inside(x, y)` on -1..1 squares.
template <class Shape>
void registerIcon(const std::string& name, Shape inside) {
  if (engine::textureExists(name)) return;
  auto t = std::make_shared<engine::Texture>(name, 64, 64);
  for (int py = 0; py < 64; ++py)
    for (int px = 0; px < 64; ++px) {
      float x = (static_cast<float>(px) + 0.5f) / 32.0f - 1, y = 1 - (static_cast<float>(py) + 0.5f) / 32.0f;
      t->setPixel(px, py, inside(x, y) ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
    }
  engine::registerTexture(t);
}

void registerSchemeIcons() {
  // Two arrows, left and right.
  registerIcon("control_buttons", [](float x, float y) {
    float ax = std::fabs(x);
    return ax > 0.15f && ax < 0.9f && std::fabs(y) < (0.9f - ax) * 0.9f;
  });
  // A wheel: rim and a bar.
  registerIcon("control_wheel", [](float x, float y) {
    float r = std::sqrt(x * x + y * y);
    return (r > 0.65f && r < 0.85f) || (r < 0.7f && std::fabs(y) < 0.12f) || r < 0.22f;
  });
  // A phone held on its side, tipped.
  registerIcon("control_tilt", [](float x, float y) {
    float c = std::cos(0.35f), s = std::sin(0.35f);
    float u = c * x + s * y, v = -s * x + c * y;
    return std::fabs(u) < 0.8f && std::fabs(v) < 0.45f && !(std::fabs(u) < 0.62f && std::fabs(v) < 0.3f);
  });
}

// A held or tapped plate with a dark caption (none for nullptr).
engine::SceneObject& widget(engine::Engine& e, engine::SceneObject& canvas, const char* name, RectLayout layout,
                            const char* label, engine::Color color) {
  return ui::plateButton(e, canvas, name, layout, label ? label : "", color, ui::kPlayInk, 28).object();
}

// Pointer down sets the flag, pointer up clears it.
void hold(engine::SceneObject& o, parado_manger& m, const char* operation) {
  auto* b = o.get<engine::Button>();
  b->onPointerDown.add(m, operation, 1);
  b->onPointerUp.add(m, operation, 0);
}

}  // namespace

DrivingControls addDrivingControls(engine::Engine& e, engine::SceneObject& canvas) {
  registerSchemeIcons();
  auto& m = e.create("ControlsManager").add<parado_manger>();
  const engine::Color grey = ui::kPlayButtonGrey, green = ui::kPedalGreen, red = ui::kPedalRed;

  auto& left = widget(e, canvas, "LeftBtn", ui::centred(kBottomLeft, {100, 110}, {150, 150}), "<", grey);
  auto& right = widget(e, canvas, "RightBtn", ui::centred(kBottomLeft, {280, 110}, {150, 150}), ">", grey);
  hold(left, m, "Toogleft");
  hold(right, m, "ToogleRight");

  auto& wheel = e.create("SteeringWheel", &canvas);
  wheel.add<engine::SteeringWheel>().layout = ui::centred(kBottomLeft, {200, 200}, {300, 300});

  auto& tiltBrake = widget(e, canvas, "TiltBrake", ui::centred(kBottomLeft, {120, 120}, {170, 170}), "BRAKE", red);
  hold(tiltBrake, m, "ToogleBrake");

  auto& gas = widget(e, canvas, "RacePedal", ui::centred(kBottomRight, {-110, 140}, {140, 220}), "GAS", green);
  hold(gas, m, "ToogleAccelerate");
  auto& pressing = gas.add<ButtonInput>();
  gas.get<engine::Button>()->onPointerDown.add(pressing, "OnPointerDown");
  gas.get<engine::Button>()->onPointerUp.add(pressing, "OnPointerUp");

  auto& brake = widget(e, canvas, "BrakePedal", ui::centred(kBottomRight, {-280, 110}, {140, 160}), "BRAKE", red);
  hold(brake, m, "ToogleBrake");

  auto& forward = widget(e, canvas, "For", ui::centred(kBottomRight, {-110, 330}, {140, 70}), "D", grey);
  forward.get<engine::Button>()->onClick.add(m, "ChangeDirection", 1);
  auto& reverse = widget(e, canvas, "Rev", ui::centred(kBottomRight, {-110, 330}, {140, 70}), "R", grey);
  reverse.get<engine::Button>()->onClick.add(m, "ChangeDirection", -1);
  forward.setActive(false);  // the car starts in forward: Rev is the one to offer

  auto& scheme = widget(e, canvas, "ControlBtn", ui::centred(kTopRight, {-80, -80}, {110, 110}), nullptr, grey);
  scheme.get<engine::Image>()->sprite = "control_buttons";
  scheme.get<engine::Button>()->onClick.add(m, "ChangeControls");

  m.For = *forward.get<engine::Button>();
  m.Rev = *reverse.get<engine::Button>();
  m.ControlBtn = scheme;
  m.LeftBtn = left;
  m.RightBtn = right;
  m.StreeingBtn = wheel;
  m.TiltBreak = tiltBrake;
  m.MainBreak = brake;
  m.ControlSprite = {"control_buttons", "control_wheel", "control_tilt"};
  return {&m, &gas};
}

}  // namespace scenes

