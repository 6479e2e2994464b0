// Materials are process-wide and shared by name; each accessor (re)states the settings
// it owns, leaving the keywords alone (the day-and-night cycle owns the glow).
#include "scenes/town/TownMaterials.h"

#include "art/town_textures.h"

namespace town {
namespace {

// Builds the town's surface, glow and sky materials on demand. Surface and glow accessors go
// through one helper that fetches the shared material by name and sets its main texture, then add
// their own colours and emission; the skies go through a second helper for their three colours.
// Since every call writes these settings again, a change made elsewhere to one of them lasts only
// until the next call. A null texture name leaves the main texture as it was rather than clearing
// it.
engine::MaterialRef textured(const char* name, const char* texture,
                             engine::Material::Kind kind = engine::Material::Kind::Lit) {
  // Comes before any load, since the town textures are fetched by name; the glow maps loaded by
  // the accessors rely on this call too.
  engine::TownTextures::registerAll();
  auto m = engine::sharedMaterial(name, kind);
  if (texture) m->mainTexture = engine::loadTexture(texture);
  return m;
}

engine::MaterialRef sky(const char* name, engine::Color zenith, engine::Color horizon, engine::Color ground) {
  auto m = engine::sharedMaterial(name, engine::Material::Kind::Sky);
  m->color = zenith;
  m->setColor("_HorizonColor", horizon);
  m->setColor("_GroundColor", ground);
  return m;
}

}  // namespace

engine::MaterialRef TownMaterials::grain() { return textured("Town/Grain", "town/grain"); }
engine::MaterialRef TownMaterials::asphalt() { return textured("Town/Asphalt", "town/asphalt"); }
engine::MaterialRef TownMaterials::paving() { return textured("Town/Paving", "town/paving"); }

engine::MaterialRef TownMaterials::facade() {
  auto m = textured("Town/Facade", "town/facade");
  m->emissionMap = engine::loadTexture("town/facade_glow");
  // White leaves the glow map's own colours untinted.
  m->emissionColor = {1, 1, 1, 1};
  return m;
}

engine::MaterialRef TownMaterials::shopfront() {
  auto m = textured("Town/Shopfront", "town/shopfront");
  m->emissionMap = engine::loadTexture("town/shopfront_glow");
  m->emissionColor = {1, 1, 1, 1};
  return m;
}

engine::MaterialRef TownMaterials::lampHead() {
  auto m = textured("Town/LampHead", nullptr);
  m->color = {0.9f, 0.9f, 0.85f, 1};
  m->emissionColor = {1, 0.88f, 0.6f, 1};
  return m;
}

engine::MaterialRef TownMaterials::signGlow() {
  auto m = textured("Town/SignGlow", "town/grain");
  m->emissionColor = {0.85f, 0.8f, 0.6f, 1};
  return m;
}

// Unlit, so each lens keeps its vertex colour at full strength: one material (and one
// draw a junction) for red, amber and green alike, bright by day and glowing at night.
engine::MaterialRef TownMaterials::signalLamp() {
  return textured("Town/SignalLamp", nullptr, engine::Material::Kind::Unlit);
}

engine::MaterialRef TownMaterials::beacon() {
  auto m = textured("Town/Beacon", nullptr, engine::Material::Kind::Transparent);
  m->color = {1, 0.82f, 0.12f, 0.4f};
  m->emissionColor = {1, 0.75f, 0.1f, 1};
  // Switched on here because this material is not in the night list, so its glow does not wait for
  // dusk.
  m->enableKeyword("_EMISSION");
  return m;
}

engine::MaterialRef TownMaterials::lampPool() {
  auto m = textured("Town/LampPool", nullptr, engine::Material::Kind::Glow);
  m->color = {1, 1, 1, 1};  // the pools carry their warm colour and fade in vertex colours
  return m;
}

engine::MaterialRef TownMaterials::headlights() {
  auto m = textured("Car/Headlights", nullptr, engine::Material::Kind::Glow);
  m->color = {1, 1, 1, 1};
  return m;
}

std::vector<engine::MaterialRef> TownMaterials::glowingAtNight() {
  // A new night-glowing material must be added here to be switched with the rest.
  return {facade(), shopfront(), lampHead(), signGlow(), lampPool(), headlights()};
}

engine::MaterialRef TownMaterials::daySky() {
  auto m = sky("Sky/Day", {0.2f, 0.45f, 0.85f, 1}, {0.72f, 0.83f, 0.95f, 1}, {0.42f, 0.42f, 0.4f, 1});
  m->setFloat("_CloudCover", 0.42f);  // fair-weather clouds
  return m;
}

engine::MaterialRef TownMaterials::overcastSky() {
  auto m = sky("Sky/Overcast", {0.5f, 0.55f, 0.6f, 1}, {0.72f, 0.74f, 0.76f, 1}, {0.38f, 0.38f, 0.38f, 1});
  m->setFloat("_CloudCover", 0.8f);
  return m;
}

engine::MaterialRef TownMaterials::nightSky() {
  auto m = sky("Sky/Night", {0.01f, 0.02f, 0.06f, 1}, {0.06f, 0.08f, 0.16f, 1}, {0.03f, 0.03f, 0.04f, 1});
  // Set only when absent, so asking for the sky again does not undo a star fade in progress.
  if (!m->hasFloat("_Cutoff")) m->setFloat("_Cutoff", 0.2f);
  m->setFloat("_CloudCover", 0.3f);  // dark clouds drifting over the stars
  return m;
}

}  // namespace town
