// Coins are read from the store every frame, as the game's coin texts are.
#include "scenes/DemoCounter.h"

#include "platform/engine.h"

void DemoCounter::onFirstFrame() {
  engine::log().info("Demo started");
  invokeRepeating("Tick", 1.0f, 1.0f);
}

void DemoCounter::onFrame() {
  if (auto* t = CoinText.get()) t->text = std::to_string(engine::prefs().getInt("TotalCoins"));
}

void DemoCounter::TapBtnFunction() {
  ++Taps;
  auto& p = engine::prefs();
  p.setInt("TotalCoins", p.getInt("TotalCoins") + 10);
}

void DemoCounter::Tick() {
  engine::log().info("tick at " + std::to_string(static_cast<int>(engine::engine().clock().time)) + " s");
}
