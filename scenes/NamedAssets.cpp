// Every asset made in code, by name, for the scene files.
#include "scenes/NamedAssets.h"

#include "art/town_textures.h"
#include "art/ui_icons.h"
#include "platform/audio.h"
#include "scenes/levels/HarbourCourse.h"
#include "scenes/managers/SynthMusic.h"
#include "scenes/menus/MenuArt.h"
#include "scenes/vehicles/CarSoundClips.h"

namespace scenes {

void registerNamedAssets() {
  engine::AssetLibrary<engine::AudioClip>& clips = engine::clipLibrary();
  // The tunes' samples are made when they first play, so the clips themselves are cheap.
  clips.add(menuMusic());
  for (int i = 0; i < 12; ++i) clips.add(radioMusic(i));
  clips.addMaker("Engine Note", engineNote);
  clips.addMaker("Tyre Squeal", tyreSqueal);
  clips.addMaker("Crash", crashSound);
  engine::TownTextures::registerAll();
  HarbourCourse::registerTextures();
  engine::UiIcons::registerAll();
  MenuArt::registerAll();
}

}  // namespace scenes
