// The SDL device: SDL's portable calls where they fit.
#include "platform/sdl/sdl_device.h"

#include <SDL2/SDL.h>

#include <memory>

#include "platform/assets.h"
#include "platform/web_address.h"

namespace engine {

bool SdlDevice::openUrl(const std::string& url) {
  // SDL hands the address to the system's opener as one argument, with no shell.
  return isWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

bool SdlDevice::readAsset(const std::string& relative, std::string& bytes, std::string& error) {
  bytes.clear();
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(assetPath(relative).c_str(), "rb"), SDL_RWclose);
  if (!file) {
    error = SDL_GetError();
    return false;
  }
  char buf[16384];
  for (;;) {
    const size_t n = SDL_RWread(file.get(), buf, 1, sizeof buf);
    if (n == 0) break;
    bytes.append(buf, n);
  }
  return true;
}

std::string SdlDevice::locale() {
  std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return "";
  std::string tag = locales->language;
  if (locales->country) tag += std::string("-") + locales->country;
  return tag;
}

}  // namespace engine
