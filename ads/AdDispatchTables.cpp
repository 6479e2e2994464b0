// The kinds of interstitial and rewarded ads and what follows each. A row calls its
// screen's continuation through the screen's instance field; a kind whose screen is not
// in the game yet keeps an empty row and continues nothing until it is wired.
//
// Wiring a row is one line: replace its empty step `{}` by the step in its comment, and
// include the screen's header. For example:
//   {2, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::PasueAfterAdsShowFun>},
//   {0, coinsThen<kFreeCoinsReward, &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>},
#include "ads/AdDispatchTables.h"

AdKindTable& interstitialKinds() {
  static AdKindTable table{
      // 0: main menu, exit button. Not wired yet:
      //    continueOn<&MainMenuMannager::instance, &MainMenuMannager::ExitAfterAdsFun>
      {0, {}},
      // 1: mode selection, reward-no button. Not wired yet:
      //    continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>
      {1, {}},
      // 2: game play, every second pause. Not wired yet:
      //    continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::PasueAfterAdsShowFun>
      {2, {}},
      // 3: game play, game over. Not wired yet:
      //    continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GameOverAfterAdShowFun>
      {3, {}},
      // 4: game play, mission complete. Not wired yet:
      //    continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::CompleteAfterAdShowFun>
      {4, {}},
  };
  return table;
}

AdKindTable& rewardKinds() {
  static AdKindTable table{
      // 0: main menu, free coins. Not wired yet:
      //    coinsThen<kFreeCoinsReward, &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>
      {0, {}},
      // 1: game play, extra time. Not wired yet:
      //    continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::ExteraTimecomplete>
      {1, {}},
      // 2: game play, extra fuel. Not wired yet:
      //    continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::FeulCompleteFunction>
      {2, {}},
      // 3: mode selection, reward-yes button (the same continuation as interstitial kind 1). Not wired yet:
      //    continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>
      {3, {}},
      // 4: game play, free coins. Not wired yet:
      //    coinsThen<kFreeCoinsReward, &CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GetFreeCoinHidePannel>
      {4, {}},
      // 5: garage, free coins. Not wired yet:
      //    coinsThen<kFreeCoinsReward, &Garage::G_Instance, &Garage::GetFreeCoinsHidePannel>
      {5, {}},
  };
  return table;
}
