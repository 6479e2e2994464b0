// The build order of the scenes: a scene's build index is its place in this list. Each
// scene is checked for widgets wired to nothing once it is built.
#include "scenes/SceneCatalog.h"

#include "platform/scene_file.h"
#include "scenes/AdsTestScene.h"
#include "scenes/BehaviourCatalog.h"
#include "scenes/ConsentScene.h"
#include "scenes/DriveTestScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GarageScene.h"
#include "scenes/LevelModesScene.h"
#include "scenes/LevelScenes.h"
#include "scenes/LevelSelectScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/NamedAssets.h"
#include "scenes/SceneChecks.h"
#include "scenes/SplashScene.h"
#include "scenes/VehicleStoreScene.h"

namespace scenes {

void registerAll(engine::SceneRegistry& registry) {
  registerBehaviours(engine::components());
  registerNamedAssets();
  // The launch chain: consent, splash, main menu, and the menus around it.
  registry.add("Consent", checked<buildConsent>);
  registry.add("Splash", checked<buildSplash>);
  registry.add("MainMenu", checked<buildMainMenu>);
  registry.add("LevelModes", checked<buildLevelModes>);
  registry.add("Garage", checked<buildGarage>);
  registry.add("AdsTest", checked<buildAdsTest>);
  registry.add("DriveTest", checked<buildDriveTest>);
  registry.add("GamePlay", checked<buildGamePlay>);
  // The level mode: its vehicle store, the level list and the levels.
  registry.add("VehicleStore", checked<buildVehicleStore>);
  registry.add("LevelSelect", checked<buildLevelSelect>);
  registry.add("Level1", checked<buildLevel1>);
  registry.add("Level2", checked<buildLevel2>);
  registry.add("Level3", checked<buildLevel3>);
  registry.add("Level4", checked<buildLevel4>);
  registry.add("Level5", checked<buildLevel5>);
  registry.add("Level6", [](engine::Engine& e) {
    engine::sceneFromFile("levels/Level6.json")(e);
    checkWidgetsCallSomething(e);
  });
}

const char* firstScene() { return "Consent"; }

const std::vector<std::string>& townScenes() {
  static const std::vector<std::string> towns{"GamePlay"};
  return towns;
}

}  // namespace scenes
