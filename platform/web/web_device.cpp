// The browser's device: the page's tab opener and language, the packed data's files.
#include "platform/web/web_device.h"

#include <emscripten.h>

#include "platform/assets.h"
#include "platform/web_address.h"

// clang-format off
EM_JS(void, openInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(void, browserLanguage, (char* out, int size), { stringToUTF8(navigator.language || "", out, size); });
// clang-format on

namespace engine {

bool WebDevice::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
  openInNewTab(url.c_str());
  return true;
}

bool WebDevice::readAsset(const std::string& relative, std::string& bytes, std::string& error) {
  return readAssetFile(relative, bytes, error);
}

std::string WebDevice::locale() {
  char tag[64] = {};
  browserLanguage(tag, sizeof tag);
  return tag;
}

}  // namespace engine
