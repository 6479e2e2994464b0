// Calls into the page's script (web/page.js); each is answered at once. And the pixel
// ratio SDL sizes the canvas by.
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <algorithm>

namespace engine::WebPage {
namespace {

// clang-format off
EM_JS(double, pageRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, canvasCssWidth, (), { return Module.canvas.clientWidth | 0; });
EM_JS(int, canvasCssHeight, (), { return Module.canvas.clientHeight | 0; });
EM_JS(void, pageReady, (int scripted), { Module.curbsideReady(!!scripted); });
EM_JS(void, pageFatal, (const char* why), { Module.curbsideFatal(UTF8ToString(why)); });
EM_JS(int, pageNetwork, (), {
  const c = navigator.connection;
  return !navigator.onLine ? 0 : c && c.type === "cellular" ? 1 : 2;
});
EM_JS(void, pageKeepAwake, (int on), { Module.curbsideKeepAwake(!!on); });
EM_JS(void, pageVibrate, (int milliseconds), { Module.curbsideVibrate(milliseconds); });
EM_JS(void, pageSettingsShown, (int shown), { Module.curbsideSettingsShown(!!shown); });
// clang-format on

}  // namespace

double canvasPixelRatio() { return std::min(pageRatio(), kMostCanvasPixelsPerCssPixel); }
int cssWidth() { return std::max(canvasCssWidth(), 1); }
int cssHeight() { return std::max(canvasCssHeight(), 1); }
void gameReady(bool scripted) { pageReady(scripted ? 1 : 0); }
void fatal(const std::string& why) { pageFatal(why.c_str()); }
Reachability network() {
  int state = pageNetwork();
  return state == 0 ? Reachability::None : state == 1 ? Reachability::Carrier : Reachability::Lan;
}
void keepAwake(bool on) { pageKeepAwake(on ? 1 : 0); }
void vibrate(int milliseconds) { pageVibrate(milliseconds); }
void settingsShown(bool shown) { pageSettingsShown(shown ? 1 : 0); }

}  // namespace engine::WebPage

// SDL sizes the canvas's drawing buffer by this Emscripten function, at start and on each
// resize. Defined here, it is linked in place of Emscripten's own (which answers the
// page's ratio), so the canvas keeps to canvasPixelRatio().
extern "C" double emscripten_get_device_pixel_ratio() { return engine::WebPage::canvasPixelRatio(); }
