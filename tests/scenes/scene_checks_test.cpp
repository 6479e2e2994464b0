// The checks every scene of the game passes once it is built: a button or a slider wired
// to nothing stops the test program, naming the widget; wired ones, including pedals that
// only hear pointer down and up, pass. And every scene is built on the default render
// settings, whatever the scene before set.
#include <gtest/gtest.h>

#include <utility>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "scenes/SceneChecks.h"
#include "vehicle/ButtonInput.h"

namespace {

void wiredWidgets(engine::Engine& e) {
  auto& pedal = e.create("Pedal");
  auto& held = pedal.add<ButtonInput>();
  auto& button = pedal.add<engine::Button>();
  button.onPointerDown.add(held, "OnPointerDown");
  button.onPointerUp.add(held, "OnPointerUp");
  auto& panel = e.create("Panel");
  panel.setActive(false);  // checked although it is not shown yet
  e.create("Slider", &panel).add<engine::Slider>().onValueChanged.add([] {});
}

void aDeadButton(engine::Engine& e) {
  wiredWidgets(e);
  auto& panel = *e.find("Panel", true);
  e.create("BackBtn", &panel).add<engine::Button>();
}

void aDeadSlider(engine::Engine& e) { e.create("MusicSlider").add<engine::Slider>(); }

TEST(SceneChecksDeathTest, AWidgetWiredToNothingStopsTheTestsByName) {
  {
    engine::Engine e;
    e.scenes().add("Wired", scenes::checked<wiredWidgets>);
    e.loadSceneNow("Wired");
    EXPECT_TRUE(e.log().takeErrors().empty());
  }
  for (auto [build, name] : {std::pair{&scenes::checked<aDeadButton>, "the button BackBtn calls nothing"},
                             std::pair{&scenes::checked<aDeadSlider>, "the slider MusicSlider calls nothing"}}) {
    EXPECT_DEATH(
        {
          engine::Engine e;
          e.scenes().add("Broken", build);
          e.loadSceneNow("Broken");
        },
        name);
  }
}

void aFoggyShowroom(engine::Engine& e) {
  engine::RenderSettings::fogDensity = 0.05f;
  engine::RenderSettings::ambientIntensity = 2;
  engine::RenderSettings::shadowRadius = 5;
  e.create("Floor");
}
void aStreet(engine::Engine& e) { e.create("Street"); }

TEST(SceneChecks, EachSceneStartsFromTheDefaultRenderSettings) {
  engine::Engine e;
  e.scenes().add("Showroom", scenes::checked<aFoggyShowroom>);
  e.scenes().add("Street", scenes::checked<aStreet>);
  e.loadSceneNow("Showroom");
  EXPECT_EQ(engine::RenderSettings::fogDensity, 0.05f);
  e.loadSceneNow("Street");
  EXPECT_EQ(engine::RenderSettings::fogDensity, 0.004f);
  EXPECT_EQ(engine::RenderSettings::ambientIntensity, 1);
  EXPECT_EQ(engine::RenderSettings::shadowRadius, 36);
  engine::RenderSettings::reset();
}

}  // namespace
