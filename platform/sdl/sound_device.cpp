// A mono float device at 44.1 kHz (SDL converts for the hardware). When the queue has
// run dry (a long frame), mixing restarts at the present instead of playing the past.
#include "platform/sdl/sound_device.h"

#include "platform/engine.h"

namespace engine {

std::unique_ptr<SoundDevice> SoundDevice::open(std::string& why) {
  std::unique_ptr<SoundDevice> d(new SoundDevice());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return d;
  }
  SDL_AudioSpec want{}, got{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // queued from the main thread
  d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (!d->device_) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return d;
  }
  d->mixer_ = std::make_unique<SoundMixer>(got.freq);
  SDL_PauseAudioDevice(d->device_, 0);
  return d;
}

SoundDevice::~SoundDevice() {
  if (device_) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundDevice::update(const Engine& engine) {
  if (!device_) return;
  const double now = engine.clock().unscaledTime;
  const int rate = mixer_->rate();
  double queued = SDL_GetQueuedAudioSize(device_) / (sizeof(float) * static_cast<double>(rate));
  if (queued <= 0 || mixedUntil_ < now) mixedUntil_ = now;
  int frames = static_cast<int>((kLeadSeconds - queued) * rate);
  if (frames <= 0) return;
  buffer_.resize(static_cast<std::size_t>(frames));
  mixer_->mix(engine, mixedUntil_, frames, buffer_.data());
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * sizeof(float)));
  mixedUntil_ += static_cast<double>(frames) / rate;
}

}  // namespace engine
