// Reads sound clips from the assets folder. WAV (16-bit PCM, any channel count, mixed
// down to mono) and Ogg Vorbis (decoded by stb_vorbis) are read here; a missing or unreadable file gives a silent clip
// and one error line, so a lost asset never stops the game. Loading reads only a clip's
// format and length; its samples are decoded when a source first plays it, so a scene's
// clips cost no load time and no memory until they sound (most never do in a visit).
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/small_file.h"

namespace engine {
namespace {

// Far above any clip of the game (the longest is a few seconds).
constexpr std::size_t kMaxClipBytes = 64u << 20;

using Bytes = std::span<const unsigned char>;  // the file's bytes, unsigned

std::uint32_t u32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// The format and length into `clip`, and the samples too when `decode`.
bool readWav(Bytes d, AudioClip& clip, bool decode) {
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
  int channels = 0, bits = 0, rate = 0;
  std::size_t pos = 12;
  while (pos + 8 <= d.size()) {
    std::uint32_t size = u32(&d[pos + 4]);
    const unsigned char* body = &d[pos + 8];
    if (pos + 8 + size > d.size()) size = static_cast<std::uint32_t>(d.size() - pos - 8);
    if (!std::memcmp(&d[pos], "fmt ", 4) && size >= 16) {
      if (u16(body) != 1) return false;  // PCM only
      channels = u16(body + 2);
      rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
    } else if (!std::memcmp(&d[pos], "data", 4)) {
      if (channels <= 0 || bits != 16 || rate <= 0) return false;
      std::size_t frames = size / (2u * static_cast<unsigned>(channels));
      clip.samples.resize(decode ? frames : 0);
      for (std::size_t f = 0; f < clip.samples.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += static_cast<std::int16_t>(u16(body + (f * channels + c) * 2)) / 32768.0f;
        clip.samples[f] = sum / static_cast<float>(channels);
      }
      clip.sampleRate = rate;
      clip.seconds = static_cast<float>(frames) / static_cast<float>(rate);
      return true;
    }
    pos += 8 + size + (size & 1);
  }
  return false;
}

bool readOgg(Bytes d, AudioClip& clip, bool decode) {
  if (d.size() < 4 || std::memcmp(d.data(), "OggS", 4) || d.size() > static_cast<std::size_t>(INT_MAX)) return false;
  if (!decode) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(d.data(), static_cast<int>(d.size()), &error, nullptr);
    if (!v) return false;
    stb_vorbis_info info = stb_vorbis_get_info(v);
    unsigned frames = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_close(v);
    if (frames == 0 || info.channels <= 0 || info.sample_rate == 0) return false;
    clip.sampleRate = static_cast<int>(info.sample_rate);
    clip.seconds = static_cast<float>(frames) / static_cast<float>(info.sample_rate);
    return true;
  }
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_memory(d.data(), static_cast<int>(d.size()), &channels, &rate, &pcm);
  if (frames <= 0 || channels <= 0 || rate <= 0 || !pcm) {
    std::free(pcm);
    return false;
  }
  clip.samples.resize(static_cast<std::size_t>(frames));
  for (std::size_t f = 0; f < clip.samples.size(); ++f) {
    float sum = 0;
    for (int c = 0; c < channels; ++c)
      sum += pcm[f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] / 32768.0f;
    clip.samples[f] = sum / static_cast<float>(channels);
  }
  std::free(pcm);
  clip.sampleRate = rate;
  clip.seconds = static_cast<float>(frames) / static_cast<float>(rate);
  return true;
}

// Reads the file, and its samples too when `decode`; false when it is missing or not a
// clip this reads.
bool readClip(const std::string& fileName, AudioClip& clip, bool decode) {
  // Read whole: a stream read byte by byte took a few milliseconds of every load.
  std::string file, error;
  SmallFile::read(assetPath("sounds/" + fileName), kMaxClipBytes, file, error);
  const Bytes data{reinterpret_cast<const unsigned char*>(file.data()), file.size()};
  return readWav(data, clip, decode) || readOgg(data, clip, decode);
}

}  // namespace

ClipRef loadClip(const std::string& fileName, float fallbackSeconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = fileName.substr(0, fileName.find_last_of('.'));
  if (!readClip(fileName, *clip, false)) {
    if (Engine::exists()) Engine::current().log().error("Sound clip '" + fileName + "' could not be read");
    clip->samples.clear();
    clip->seconds = fallbackSeconds;
    return clip;
  }
  clip->renderOnFirstPlay = [fileName](AudioClip& c) {
    // The length stays what loading read: sources already keep time by it.
    AudioClip read;
    if (readClip(fileName, read, true) && read.sampleRate == c.sampleRate) {
      c.samples = std::move(read.samples);
    } else if (Engine::exists()) {
      Engine::current().log().error("Sound clip '" + fileName + "' could not be read; it stays silent");
    }
  };
  return clip;
}

}  // namespace engine
