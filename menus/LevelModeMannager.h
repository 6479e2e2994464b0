// The mode screen: the player picks the passenger mode (0) or free driving (any other
// value), and every way into game play passes through an ad: an interstitial after a
// pick, or a rewarded ad if the player opts for it. When the ad is over the loading
// panel shows, the radio moves on to its next clip and "GamePlay" loads.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

class LevelModeMannager : public engine::BehaviourOf<LevelModeMannager> {
 public:
  static constexpr const char* kClassName = "LevelModeMannager";
  static inline engine::Ref<LevelModeMannager> LM_Instance;  // registered on the first frame
  static engine::Behaviour* published() { return LM_Instance.get(); }

  engine::Ref<engine::SceneObject> LevelModePannel;
  engine::Ref<engine::SceneObject> LoadingPannel;
  engine::Ref<engine::Text> TotalCoinsText;

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<LevelModeMannager>& o);

  void onFirstFrame() override;
  void onFrame() override;

  void PickDroupLevel(int LevelMode);
  void RewardNoBtnFunction();
  void RewardYesBtnFunction();
  void RewardNoAfterAdsFun();
  void BackBtnFun();
  void OnClickBtnSoundFunction();
};
