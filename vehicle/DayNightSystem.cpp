// One frame of the cycle, in the order the look depends on: time, sun, hour, stars,
// AM/PM, end of day, lighting row, clock text.
#include "vehicle/DayNightSystem.h"

#include <cmath>

#include "platform/engine.h"

void DayNightSystem::fields(engine::FieldVisitor& v) {
  v("CurrentTime", CurrentTime);
  v("daylenghtMinutes", daylenghtMinutes);
  v("timetext", timetext);
  v("star_material", star_material);
  v("DayLight", DayLight);
  v("_Hours", _Hours);
  v("_BuildingMaterial", _BuildingMaterial);
  v("day", day);
  v("night", night);
  v("overcast", overcast);
  v("rotationSpeed", rotationSpeed);
  v("midday", midday);
  v("translatetime", translatetime);
  v("AMPM", AMPM);
}

void DayNightSystem::onFirstFrame() {
  rotationSpeed = 360.0f / daylenghtMinutes / 60.0f;
  midday = daylenghtMinutes * 60.0f * 0.5f;
}

std::string DayNightSystem::clockText(float t, const std::string& ampm) {
  int h = static_cast<int>(std::floor(t * 24.0f));
  std::string hour = h > 12 ? std::to_string(h - 12) : h == 0 ? "12" : std::to_string(h);
  int m = static_cast<int>(std::floor(std::fmod(t * 24.0f * 60.0f, 60.0f)));
  std::string minute = std::to_string(m);
  if (m < 10) minute.insert(minute.begin(), '0');  // (a prefix added with + trips GCC 12's size warning)
  return hour + ":" + minute + " " + ampm;
}

void DayNightSystem::onFrame() {
  float dt = engine::engine().clock().deltaTime;
  // 1-2. Time and sun.
  CurrentTime += dt;
  translatetime = CurrentTime / (2.0f * midday);
  object().rotateLocal({rotationSpeed * dt, 0, 0});
  // 3. Hour.
  float frameTranslate = translatetime;
  int h = static_cast<int>(std::floor(translatetime * 24.0f));
  _Hours = static_cast<float>(h);
  // 4. Stars fade out by day and in by night.
  if (star_material) {
    float c = star_material->getFloat("_Cutoff");
    bool daytime = midday * 0.5f <= CurrentTime && CurrentTime <= midday * 1.5f;
    if (daytime && c < 1) star_material->setFloat("_Cutoff", (c * 100 + rotationSpeed * 3 * dt) * 0.01f);
    else if (!daytime && c > 0.2f) star_material->setFloat("_Cutoff", (c * 100 - rotationSpeed * 3 * dt) * 0.01f);
  }
  // 5-6. Afternoon, and the end of the day.
  if (CurrentTime >= midday && AMPM != "PM") AMPM = "PM";
  if (CurrentTime >= 2 * midday) {
    if (AMPM != "AM") AMPM = "AM";
    CurrentTime = 0;
  }
  // 7. Lighting row.
  engine::Light* sun = DayLight ? DayLight->get<engine::Light>() : nullptr;
  bool rising;
  engine::MaterialRef sky;
  if (AMPM == "AM") {
    rising = _Hours >= 9;
    sky = rising ? day : night;
  } else {
    rising = _Hours <= 15;
    sky = rising ? overcast : night;
  }
  if (sun) {
    if (rising && sun->intensity < 1) sun->intensity += 0.001f;
    if (!rising && sun->intensity > 0) sun->intensity -= 0.001f;
  }
  for (auto& m : _BuildingMaterial) {
    if (!m) continue;
    rising ? m->disableKeyword("_EMISSION") : m->enableKeyword("_EMISSION");
  }
  if (sky) engine::RenderSettings::skybox = sky;
  // 8-9. Clock text, from this frame's fraction of the day.
  if (auto* t = timetext.get()) t->text = clockText(frameTranslate, AMPM);
}
