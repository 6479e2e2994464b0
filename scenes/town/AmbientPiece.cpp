// The sun rises in the east of its own path at 6:00 and stands overhead at 12:00, so its
// pitch is 15 degrees an hour from 6:00; the cycle turns it on from there. The night sky
// is also the star sky: its stars are hidden by day ("_Cutoff" 1) and shown at night
// (0.2, the cycle's lowest).
#include "scenes/town/AmbientPiece.h"

#include "platform/ui.h"
#include "vehicle/DayNightSystem.h"

namespace scenes {
namespace {

engine::MaterialRef sky(const char* name, engine::Color zenith, engine::Color horizon, engine::Color ground) {
  auto m = engine::sharedMaterial(name, engine::Material::Kind::Sky);
  m->color = zenith;
  m->setColor("_HorizonColor", horizon);
  m->setColor("_GroundColor", ground);
  return m;
}

bool daytime(float hour) { return hour >= 6 && hour <= 18; }

// The row of the cycle's lighting table the start hour falls in.
engine::MaterialRef skyAt(float hour, const Ambient& a) {
  if (hour < 9 || hour >= 16) return a.night;
  return hour < 12 ? a.day : a.overcast;
}

}  // namespace

engine::MaterialRef ambientDaySky() {
  return sky("Ambient/DaySky", {0.2f, 0.45f, 0.85f, 1}, {0.72f, 0.83f, 0.95f, 1}, {0.42f, 0.42f, 0.4f, 1});
}

engine::MaterialRef ambientOvercastSky() {
  return sky("Ambient/OvercastSky", {0.5f, 0.55f, 0.6f, 1}, {0.72f, 0.74f, 0.76f, 1}, {0.38f, 0.38f, 0.38f, 1});
}

engine::MaterialRef ambientNightSky() {
  return sky("Ambient/NightSky", {0.01f, 0.02f, 0.06f, 1}, {0.06f, 0.08f, 0.16f, 1}, {0.03f, 0.03f, 0.04f, 1});
}

Ambient addAmbient(engine::Engine& e, engine::SceneObject& canvas, const AmbientSettings& s) {
  Ambient a{};
  a.day = ambientDaySky();
  a.overcast = ambientOvercastSky();
  a.night = ambientNightSky();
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
