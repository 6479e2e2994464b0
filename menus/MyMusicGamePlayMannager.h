// The one audio manager of the game: created once, kept across every scene load, with a
// music source (the menu clip or the radio) and an effects source (one-shots). Scripts
// reach it through MyMusicGP_Instance; a copy in a later scene removes itself.
#pragma once

#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"

class MyMusicGamePlayMannager : public engine::BehaviourOf<MyMusicGamePlayMannager> {
 public:
  static constexpr const char* kClassName = "MyMusicGamePlayMannager";
  static inline engine::Ref<MyMusicGamePlayMannager> MyMusicGP_Instance;
  static engine::Behaviour* published() { return MyMusicGP_Instance.get(); }

  engine::Ref<engine::AudioSource> MyAudioMusicSouce;
  engine::Ref<engine::AudioSource> MyAudioSource;
  engine::ClipRef ClickSoundClip, DoorClip, HornSoundclip, FuelClip, GameFailClip, CompleteClip, CheckPointClip,
      ExtraBonusClip, Waitingclip, WhereDoYouWantClip;
  std::vector<engine::ClipRef> TakeMeToTheStop;
  std::vector<engine::ClipRef> RadioClips;
  engine::ClipRef MainMenuClip;
  engine::ClipRef LowFuelClip;  // the warning as the tank runs low

  void fields(engine::FieldVisitor& v) override;
  static void operations(engine::Operations<MyMusicGamePlayMannager>& o);

  void onCreate() override;

  void PlayOnClickSoundBtnFunction();
  void DoorOpenCloseSoundFunction();
  void TaxiHornSoundFunction();
  void FuelSoundFunction();
  void GameFailSoundFunction();
  void CompleteSoundFunction();
  void CheckPointSoundFunction();
  void LowFuelSoundFunction();
  void FinalPointSoundFunction();
  void IamWaitingClipFunction();
  void WheredoyouwantClipFunction();
  void MissionSoundFunction();
  void ChangeMusicClipBtnFunction();
  // Gives the music source the menu clip and plays it from its start.
  void PlayMainMenuMusic();

 private:
  void effect(const engine::ClipRef& clip);
};
