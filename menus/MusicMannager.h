// Applies the stored volumes on its first frame: the listener volume ("MySoundValue")
// and its own music source's volume ("MyMusicValue").
#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

class MusicMannager : public engine::BehaviourOf<MusicMannager> {
 public:
  static constexpr const char* kClassName = "MusicMannager";
  engine::Ref<engine::AudioSource> MyAudioSource;
  void fields(engine::FieldVisitor& v) override { v("MyAudioSource", MyAudioSource); }
  void onFirstFrame() override;
};
