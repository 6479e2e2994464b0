// The build order of the scenes: a scene's build index is its place in this list.
#include "scenes/SceneCatalog.h"

#include "scenes/AdsTestScene.h"
#include "scenes/ConsentScene.h"
#include "scenes/DriveTestScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GarageScene.h"
#include "scenes/LevelModesScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScene.h"
#include "scenes/LevelScenes.h"
#include "scenes/LevelSelectScene.h"
#include "scenes/VehicleStoreScene.h"

namespace scenes {

void registerAll(engine::SceneRegistry& registry) {
  // The launch chain: consent, splash, main menu, and the menus around it.
  registry.add("Consent", buildConsent);
  registry.add("Splash", buildSplash);
  registry.add("MainMenu", buildMainMenu);
  registry.add("LevelModes", buildLevelModes);
  registry.add("Garage", buildGarage);
  registry.add("AdsTest", buildAdsTest);
  registry.add("DriveTest", buildDriveTest);
  registry.add("GamePlay", buildGamePlay);
  // The level mode: its vehicle store, the level list and the levels.
  registry.add("VehicleStore", buildVehicleStore);
  registry.add("LevelSelect", buildLevelSelect);
  registry.add("Level1", buildLevel1);
  registry.add("Level2", buildLevel2);
  registry.add("Level3", buildLevel3);
  registry.add("Level4", buildLevel4);
  registry.add("Level5", buildLevel5);
}

const char* firstScene() { return "Consent"; }

}  // namespace scenes
