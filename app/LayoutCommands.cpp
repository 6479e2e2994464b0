// The layout is built afresh for each answer, with every panel transition at its end:
// a panel whose animator parameter is true counts as shown, one going out as hidden.
// Rectangles are canvas units, [x, y, width, height] from the bottom left corner; a
// text's width is measured with the window's font.
#include "app/LayoutCommands.h"

#include <string>

#include "platform/gl/font_atlas.h"
#include "platform/gl/ui_layout.h"
#include "platform/sdl/ad_presenter.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_sdk_pump.h"

namespace curbside {
namespace {

Json rect(const engine::UiRect& r) { return Json::array({r.x, r.y, r.w, r.h}); }

// Sent with each successful answer of the commands below, since a rectangle in canvas units says
// little without the size of the canvas.
Json canvasOf(engine::Engine& e) {
  engine::Vec2 c = engine::UiLayout::canvasFor(e.system().screenWidth, e.system().screenHeight);
  return Json::array({c.x, c.y});
}

// The font the window draws with, for the width of texts (loaded once; blank without it).
const engine::FontAtlas& font() {
  // Built at the first call, so a script that never asks about a text does not load the font.
  static const engine::FontAtlas atlas = [] {
    engine::FontAtlas a;
    std::string error;
    a.load(engine::FontAtlas::kDefaultFont, error);
    return a;
  }();
  return atlas;
}

// std::stoi throws on a word without a number or one too big for an int, but stops quietly at the
// first character it cannot use. Comparing `used` catches that: "640px" uses 3 of its 5 characters
// and is refused. `out` may have been written by then, so it counts only when this returns true.
bool whole(const std::string& word, int& out) {
  try {
    std::size_t used = 0;
    out = std::stoi(word, &used);
    return used == word.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

// The commands keep the references and the window pointer they are given, so the engine, the
// session and the window must all outlast the last command run.
void addLayoutCommands(engine::Engine& e, ScriptSession& session, engine::SdlPlatform* window) {
  session.addCommand("screen", [&e, window](const Words& args) {
    int w = 0, h = 0;
    if (args.size() != 2 || !whole(args[0], w) || !whole(args[1], h))
      return ScriptSession::fail("usage: screen WIDTH HEIGHT (pixels)");
    if (w < kSmallestScreen || h < kSmallestScreen || w > kLargestScreen || h > kLargestScreen)
      return ScriptSession::fail("a screen is 64 to 8192 pixels each way");
    // The window has the last word on its size: what it reports after the resize is what the
    // engine is told and what the script is answered. Without a window the asked size is taken as
    // it is.
    if (window) {
      window->resize(w, h);
      w = window->width();
      h = window->height();
    }
    e.system().screenWidth = w;
    e.system().screenHeight = h;
    return Json{{"ok", true}, {"width", w}, {"height", h}, {"canvas", canvasOf(e)}};
  });

  session.addCommand("layout", [&e, &session](const Words& args) {
    if (args.empty() || args.size() > 2) return ScriptSession::fail("usage: layout TARGET [CHILD]");
    std::string error;
    engine::SceneObject* o = session.resolveTarget(args[0], error);
    if (!o) return ScriptSession::fail(error);
    if (args.size() == 2) {
      engine::SceneObject* child = o->findChild(args[1]);
      if (!child) return ScriptSession::fail("'" + args[0] + "' has no child '" + args[1] + "'");
      o = child;
    }
    engine::UiLayout layout;
    layout.build(e, e.system().screenWidth, e.system().screenHeight, 0);
    for (const engine::UiItem& it : layout.items()) {
      // The first item that belongs to the object gives the answer; later ones of the same object
      // are not looked at.
      if (it.object != o) continue;
      // An item with alpha 0 still has a place, so its rectangle is given although it counts as
      // not shown.
      Json out{{"ok", true}, {"shown", it.alpha > 0}, {"rect", rect(it.rect)}, {"canvas", canvasOf(e)}};
      if (auto* t = o->get<engine::Text>()) out["textWidth"] = font().width(t->text, t->fontSize);
      return out;
    }
    // The object exists but the layout holds no item for it. That is an answer and not a failure,
    // so a test can check that something is hidden.
    return Json{{"ok", true}, {"shown", false}, {"rect", nullptr}, {"canvas", canvasOf(e)}};
  });

  session.addCommand("banners", [&e](const Words& args) {
    if (!args.empty()) return ScriptSession::fail("usage: banners");
    Json list = Json::array();
    // Without the simulated network the list stays empty and the command still succeeds.
    if (auto* pump = e.subsystem<engine::SimulatedSdkPump>()) {
      engine::Vec2 canvas = engine::UiLayout::canvasFor(e.system().screenWidth, e.system().screenHeight);
      for (const auto& b : pump->ads().visibleBanners())
        list.push_back({{"label", b.label}, {"rect", rect(engine::AdPresenter::bannerRect(b.size, b.anchor, canvas))}});
    }
    return Json{{"ok", true}, {"banners", list}, {"canvas", canvasOf(e)}};
  });

  session.addCommand("adcard", [&e](const Words& args) {
    if (!args.empty()) return ScriptSession::fail("usage: adcard");
    std::optional<engine::AdDisplay::Format> format;
    // `format` stays empty when there is no simulated network as well as when no full-screen ad is
    // up. Its value is used for nothing else: the card's layout depends on the canvas alone.
    if (auto* pump = e.subsystem<engine::SimulatedSdkPump>()) format = pump->ads().fullScreenOnScreen();
    if (!format)
      return Json{{"ok", true}, {"shown", false}, {"close", nullptr}, {"action", nullptr}, {"canvas", canvasOf(e)}};
    engine::AdPresenter::CardLayout card =
        engine::AdPresenter::cardLayout(engine::UiLayout::canvasFor(e.system().screenWidth, e.system().screenHeight));
    return Json{{"ok", true},
                {"shown", true},
                {"close", rect(card.close)},
                {"action", rect(card.action)},
                {"canvas", canvasOf(e)}};
  });
}

}  // namespace curbside
