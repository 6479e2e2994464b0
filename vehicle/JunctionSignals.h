// The traffic signals of one junction. The two roads that cross there take turns: the road
// along x (cars coming from the east and the west) has green, then amber, then every head
// shows red for a moment while the junction clears; then the road along z does the same.
// Where the cycle stands is worked out from the game clock at each question, never kept
// from frame to frame, so the same frames give the same lights, slowed time slows them,
// and a driver asking in a physics step sees the light of that moment. Drivers (town cars,
// an autopilot) ask what the light shows to a car coming from a side and where that side's
// stop line is; every frame the behaviour shows the lit lamps of the moment and writes the
// four lights into its fields, for `inspect`.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class JunctionSignals : public engine::BehaviourOf<JunctionSignals> {
 public:
  static constexpr const char* kClassName = "JunctionSignals";

  // The side a car comes from: north is +z, east is +x.
  enum class Approach { North, East, South, West };
  enum class Light { Green, Amber, Red };
  // The cycle, in order: each road's green, its amber, then all red while the junction clears.
  enum class Phase { AlongXGreen, AlongXAmber, ClearingX, AlongZGreen, AlongZAmber, ClearingZ };
  static constexpr int kPhases = 6;

  // Set by the scene.
  float greenSeconds = 14, amberSeconds = 3, clearanceSeconds = 2;
  float offsetSeconds = 0;  // how far into its cycle the junction is at clock 0
  // Per approach (north, east, south, west): the middle of the stop line across the lanes
  // that come in; the line runs at right angles to the road.
  std::vector<engine::Vec3> stopLines;
  // Per phase: the object holding the lamps lit in it (both clearances may share one).
  std::vector<engine::Ref<engine::SceneObject>> lamps;

  // What the heads show, as of this frame ("green", "amber", "red").
  Phase phase = Phase::AlongXGreen;
  std::string fromNorth, fromEast, fromSouth, fromWest;

  // What the light shows now to a car coming from `from`.
  Light lightFor(Approach from) const;
  // The middle of that approach's stop line; the junction's own place if the scene gave none.
  engine::Vec3 stopLine(Approach from) const;
  // The side a car travelling along `travel` comes from (its larger ground axis decides).
  static Approach approachOf(engine::Vec3 travel);

  float cycleSeconds() const;
  Phase phaseAt(double clock) const;
  static Light lightIn(Phase phase, Approach from);
  static const char* nameOf(Light light);

  void fields(engine::FieldVisitor& v) override;
  void onFrame() override;

 private:
  void show(Phase now);
};
