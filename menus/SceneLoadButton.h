// A button that opens the screen named by its scene setting: the ways between screens
// that no screen's own script owns (the mode screen's way into the level mode's
// vehicle store).
#pragma once

#include <string>

#include "platform/engine.h"

class SceneLoadButton : public engine::BehaviourOf<SceneLoadButton> {
 public:
  static constexpr const char* kClassName = "SceneLoadButton";

  std::string SceneName;

  void fields(engine::FieldVisitor& v) override { v("SceneName", SceneName); }
  static void operations(engine::Operations<SceneLoadButton>& o) {
    o("LoadSceneBtnFunction", &SceneLoadButton::LoadSceneBtnFunction);
  }

  // An unknown scene name leaves the player where they are (the engine logs it).
  void LoadSceneBtnFunction() { object().engine().loadScene(SceneName); }
};
