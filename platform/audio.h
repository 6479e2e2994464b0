// Sound: clips, sources (one clip at a time with volume and looping, plus overlapping
// one-shots) and the global listener volume. The sources only keep time and report
// what starts; a sound device (platform/sdl) mixes them when there is one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/asset_library.h"
#include "platform/scene.h"

namespace engine {

// Decoded sound: mono float samples at `sampleRate`.
struct AudioClip {
  std::string name;
  float seconds = 0;
  int sampleRate = 22050;
  std::vector<float> samples;
  // A clip may leave its samples to the first time a source plays it (a tune made in
  // code, a clip read from a file: one nobody hears costs no memory): this fills them,
  // once, on the game's thread, and is dropped. `seconds` is set from the start.
  std::function<void(AudioClip&)> renderOnFirstPlay;
};
using ClipRef = std::shared_ptr<const AudioClip>;

template <>
struct AssetTraits<AudioClip> {
  static constexpr AssetKind kind = AssetKind::Clip;
};

// Loads a clip from the game's assets by file name (WAV or Ogg Vorbis): its length now,
// its samples when first played. A clip that cannot be read is a silent clip of the
// given length with an error line in the log.
ClipRef loadClip(const std::string& fileName, float fallbackSeconds = 1.0f);
// The clips made in code that scene files may name; a name not in it is a file's name.
AssetLibrary<AudioClip>& clipLibrary();
// A clip by the name a scene file gives: from the library, else loaded from the assets.
ClipRef findClip(const std::string& name);

// A silent, named clip of a given length (tests, placeholders).
ClipRef silentClip(const std::string& name, float seconds);

class AudioSource final : public ComponentOf<AudioSource> {
 public:
  ClipRef clip;
  float volume = 1;
  // How fast the clip plays: 2 is twice as fast and an octave up. It may change while
  // the clip sounds (an engine's note following its revs) without a click. One-shots
  // always play as recorded.
  float pitch = 1;
  bool loop = false;
  bool playOnCreate = false;

  void play();
  void stop();
  void playOneShot(const ClipRef& clip, float volumeScale = 1.0f);
  bool isPlaying() const;
  double startedAt() const { return startedAt_; }

  struct OneShot {
    ClipRef clip;
    float volumeScale;
    double startedAt;
  };
  // One-shots still sounding (the device mixes them; finished ones are dropped).
  const std::vector<OneShot>& oneShots() const { return oneShots_; }
  std::uint64_t playCount() const { return plays_; }

  void onAttached() override;
  void onActiveChanged(bool active) override;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;

 private:
  double now() const;
  bool playing_ = false;
  double startedAt_ = 0;
  std::uint64_t plays_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
