// The main menu: the first-run volumes, the coin balance, the ways to the mode screen
// and the garage, the settings panel (sound and music sliders, control scheme, privacy
// link), the exit confirmation behind an interstitial, and free coins for a rewarded ad.
//
// Each panel is shown in two ways at once: its widget's active flag and the animator
// parameter named after it; each handler says which of the two it sets.
#pragma once

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/scene.h"
#include "platform/ui.h"

class MainMenuMannager : public engine::BehaviourOf<MainMenuMannager> {
 public:
  static constexpr const char* kClassName = "MainMenuMannager";
  static inline engine::Ref<MainMenuMannager> instance;  // registered on the first frame
  static engine::Behaviour* published() { return instance.get(); }

  engine::Ref<engine::SceneObject> MainMenuPannel;
  engine::Ref<engine::SceneObject> ExitPannel;
  engine::Ref<engine::SceneObject> SettingPannel;
  engine::Ref<engine::SceneObject> GetFreeCoinsPannel;
  std::vector<engine::Ref<engine::Text>> TotalCoins;
  engine::Ref<engine::Button> SteeringBtn;
  engine::Ref<engine::Button> UIBtn;
  engine::Ref<engine::Button> TiltBtn;
  engine::Ref<engine::Slider> MyMusicSlider;
  engine::Ref<engine::Slider> MySoundSlider;
  engine::Ref<engine::Animator> MyMainMenuAnimator;
  engine::Ref<engine::Button> WatchVideoBtn;  // its object carries an animator too
  std::string PrivacyUrl;                     // the privacy policy, from the configuration

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<MainMenuMannager>& o);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void PlayBtnFuntion();
  void GarageBtnFuntion();
  void SettingBtn();
  void ExitBtnFuntion();
  void ExitAfterAdsFun();
  void YesBtnFunction();
  void BackForAllBtn(int Number);
  void GetFreeCoinsShowPannel();
  void GetFreeCoinsBtn();
  void GetFreeCoinsHidePannel();
  void SoundSliderBtnFuntion();
  void MusicSliderBtnFunction();
  void ChangeControllerBtnFunction(int s);
  void PrivecyBtnFunction();

 private:
  void setPanel(const engine::Ref<engine::SceneObject>& panel, bool active);
  void setParameter(const char* name, bool value);
  void setWatchButton(bool available);
};
