// The splash screen: starts the menu music and, three seconds later, hands over to the
// ad manager, whose app-open ad leads on to the main menu. The splash never loads a
// scene itself.
#pragma once

#include "platform/scene.h"

class SplashMannager : public engine::BehaviourOf<SplashMannager> {
 public:
  static constexpr const char* kClassName = "SplashMannager";

  static void operations(engine::Operations<SplashMannager>& o);

  void onFirstFrame() override;
  // Reached by the named delayed call "MainMenuFunction".
  void MainMenuFunction();
};
