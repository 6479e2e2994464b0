// The level list: on the first frame it locks every level button at or beyond the
// number of levels open ("levelreached", 1 when nothing is stored), so the player
// plays the levels in turn; a level button loads the level's scene by name.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

class LevelSelector : public engine::BehaviourOf<LevelSelector> {
 public:
  static constexpr const char* kClassName = "LevelSelector";

  // Button i (from 0) opens the (i + 1)-th level.
  std::vector<engine::Ref<engine::Button>> levelbtns;

  void fields(engine::FieldVisitor& v) override { v("levelbtns", levelbtns); }
  void onFirstFrame() override;

  void select(const std::string& levelName);
  static void operations(engine::Operations<LevelSelector>& o) { o("select", &LevelSelector::select); }
};
