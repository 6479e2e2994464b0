// The demo scene: a canvas with a coin text and a tap button, and the flags holder.
#include "scenes/DemoScene.h"

#include "platform/ui.h"
#include "scenes/DemoCounter.h"
#include "state/MyStaticMannager.h"

namespace scenes {

void buildDemo(engine::Engine& e) {
  e.create("GameState").add<MyStaticMannager>();
  auto& canvas = e.create("Canvas");
  canvas.add<engine::Panel>();
  auto& coins = e.create("CoinText", &canvas);
  auto& text = coins.add<engine::Text>();
  text.layout = {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {300, 60}};
  auto& counter = e.create("Counter").add<DemoCounter>();
  counter.CoinText = text;
  auto& tap = e.create("TapButton", &canvas);
  tap.add<engine::Image>().sprite = "button";
  tap.add<engine::Button>().onClick.add(counter, "TapBtnFunction");
}

}  // namespace scenes
