// The flow of one level scene: on the first frame it wakes the vehicle chosen in the
// vehicle store and puts it on the level's spawn point; the finish calls Level_win
// (congratulations at once, the win panel three seconds later, the next level
// unlocked); whatever the scene wires to Level_fail shows the fail panel. The panels'
// buttons load other scenes by the names they carry.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"

class GameManager : public engine::BehaviourOf<GameManager> {
 public:
  static constexpr const char* kClassName = "GameManager";
  static inline engine::Ref<GameManager> instance;  // set on the first frame
  static engine::Behaviour* published() { return instance.get(); }
  static constexpr float kWinPanelDelay = 3;  // congratulations to the win panel (s)

  // In the vehicle store's order: the index is the one stored under "currentVehicle".
  std::vector<engine::Ref<engine::SceneObject>> playerVehicles;
  int currentVehicle = 0;
  std::vector<engine::Ref<engine::SceneObject>> spwanpoint;  // only the first is used
  int leveltounlock = 2;                                     // levels open once this one is won
  engine::Ref<engine::SceneObject> PausePanel, winpanel, failpanel, congarts_panel;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<GameManager>& o);

  void onFirstFrame() override;

  // Puts the vehicle in play on the first spawn point.
  void Level_check();
  void Level_win();
  void windelay();
  void Level_fail();
  void pause();
  void resume();
  // The panels' buttons: each loads the scene it names.
  void mainmanu(const std::string& levelName);
  void restart(const std::string& levelName);
  void next(const std::string& levelName);

 private:
  engine::SceneObject* vehicleInPlay() const;
};
