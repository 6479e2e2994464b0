// The taxi's route along the streets to the stop its arrow points at, while the guide
// line is drawn: worked out when the target changes and again whenever the taxi is more
// than `offRoute` metres from it, and followed as the taxi drives. The minimap draws what
// is left of it (TownMiniMap) and the HUD's label tells the next turn ("Turn left · 80 m",
// "Destination ahead"); the label hides while there is no route. The way to work a route
// out is the town's (`plan`, set by the scene that knows its lanes).
#pragma once

#include <functional>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "taxi/StreetRoute.h"

class RouteAlongStreets : public engine::BehaviourOf<RouteAlongStreets> {
 public:
  static constexpr const char* kClassName = "RouteAlongStreets";

  std::vector<engine::Ref<engine::SceneObject>> taxis;   // every taxi of the scene
  std::vector<engine::Ref<engine::SceneObject>> arrows;  // their arrows, at the same indices
  engine::Ref<engine::LineRenderer> guide;               // the route shows while it does
  engine::Ref<engine::SceneObject> label;                // the next turn's plate
  engine::Ref<engine::Text> text;
  float offRoute = 12;  // metres
  std::function<StreetRoute(engine::Vec3 from, engine::Vec3 forward, engine::Vec3 to)> plan;

  void fields(engine::FieldVisitor& v) override;
  void onAfterFrame() override;

  // What is left of the route ahead of the taxi (empty while there is none).
  const std::vector<engine::Vec3>& ahead() const { return ahead_; }

  // The taxi that is out (the active one of `taxis`) and the target of its shown arrow.
  static engine::SceneObject* taxiOut(const std::vector<engine::Ref<engine::SceneObject>>& taxis,
                                      const std::vector<engine::Ref<engine::SceneObject>>& arrows,
                                      engine::SceneObject*& target);

 private:
  void clear();

  StreetRoute route_;
  engine::SceneObject* target_ = nullptr;
  std::vector<engine::Vec3> ahead_;
};
