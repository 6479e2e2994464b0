// The marks are rebuilt every frame from what the scene shows (a handful of them); the
// roads never change. The route takes the guide line's colour, and the route along the
// streets while there is one (else the guide line's points).
#include "taxi/TownMiniMap.h"

#include "platform/wiring.h"
#include "taxi/RouteAlongStreets.h"

void TownMiniMap::fields(engine::FieldVisitor& v) {
  v("map", map);
  v("taxis", taxis);
  v("arrows", arrows);
  v("stations", stations);
  v("guide", guide);
  v("streets", streets);
  v("markSize", markSize);
}

void TownMiniMap::onAfterFrame() {
  engine::MiniMap* m = map.get();
  if (!CURBSIDE_WIRED(m, "the HUD's mini map")) return;
  engine::SceneObject* target = nullptr;
  engine::SceneObject* taxi = RouteAlongStreets::taxiOut(taxis, arrows, target);
  m->marks.clear();
  m->route.clear();
  if (!taxi) return;
  m->center = taxi->position();
  m->heading = taxi->yaw();

  if (engine::SceneObject* group = stations.get(); group && group->activeInHierarchy()) {
    std::size_t nearest = 0;
    float best = -1;
    for (engine::SceneObject* s : group->children()) {
      if (!s->activeInHierarchy()) continue;
      engine::Vec3 d = s->position() - m->center;
      float far = d.x * d.x + d.z * d.z;
      if (best < 0 || far < best) {
        nearest = m->marks.size();
        best = far;
      }
      m->marks.push_back({s->position(), "ui/fuel", stationColor, markSize * 0.9f, 0, false, false});
    }
    if (best >= 0) m->marks[nearest].pinToRim = true;
  }
  if (target) m->marks.push_back({target->position(), "ui/map_goal", goalColor, markSize, 0, false, true});
  m->marks.push_back({taxi->position(), "ui/map_taxi", taxiColor, markSize, taxi->yaw(), true, false});

  if (engine::LineRenderer* line = guide.get(); line && line->activeAndEnabled() && line->points.size() >= 2) {
    const RouteAlongStreets* way = streets.get();
    m->route = way && way->ahead().size() >= 2 ? way->ahead() : line->points;
    m->routeColor = line->startColor;
  }
}
