// Keeps the game-play screen's minimap on the taxi. Every frame after the cameras have
// moved, the map is centred on the taxi that is out (the active one of `taxis`) and
// turned with it; its marks are the taxi, the stop the taxi's arrow points at (pinned to
// the rim when it is off the map) and, while their group is shown, the fuel stations
// (the nearest pinned to the rim, so the map points the way to it); its route is the
// route along the streets (or the guide line's) while the guide line is drawn. The roads are the scene's, set once.
#pragma once

#include <vector>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "taxi/RouteAlongStreets.h"

class TownMiniMap : public engine::BehaviourOf<TownMiniMap> {
 public:
  static constexpr const char* kClassName = "TownMiniMap";

  engine::Ref<engine::MiniMap> map;
  std::vector<engine::Ref<engine::SceneObject>> taxis;   // every taxi of the scene
  std::vector<engine::Ref<engine::SceneObject>> arrows;  // their arrows, at the same indices
  engine::Ref<engine::SceneObject> stations;             // the group of fuel stations
  engine::Ref<engine::LineRenderer> guide;
  engine::Ref<RouteAlongStreets> streets;  // the route along the streets, when the town has one
  float markSize = 34;
  engine::Color taxiColor{1, 1, 1, 1}, goalColor{0.3f, 1, 0.4f, 1}, stationColor{0.45f, 0.75f, 1, 1};

  void fields(engine::FieldVisitor& v) override;
  void onAfterFrame() override;
};
