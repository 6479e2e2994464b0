// The sound card: an SDL audio device fed from the main thread. Each frame it tops
// the device's queue up to a short lead over the present with freshly mixed samples,
// so no second thread ever reads the scene. Without a device the game stays silent.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sound_mixer.h"

namespace engine {

class SoundDevice {
 public:
  static constexpr double kLeadSeconds = 0.07;

  // A device, or a silent stand-in (with the reason in `why`) when none can be opened.
  static std::unique_ptr<SoundDevice> open(std::string& why);
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  ~SoundDevice();

  // Mixes what the queue is short of, up to kLeadSeconds ahead of the engine's clock.
  void update(const Engine& engine);
  bool silent() const { return device_ == 0; }

 private:
  SoundDevice() = default;
  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<SoundMixer> mixer_;
  double mixedUntil_ = 0;  // engine time of the next sample to queue
  std::vector<float> buffer_;
};

}  // namespace engine
