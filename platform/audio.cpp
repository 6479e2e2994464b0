// Sound sources keep time on the unscaled clock, so a paused game still finishes its
// sounds, and record every start for the script protocol's `sounds`.
#include "platform/audio.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/assets.h"
#include "platform/engine.h"

namespace engine {

ClipRef silentClip(const std::string& name, float seconds) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->seconds = seconds;
  return c;
}

namespace {

void renderIfFirstPlay(const ClipRef& clip) {
  if (!clip || !clip->renderOnFirstPlay) return;
  // Clips are shared read-only; the one left to render was made writable by its maker.
  auto& c = const_cast<AudioClip&>(*clip);
  auto render = std::move(c.renderOnFirstPlay);
  c.renderOnFirstPlay = nullptr;
  render(c);
}

}  // namespace

double AudioSource::now() const { return object().engine().clock().unscaledTime; }

void AudioSource::play() {
  if (!clip) return;
  renderIfFirstPlay(clip);
  playing_ = true;
  startedAt_ = now();
  ++plays_;
  object().engine().recordSound(clip->name, object().name());
}

void AudioSource::stop() { playing_ = false; }

void AudioSource::playOneShot(const ClipRef& c, float volumeScale) {
  if (!c) return;
  renderIfFirstPlay(c);
  double t = now();
  std::erase_if(oneShots_, [t](const OneShot& s) { return t - s.startedAt > s.clip->seconds; });
  oneShots_.push_back({c, volumeScale, t});
  object().engine().recordSound(c->name, object().name());
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip || !activeAndEnabled()) return false;
  return loop || now() - startedAt_ < clip->seconds;
}

void AudioSource::onAttached() {
  if (playOnCreate && activeAndEnabled()) play();
}

void AudioSource::onActiveChanged(bool active) {
  if (!active) playing_ = false;
}

AssetLibrary<AudioClip>& clipLibrary() {
  static AssetLibrary<AudioClip> library;
  return library;
}

ClipRef findClip(const std::string& name) {
  if (ClipRef c = clipLibrary().find(name)) return c;
  // A clip read from a file is named after the file, without its ending.
  for (const char* ending : {".wav", ".ogg"}) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(assetPath("sounds/" + name + ending), ec)) return loadClip(name + ending);
  }
  return nullptr;
}

void AudioSource::fields(FieldVisitor& v) {
  v("clip", clip);
  v("volume", volume);
  v("pitch", pitch);
  v("loop", loop);
  v("playOnCreate", playOnCreate);
}

void AudioSource::report(nlohmann::ordered_json& out) const {
  out["clip"] = clip ? nlohmann::ordered_json(clip->name) : nlohmann::ordered_json();
  out["volume"] = volume;
  out["pitch"] = pitch;
  out["playing"] = isPlaying();
}

}  // namespace engine
