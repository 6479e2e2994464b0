// The sun rises in the east of its own path at 6:00 and stands overhead at 12:00, so its
// pitch is 15 degrees an hour from 6:00; the cycle turns it on from there. The night sky
// is also the star sky: its stars are hidden by day ("_Cutoff" 1) and shown at night
// (0.2, the cycle's lowest).
#include "scenes/town/AmbientPiece.h"

#include "platform/ui.h"
#include "scenes/town/TownMaterials.h"
#include "vehicle/DayNightSystem.h"

namespace scenes {
namespace {

bool daytime(float hour) { return hour >= 6 && hour <= 18; }

// The row of the cycle's lighting table the start hour falls in.
engine::MaterialRef skyAt(float hour, const Ambient& a) {
  if (hour < 9 || hour >= 16) return a.night;
  return hour < 12 ? a.day : a.overcast;
}

}  // namespace

Ambient addAmbient(engine::Engine& e, engine::SceneObject& canvas, const AmbientSettings& s) {
  Ambient a{};
  a.day = town::TownMaterials::daySky();
  a.overcast = town::TownMaterials::overcastSky();
  a.night = town::TownMaterials::nightSky();
  a.night->setFloat("_Cutoff", daytime(s.startHour) ? 1.0f : 0.2f);

  auto& clock = e.create("ClockText", &canvas).add<engine::Text>();
  clock.layout = {{0, 1}, {0, 1}, {0, 1}, {24, -20}, {240, 56}};
  clock.fontSize = 40;
  clock.align = engine::Text::Align::Left;
  a.clock = &clock;

  auto& sun = e.create("Sun");
  sun.setEuler({(s.startHour - 6) * 15, s.sunYaw, 0});
  sun.add<engine::Light>().intensity = daytime(s.startHour) ? 1.0f : 0.0f;
  auto& cycle = sun.add<DayNightSystem>();
  cycle.daylenghtMinutes = s.dayMinutes;
  cycle.CurrentTime = s.startHour / 24 * s.dayMinutes * 60;
  cycle.timetext = clock;
  cycle.DayLight = sun;
  cycle.day = a.day;
  cycle.overcast = a.overcast;
  cycle.night = a.night;
  cycle.star_material = a.night;
  cycle._BuildingMaterial = s.glowingAtNight;
  a.sun = &sun;
  a.cycle = &cycle;
  engine::RenderSettings::skybox = skyAt(s.startHour, a);
  return a;
}

}  // namespace scenes
