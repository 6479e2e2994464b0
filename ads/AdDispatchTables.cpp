// The kinds of interstitial and rewarded ads and what follows each. A row calls its
// screen's continuation through the screen's instance field; a kind whose screen is not
// in the game yet keeps an empty row and continues nothing until it is wired.
//
// Wiring a row is one line: replace its empty step `{}` by the step in its comment, and
// include the screen's header. For example:
//   {stored(InterstitialKind::Pause), continueOn<&CanavasMannager::MyGPMannager_Instance,
//   &CanavasMannager::PasueAfterAdsShowFun>}, {stored(RewardKind::MainMenuFreeCoins), coinsThen<kFreeCoinsReward,
//   &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>},
#include "ads/AdDispatchTables.h"

#include "menus/Garage.h"
#include "menus/LevelModeMannager.h"
#include "menus/MainMenuMannager.h"
#include "state/AdKinds.h"
#include "taxi/CanavasMannager.h"

AdKindTable& interstitialKinds() {
  using K = InterstitialKind;
  static AdKindTable table{
      {stored(K::MainMenuExit), continueOn<&MainMenuMannager::instance, &MainMenuMannager::ExitAfterAdsFun>},
      {stored(K::ModeStart), continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>},
      {stored(K::Pause), continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::PasueAfterAdsShowFun>},
      {stored(K::GameOver),
       continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GameOverAfterAdShowFun>},
      {stored(K::MissionComplete),
       continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::CompleteAfterAdShowFun>},
  };
  return table;
}

AdKindTable& rewardKinds() {
  using K = RewardKind;
  static AdKindTable table{
      {stored(K::MainMenuFreeCoins),
       coinsThen<kFreeCoinsReward, &MainMenuMannager::instance, &MainMenuMannager::GetFreeCoinsHidePannel>},
      {stored(K::ExtraTime), continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::ExteraTimecomplete>},
      {stored(K::ExtraFuel),
       continueOn<&CanavasMannager::MyGPMannager_Instance, &CanavasMannager::FeulCompleteFunction>},
      // The same continuation as the interstitial of the mode screen.
      {stored(K::ModeStart), continueOn<&LevelModeMannager::LM_Instance, &LevelModeMannager::RewardNoAfterAdsFun>},
      {stored(K::GamePlayFreeCoins),
       coinsThen<kFreeCoinsReward, &CanavasMannager::MyGPMannager_Instance, &CanavasMannager::GetFreeCoinHidePannel>},
      {stored(K::GarageFreeCoins), coinsThen<kFreeCoinsReward, &Garage::G_Instance, &Garage::GetFreeCoinsHidePannel>},
  };
  return table;
}
