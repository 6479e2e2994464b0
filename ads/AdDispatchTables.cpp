// The kinds of interstitial and rewarded ads and what follows each. A row calls its
// screen's continuation through the screen's instance field; a kind whose screen is not
// in the game yet keeps an empty row and continues nothing until it is wired.
//
// Wiring a row is one line: replace its empty step `{}` by the step in its comment, and
// include the screen's header. For example:
//   {2, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::PasueAfterAdsShowFun>},
//   {0, coinsThen<kFreeCoinsReward, &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>},
#include "ads/AdDispatchTables.h"

#include "menus/Garage.h"
#include "menus/LevelModeMannager.h"
#include "menus/MainMenuMannager.h"

#include "taxi/CanavasMannager.h"

AdKindTable& interstitialKinds() {
  static AdKindTable table{
      // 0: main menu, exit button.
      {0, continueOn<&MainMenuMannager::instance, &MainMenuMannager::ExitAfterAdsFun>},
      // 1: mode selection, reward-no button.
      {1, continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>},
      // 2: game play, every second pause.
      {2, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::PasueAfterAdsShowFun>},
      // 3: game play, game over.
      {3, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GameOverAfterAdShowFun>},
      // 4: game play, mission complete.
      {4, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::CompleteAfterAdShowFun>},
  };
  return table;
}

AdKindTable& rewardKinds() {
  static AdKindTable table{
      // 0: main menu, free coins.
      {0, coinsThen<kFreeCoinsReward, &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>},
      // 1: game play, extra time.
      {1, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::ExteraTimecomplete>},
      // 2: game play, extra fuel.
      {2, continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::FeulCompleteFunction>},
      // 3: mode selection, reward-yes button (the same continuation as interstitial kind 1).
      {3, continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>},
      // 4: game play, free coins.
      {4, coinsThen<kFreeCoinsReward, &CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GetFreeCoinHidePannel>},
      // 5: garage, free coins.
      {5, coinsThen<kFreeCoinsReward, &Garage::G_Instance, &Garage::GetFreeCoinsHidePannel>},
  };
  return table;
}
