// Progress only ever grows: a win stores the higher of the level's unlock number and
// what "levelreached" already holds, so replaying an early level never locks levels
// the player has opened. A stored vehicle index outside the list wakes no vehicle.
#include "levels/GameManager.h"

#include <algorithm>

#include "platform/engine.h"
#include "state/StoreKeys.h"

namespace {
// A reference that resolves to nothing is skipped, so a scene may leave out a panel and the flow
// below still runs.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (auto* obj = o.get()) obj->setActive(on);
}
}  // namespace

void GameManager::fields(engine::FieldVisitor& v) {
  v("playerVehicles", playerVehicles);
  v("currentVehicle", currentVehicle);
  v("spwanpoint", spwanpoint);
  v("leveltounlock", leveltounlock);
  v("PausePanel", PausePanel);
  v("winpanel", winpanel);
  v("failpanel", failpanel);
  v("congarts_panel", congarts_panel);
}

// Level_win names "windelay" by string in its delayed call, so that string and the one registered
// here have to stay the same.
void GameManager::operations(engine::Operations<GameManager>& o) {
  using G = GameManager;
  o("Level_check", &G::Level_check)("Level_win", &G::Level_win)("windelay", &G::windelay)("Level_fail", &G::Level_fail)(
      "pause", &G::pause)("resume", &G::resume)("mainmanu", &G::mainmanu)("restart", &G::restart)("next", &G::next);
}

// Gives null for an index outside the list and for an entry that resolves to nothing, so callers
// test the result. With three vehicles, 0 to 2 can give one and 3 gives null.
engine::SceneObject* GameManager::vehicleInPlay() const {
  if (currentVehicle < 0 || static_cast<std::size_t>(currentVehicle) >= playerVehicles.size()) return nullptr;
  return playerVehicles[static_cast<std::size_t>(currentVehicle)].get();
}

// The stored index has to be read first, because vehicleInPlay and Level_check both work from
// currentVehicle; it replaces whatever value the scene loaded into that field.
void GameManager::onFirstFrame() {
  instance = *this;
  currentVehicle = engine::prefs().getInt(keys::currentVehicle);
  if (auto* vehicle = vehicleInPlay()) vehicle->setActive(true);
  Level_check();
}

// Without a vehicle or a first spawn point nothing moves. The position is taken in world space,
// the rotation relative to the parent.
void GameManager::Level_check() {
  engine::SceneObject* vehicle = vehicleInPlay();
  engine::SceneObject* spawn = spwanpoint.empty() ? nullptr : spwanpoint.front().get();
  if (!vehicle || !spawn) return;
  vehicle->setPosition(spawn->position());
  vehicle->setLocalRotation(spawn->localRotation());
}

void GameManager::Level_win() {
  setActive(congarts_panel, true);
  engine::log().info("win level");
  auto& prefs = engine::prefs();
  // With nothing stored and leveltounlock 2 this writes max(1, 2) = 2; with 7 stored it writes 7
  // back. It happens before the delay, so leaving during the congratulations does not lose the
  // unlock.
  prefs.setInt(keys::levelreached, std::max(prefs.getInt(keys::levelreached, keys::levelreachedAbsent), leveltounlock));
  invoke("windelay", kWinPanelDelay);
}

void GameManager::windelay() {
  setActive(congarts_panel, false);
  setActive(winpanel, true);
}

void GameManager::Level_fail() {
  engine::log().info("fail level");
  setActive(failpanel, true);
}

// Pausing only shows the panel; the clock is not touched here.
void GameManager::pause() { setActive(PausePanel, true); }
void GameManager::resume() { setActive(PausePanel, false); }

void GameManager::mainmanu(const std::string& levelName) { engine::engine().loadScene(levelName); }
void GameManager::restart(const std::string& levelName) { engine::engine().loadScene(levelName); }
void GameManager::next(const std::string& levelName) { engine::engine().loadScene(levelName); }
