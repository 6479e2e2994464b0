// The build order of the scenes: a scene's build index is its place in this list.
#include "scenes/SceneCatalog.h"

#include "scenes/AdsTestScene.h"
#include "scenes/DemoScene.h"
#include "scenes/DriveTestScene.h"

namespace scenes {

void registerAll(engine::SceneRegistry& registry) {
  registry.add("Demo", buildDemo);
  registry.add("AdsTest", buildAdsTest);
  registry.add("DriveTest", buildDriveTest);
}

const char* firstScene() { return "DriveTest"; }

}  // namespace scenes
