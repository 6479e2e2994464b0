// What every level scene holds besides its course: the audio manager, the level-mode
// vehicles (all of them, in the store's order, asleep until the level manager wakes
// the chosen one), the spawn point, the level manager with its congratulation, win,
// fail and pause panels and their buttons, the trailing camera on the chosen vehicle,
// the driving controls, the speed and the level's heading on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "scenes/vehicles/TaxiPiece.h"

class GameManager;

namespace scenes {

struct LevelSetup {
  int number;             // the scene is "Level" + number
  const char* title;      // the level's name
  const char* objective;  // one line of what to do
  engine::Vec3 spawn;
  float spawnYaw;
  int leveltounlock;      // levels open once this one is won
  std::string nextLevel;  // the win panel's next scene; empty: the panel has no next button
};

struct LevelFlow {
  GameManager* manager;
  std::vector<Taxi> vehicles;
};

std::string levelSceneName(int number);

LevelFlow addLevelFlow(engine::Engine& e, const LevelSetup& setup);

// The course's finish and fall-off volume report to the level manager; the vehicles'
// arrows point at the finish.
void connectCourse(const LevelFlow& flow, engine::SceneObject& finish, engine::SceneObject& fallOff);

}  // namespace scenes
