// A duration the scene set below zero (or not a number) counts as none; a cycle with no
// time in it at all shows red every way, the one safe answer.
#include "vehicle/JunctionSignals.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace {

using Approach = JunctionSignals::Approach;
using Light = JunctionSignals::Light;
using Phase = JunctionSignals::Phase;

float atLeastZero(float seconds) { return std::max(0.0f, seconds); }  // NaN gives 0 too

bool alongX(Approach from) { return from == Approach::East || from == Approach::West; }

}  // namespace

void JunctionSignals::fields(engine::FieldVisitor& v) {
  v("greenSeconds", greenSeconds);
  v("amberSeconds", amberSeconds);
  v("clearanceSeconds", clearanceSeconds);
  v("offsetSeconds", offsetSeconds);
  v("stopLines", stopLines);
  v("lamps", lamps);
  v("phase", phase);
  v("fromNorth", fromNorth);
  v("fromEast", fromEast);
  v("fromSouth", fromSouth);
  v("fromWest", fromWest);
}

float JunctionSignals::cycleSeconds() const {
  return 2 * (atLeastZero(greenSeconds) + atLeastZero(amberSeconds) + atLeastZero(clearanceSeconds));
}

JunctionSignals::Phase JunctionSignals::phaseAt(double clock) const {
  double cycle = cycleSeconds();
  if (!(cycle > 0) || !std::isfinite(clock)) return Phase::ClearingX;
  double t = std::fmod(clock + static_cast<double>(offsetSeconds), cycle);
  if (!(t >= 0)) t = t < 0 ? t + cycle : 0;
  const float lengths[kPhases] = {greenSeconds, amberSeconds, clearanceSeconds,
                                  greenSeconds, amberSeconds, clearanceSeconds};
  double end = 0;
  for (int i = 0; i < kPhases; ++i) {
    end += atLeastZero(lengths[i]);
    if (t < end) return static_cast<Phase>(i);
  }
  return Phase::ClearingZ;  // the very end of the cycle, by rounding
}

JunctionSignals::Light JunctionSignals::lightIn(Phase phase, Approach from) {
  Phase green = alongX(from) ? Phase::AlongXGreen : Phase::AlongZGreen;
  Phase amber = alongX(from) ? Phase::AlongXAmber : Phase::AlongZAmber;
  return phase == green ? Light::Green : phase == amber ? Light::Amber : Light::Red;
}

JunctionSignals::Light JunctionSignals::lightFor(Approach from) const {
  return lightIn(phaseAt(engine::engine().clock().time), from);
}

engine::Vec3 JunctionSignals::stopLine(Approach from) const {
  auto i = static_cast<std::size_t>(from);
  return i < stopLines.size() ? stopLines[i] : object().position();
}

JunctionSignals::Approach JunctionSignals::approachOf(engine::Vec3 travel) {
  // Travelling east, a car comes from the west.
  if (std::fabs(travel.x) >= std::fabs(travel.z)) return travel.x >= 0 ? Approach::West : Approach::East;
  return travel.z >= 0 ? Approach::South : Approach::North;
}

const char* JunctionSignals::nameOf(Light light) {
  switch (light) {
    case Light::Green: return "green";
    case Light::Amber: return "amber";
    default: return "red";
  }
}

void JunctionSignals::onFrame() {
  phase = phaseAt(engine::engine().clock().time);
  fromNorth = nameOf(lightIn(phase, Approach::North));
  fromEast = nameOf(lightIn(phase, Approach::East));
  fromSouth = nameOf(lightIn(phase, Approach::South));
  fromWest = nameOf(lightIn(phase, Approach::West));
  show(phase);
}

// Every other phase's lamps go dark, then this phase's light (which may be shared).
void JunctionSignals::show(Phase now) {
  auto i = static_cast<std::size_t>(now);
  engine::SceneObject* lit = i < lamps.size() ? lamps[i].get() : nullptr;
  for (auto& l : lamps)
    if (engine::SceneObject* o = l.get(); o && o != lit) o->setActive(false);
  if (lit) lit->setActive(true);
}
