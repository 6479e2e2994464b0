// User-interface widgets: the retained model the game sets (texts, images with sprite
// and fill amount, buttons, sliders) and that the windowed renderer draws over the
// scene. Handlers are wired as a behaviour's operation by name, so a copied widget
// calls into the copy and a handler on a destroyed behaviour does nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace engine {

// A call of a behaviour's public operation, as a widget's handler.
struct Handler {
  Ref<Behaviour> target;
  std::string operation;
  std::optional<int> argument;
  std::function<void()> direct;     // for engine-side handlers that are not operations
  std::optional<std::string> text;  // the argument of an operation that takes a text
  // The target, the operation and its argument (an engine-side handler is not a field).
  void fields(FieldVisitor& v);
};

class Event {
 public:
  // Wires `operation` of `target`; a name the class does not have is a scene error.
  void add(Behaviour& target, std::string operation, std::optional<int> argument = std::nullopt);
  // Wires an operation that takes a text (the name of the scene a button loads).
  void addWithText(Behaviour& target, std::string operation, std::string text);
  void add(std::function<void()> fn) { handlers_.push_back({{}, {}, {}, std::move(fn), {}}); }
  void fire() const;
  bool empty() const { return handlers_.empty(); }
  const std::vector<Handler>& handlers() const { return handlers_; }
  std::vector<Handler>& handlers() { return handlers_; }

 private:
  std::vector<Handler> handlers_;
};

// Where a widget sits: anchors are fractions of its parent's rectangle (0,0 bottom left,
// 1,1 top right), offsets are in reference pixels of a 1280x720 canvas, scaled to fit.
struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 position{0, 0};  // offset of the pivot from the anchor point
  Vec2 size{100, 100};  // extra size beyond the anchors' span
  void fields(FieldVisitor& v);
};

// A part of the screen that a widget keeps out of (where a banner shows): `size` canvas
// units placed at `anchor` of the canvas (fractions, 1,1 the top right corner).
struct ClearArea {
  Vec2 anchor{1, 1};
  Vec2 size{0, 0};
  void fields(FieldVisitor& v);
};

// Base of every widget: layout and pointer events. A pointer that went down on a widget
// drags it while it moves (onDrag, once per movement) until it lifts (onPointerUp).
class Widget : public Component {
 public:
  RectLayout layout;
  // Areas the widget's rectangle must not meet: where its layout would put it over one,
  // it moves the shortest way that clears them all and keeps it on the canvas.
  std::vector<ClearArea> keepClearOf;
  Event onPointerDown, onPointerUp, onDrag;
  bool raycastTarget = true;
  void fields(FieldVisitor& v) override;
  void pointerDown() { onPointerDown.fire(); }
  void pointerUp() { onPointerUp.fire(); }
  void pointerDrag() { onDrag.fire(); }
};

// A widget with nothing to draw of its own: a panel root or a group.
class Panel final : public ComponentOf<Panel, Widget> {
 public:
  Color color{0, 0, 0, 0};
  void fields(FieldVisitor& v) override;
};

class Text final : public ComponentOf<Text, Widget> {
 public:
  std::string text;
  float fontSize = 32;
  Color color{1, 1, 1, 1};
  enum class Align { Left, Center, Right } align = Align::Center;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
};

class Image final : public ComponentOf<Image, Widget> {
 public:
  std::string sprite;    // a sprite by name
  float fillAmount = 1;  // 0..1, for bars and gauges
  bool filled = false;   // drawn cut to fillAmount, as fillMethod says
  // Horizontal: from the left edge; Radial: clockwise round the middle from the top (rings).
  enum class FillMethod { Horizontal, Radial } fillMethod = FillMethod::Horizontal;
  Color color{1, 1, 1, 1};
  Color trackColor{0, 0, 0, 0};  // a filled image's whole shape, drawn under the fill (clear: none)
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
};

// A map seen from above on a round face: centred on `center`, turned so that the
// direction `heading` (degrees of yaw, 0 along +Z) points up, `radius` metres from the
// middle to the rim. Roads are strips, the route a line, marks are sprites at places
// (x and z of their points); a mark off the face may be pinned to the rim on its
// bearing, so it points the way.
class MiniMap final : public ComponentOf<MiniMap, Widget> {
 public:
  struct Strip {
    Vec2 from, to;  // x, z
    float width;
    void fields(FieldVisitor& v);
  };
  struct Mark {
    Vec3 at;
    std::string sprite;
    Color color{1, 1, 1, 1};
    float size = 24;     // canvas units
    float heading = 0;   // the sprite turns with this yaw (a pointer); 0 with the map's up
    bool turns = false;  // whether heading applies
    bool pinToRim = false;
    void fields(FieldVisitor& v);
  };
  Vec3 center{};
  float heading = 0;
  float radius = 120;
  Color face{0.16f, 0.2f, 0.18f, 0.8f}, rim{1, 1, 1, 0.85f}, roadColor{0.55f, 0.57f, 0.6f, 1};
  std::vector<Strip> roads;
  std::vector<Vec3> route;
  float routeWidth = 10;
  Color routeColor{1, 0.92f, 0.02f, 1};
  std::vector<Mark> marks;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
};

class Button final : public ComponentOf<Button, Widget> {
 public:
  bool interactable = true;
  // Drawn dimmed while not interactable, as a disabled button. Off for a choice's
  // buttons, where the one not interactable is the one chosen (ChoiceLook draws it).
  bool dimmedWhenOff = true;
  Event onClick;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
  // A player's tap: pointer down, pointer up, then the click if the button takes it.
  bool tap();
};

class Slider final : public ComponentOf<Slider, Widget> {
 public:
  float value = 0, minValue = 0, maxValue = 1;
  bool interactable = true;
  Event onValueChanged;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
  // Moves the handle (clamped to the range) and fires the handler.
  void slideTo(float v);
  // Sets the value without firing the handler (a scene's or a script's own change).
  void setWithoutNotify(float v);
};

}  // namespace engine

namespace engine {

// The on-screen steering wheel: dragged round its centre up to its maximum angle, it
// springs back to the centre at a fixed rate when let go, and publishes its angle in
// degrees (positive turns right). The spring-back is a function of the clock, so the
// wheel needs no frame update of its own.
class SteeringWheel final : public ComponentOf<SteeringWheel, Widget> {
 public:
  float maximumAngle = 450;  // degrees either way
  float returnSpeed = 400;   // degrees per second back to the centre
  void fields(FieldVisitor& v) override;
  // Holds the wheel at an angle (clamped to the maximum).
  void hold(float degrees);
  void release();
  bool held() const { return held_; }
  float angle() const;
  void report(nlohmann::ordered_json& out) const override;

 private:
  double now() const;
  bool held_ = false;
  float angle_ = 0;  // while held; at release, the angle let go
  double releasedAt_ = 0;
};

}  // namespace engine
