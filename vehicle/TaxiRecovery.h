// Gets a taxi that is stuck or on its roof back on the road. While the taxi stands
// (under 2 km/h) for 3 s with the gas held, or lies overturned, the recover button
// shows; a tap on it puts the taxi on the nearest road lane, upright, facing along the
// lane, at rest. A taxi that has lain overturned for 3 s is put right by itself. The
// trip's countdown goes on meanwhile: nothing here stops it.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

class TaxiRecovery : public engine::BehaviourOf<TaxiRecovery> {
 public:
  static constexpr const char* kClassName = "TaxiRecovery";

  // A lane's centre line on the ground, from `from` to `to` in the direction of travel.
  struct Lane {
    engine::Vec3 from, to;
  };

  // Set by the scene.
  std::vector<Lane> Lanes;
  engine::Ref<engine::SceneObject> RecoverBtn;

  // Run time: seconds the taxi has been stuck (standing with the gas held) and overturned.
  float StuckTime = 0, OverturnedTime = 0;

  static constexpr float kStuckSpeed = 2 / 3.6f;  // m/s: under 2 km/h
  static constexpr float kStuckAfter = 3;         // seconds
  static constexpr float kRightedAfter = 3;       // seconds overturned
  static constexpr float kOverturned = 0.5f;      // the roof's up axis below this: over 60° from upright
  static constexpr float kDropHeight = 0.1f;      // metres above the lane the taxi is put at

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<TaxiRecovery>& o);
  void onPhysicsStep() override;

  // The recover button.
  void RecoverBtnFunction();

 private:
  engine::SceneObject* taxi() const;  // the selected taxi of the game-play screen
  void showButton(bool on);
};
