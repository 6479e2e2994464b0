// The stored volumes, applied once when the scene starts.
#include "menus/MusicMannager.h"

#include "platform/engine.h"
#include "state/StoreKeys.h"

void MusicMannager::onFirstFrame() {
  auto& e = engine::engine();
  e.listenerVolume = e.prefs().getFloat(keys::MySoundValue);
  if (auto* s = MyAudioSource.get()) s->volume = e.prefs().getFloat(keys::MyMusicValue);
}
