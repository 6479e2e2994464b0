// Buttons below the open count keep whatever state the scene gave them.
#include "levels/LevelSelector.h"

#include "platform/engine.h"
#include "state/StoreKeys.h"

void LevelSelector::onFirstFrame() {
  long long open = engine::prefs().getInt(keys::levelreached, keys::levelreachedAbsent);
  for (std::size_t i = 0; i < levelbtns.size(); ++i)
    if (static_cast<long long>(i) >= open)
      if (engine::Button* button = levelbtns[i].get()) button->interactable = false;
}

void LevelSelector::select(const std::string& levelName) { engine::engine().loadScene(levelName); }
