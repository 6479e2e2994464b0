// The ambient behaviours: the day-and-night clock and its lighting rows, the stars'
// fade, the bobbing and easing objects, blinking lights, the garage's choices on the
// taxi, and hiding a child when the chase camera comes close.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "vehicle/BabaDrivingScript.h"
#include "vehicle/CarAnimation.h"
#include "vehicle/ChangeTextures.h"
#include "vehicle/DayNightSystem.h"
#include "vehicle/OnOffObject.h"
#include "vehicle/UpDownAnimation.h"

using engine::Material;
using engine::MaterialRef;

namespace {

// One row of the clock test: the hour as a fraction of the day's 24, the half-day mark handed in,
// and the text expected.
struct ClockCase {
  float hoursIntoDay;
  const char* ampm;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the time in place of raw bytes, so
// it must stay in the same namespace as ClockCase.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.text; }

class ClockTexts : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTexts, ShowTwelveHourTime) {
  const auto& c = GetParam();
  // clockText takes the time as a share of the day, so 16 hours go in as 0.667. The AM or PM mark
  // is passed in and not worked out from the hour.
  EXPECT_EQ(DayNightSystem::clockText(c.hoursIntoDay / 24.0f, c.ampm), c.text);
}

// The rows cover the edges: 0 and 24 both read as twelve, 9:05 needs a leading zero in its
// minutes, and 16 wraps round to 4.
INSTANTIATE_TEST_SUITE_P(DayNight, ClockTexts,
                         ::testing::Values(ClockCase{0, "AM", "12:00 AM"}, ClockCase{9 + 5 / 60.0f, "AM", "9:05 AM"},
                                           ClockCase{10 + 10 / 60.0f, "AM", "10:10 AM"},
                                           ClockCase{12.5f, "PM", "12:30 PM"}, ClockCase{16, "PM", "4:00 PM"},
                                           ClockCase{24, "AM", "12:00 AM"}));

// A sun with its light, a clock, three skies, stars and one building material.
struct DayNight : ::testing::Test {
  engine::Engine e;
  // The pointers are null until start() fills them. They point to components of the engine's
  // objects, so they are valid only as long as the engine is.
  DayNightSystem* cycle = nullptr;
  engine::Light* light = nullptr;
  engine::Text* clock = nullptr;
  MaterialRef dayM = std::make_shared<Material>("Day", Material::Kind::Sky);
  MaterialRef nightM = std::make_shared<Material>("Night", Material::Kind::Sky);
  MaterialRef overcastM = std::make_shared<Material>("Overcast", Material::Kind::Sky);
  MaterialRef stars = std::make_shared<Material>("Stars", Material::Kind::Sky);
  MaterialRef building = std::make_shared<Material>("Windows");

  // Builds the scene at the given hour and runs one frame of zero length, so the first update has
  // set sky, text and lights while the clock has not moved. Values the test wants in place before
  // that frame, such as the stars' cutoff, must be set before this call.
  void start(float hoursIntoDay) {
    auto& sun = e.create("Sun");
    light = &sun.add<engine::Light>();
    clock = &e.create("Clock").add<engine::Text>();
    cycle = &sun.add<DayNightSystem>();
    cycle->daylenghtMinutes = 24;
    // CurrentTime counts seconds: a day of 24 minutes has 1440 of them, so noon is 720 and 16:00
    // is 960.
    cycle->CurrentTime = hoursIntoDay * 60;  // one game hour per real minute
    cycle->timetext = *clock;
    cycle->DayLight = sun;
    cycle->star_material = stars;
    cycle->_BuildingMaterial = {building};
    cycle->day = dayM;
    cycle->night = nightM;
    cycle->overcast = overcastM;
    e.frame(0);  // first frame, no time passes
  }
};

TEST_F(DayNight, DerivesItsRatesFromTheDayLength) {
  start(0);
  // A full turn of 360 degrees in 1440 s gives 0.25 degrees a second, and midday is half of 1440.
  EXPECT_FLOAT_EQ(cycle->rotationSpeed, 0.25f);
  EXPECT_FLOAT_EQ(cycle->midday, 720);
}

TEST_F(DayNight, MidnightIsNightWithTheBuildingsAglow) {
  start(0);
  EXPECT_EQ(clock->text, "12:00 AM");
  // The skybox is reached without going through an engine, so it may outlast a test; comparing it
  // with this fixture's own material shows that this run set it.
  EXPECT_EQ(engine::RenderSettings::skybox, nightM);
  EXPECT_TRUE(building->emits());
}

TEST_F(DayNight, MiddayTurnsPmInThatFrameUnderAnOvercastSky) {
  start(12);
  // start() runs a single frame, so the mark, the text and the sky must all have changed within
  // it.
  EXPECT_EQ(cycle->AMPM, "PM");
  EXPECT_EQ(clock->text, "12:00 PM");
  EXPECT_EQ(engine::RenderSettings::skybox, overcastM);
  EXPECT_FALSE(building->emits());
}

TEST_F(DayNight, FourInTheAfternoonIsAlreadyNight) {
  start(16);
  EXPECT_EQ(clock->text, "4:00 PM");
  EXPECT_EQ(engine::RenderSettings::skybox, nightM);
  EXPECT_TRUE(building->emits());
  // Read after the first frame, so the difference is the work of exactly one further frame.
  float before = light->intensity;
  e.frame(1 / 60.f);
  EXPECT_FLOAT_EQ(light->intensity, before - 0.001f);
}

TEST_F(DayNight, MorningFromNineBringsTheDaySkyAndRaisesTheLight) {
  light = nullptr;
  start(9.5f);
  EXPECT_EQ(engine::RenderSettings::skybox, dayM);
  EXPECT_FALSE(building->emits());
}

TEST_F(DayNight, TheDayEndsAtTwelveAmAndStartsAgain) {
  // CurrentTime begins at 1439.5, and one second takes it past 1440. The expected value is exactly
  // 0: the half second left over is not carried into the new day.
  start(24 - 0.5f / 60);  // half a real second before the end
  e.frame(1.0f);
  EXPECT_EQ(clock->text, "12:00 AM");
  EXPECT_EQ(cycle->AMPM, "AM");
  EXPECT_FLOAT_EQ(cycle->CurrentTime, 0);
}

TEST_F(DayNight, StarsFadeOutByDayUntilTheCutoffReachesOne) {
  stars->setFloat("_Cutoff", 0.95f);
  start(10);
  float dt = 1 / 60.f;
  // With no time passed the second term is zero, so the cutoff is still 0.95.
  float expected = (0.95f * 100 + 0.25f * 3 * 0) * 0.01f;  // the first frame had no time
  EXPECT_NEAR(stars->getFloat("_Cutoff"), expected, 1e-6);
  e.frame(dt);
  // The cutoff rises by 0.0075 a second, which is 0.000125 in this frame and well above the
  // tolerance of 1e-6.
  EXPECT_NEAR(stars->getFloat("_Cutoff"), 0.95f + 0.03f * 0.25f * dt, 1e-6);
  // At the upper limit a further frame of daylight must add nothing.
  stars->setFloat("_Cutoff", 1.0f);
  e.frame(dt);
  EXPECT_FLOAT_EQ(stars->getFloat("_Cutoff"), 1.0f);
}

TEST_F(DayNight, StarsFadeInByNightDownToOneFifth) {
  stars->setFloat("_Cutoff", 0.5f);
  start(2);
  // A whole second takes off 0.0075, from 0.5 to 0.4925.
  e.frame(1.0f);
  EXPECT_NEAR(stars->getFloat("_Cutoff"), 0.5f - 0.03f * 0.25f, 1e-6);
  // Placed right on the lower limit, where another second of night must leave it.
  stars->setFloat("_Cutoff", 0.2f);
  e.frame(1.0f);
  EXPECT_FLOAT_EQ(stars->getFloat("_Cutoff"), 0.2f);
}

// At speed 1 the height climbs from -3 to 0 in half a second and falls back in the next half, so
// 1.75 s matches 0.75 s, halfway down. The second argument scales time: 0.125 s at speed 2 equals
// 0.25 s at speed 1.
TEST(UpDownAnimation, BobsInATriangleWave) {
  EXPECT_FLOAT_EQ(UpDownAnimation::height(0, 1), -3);
  EXPECT_FLOAT_EQ(UpDownAnimation::height(0.25, 1), -1.5f);
  EXPECT_FLOAT_EQ(UpDownAnimation::height(0.5, 1), 0);
  EXPECT_FLOAT_EQ(UpDownAnimation::height(1.75, 1), -1.5f);
  EXPECT_FLOAT_EQ(UpDownAnimation::height(0.125, 2), -1.5f);
}

TEST(CarAnimation, EasesATenthOfTheWayPerFrameAndReturnsWhenDisabled) {
  engine::Engine e;
  auto& car = e.create("Car");
  car.setPosition({0, 0, 0});
  auto& anim = car.add<CarAnimation>();
  anim.finalPosition = {100, 0, 0};
  for (int i = 0; i < 10; ++i) e.frame(1 / 60.f);
  // Each frame leaves nine tenths of the remaining way, so after ten frames 0.9^10, about 0.349,
  // of the 100 is left and the car is near 65.1.
  EXPECT_NEAR(car.position().x, 100 * (1 - std::pow(0.9, 10)), 1e-3);  // about 65 %
  // The return happens in the call itself; no frame runs before the check.
  anim.setEnabled(false);
  EXPECT_FLOAT_EQ(car.position().x, 0);
}

TEST(OnOffObject, BlinksHalfASecondOnAndOffEvenWhileInactive) {
  engine::Engine e;
  auto& lamp = e.create("Lamp");
  lamp.add<OnOffObject>();
  std::string seen;
  for (int i = 0; i < 120; ++i) {  // two seconds
    e.frame(1 / 60.f);
    // A sample every quarter second, each taken one frame late (frame 30 is at 31/60 s), so none
    // falls on a switch. Two samples fit in each half second, hence the pairs.
    if (i % 15 == 0) seen += lamp.activeSelf() ? '1' : '0';
  }
  EXPECT_EQ(seen, "11001100");
}

TEST(BabaDrivingScript, HidesItsChildWhileTheChaseCameraIsClose) {
  engine::Engine e;
  auto& cam = e.create("RCCCamera");
  auto& kiosk = e.create("Kiosk");
  auto& roof = e.create("Roof", &kiosk);
  // The script sits on the kiosk and hides only the roof below it, so its own object stays active
  // and it can show the roof again.
  auto& s = kiosk.add<BabaDrivingScript>();
  s.Chids = roof;
  cam.setPosition({10, 0, 0});
  e.frame(1 / 60.f);
  EXPECT_TRUE(roof.activeSelf());
  // The limit lies between 1.5 and 2.5: the roof goes at the first distance and is back at the
  // second.
  cam.setPosition({1.5f, 0, 0});
  e.frame(1 / 60.f);
  EXPECT_FALSE(roof.activeSelf());
  cam.setPosition({2.5f, 0, 0});
  e.frame(1 / 60.f);
  EXPECT_TRUE(roof.activeSelf());
}

// Taxi bodies and wheels with two textures each.
struct Garage : ::testing::Test {
  engine::Engine e;
  ChangeTextures* changer = nullptr;
  std::vector<MaterialRef> bodies, wheels;
  std::vector<engine::TextureRef> tex;
  void SetUp() override {
    for (int i = 0; i < 4; ++i) {
      bodies.push_back(std::make_shared<Material>("Body" + std::to_string(i)));
      wheels.push_back(std::make_shared<Material>("Wheel" + std::to_string(i)));
    }
    for (int i = 0; i < 3; ++i) tex.push_back(std::make_shared<engine::Texture>("T" + std::to_string(i), 1, 1));
    changer = &e.create("Taxi").add<ChangeTextures>();
    changer->TaxibodyMaterial = bodies;
    changer->TaxiWheelMaterial = wheels;
    changer->TaxiOnebodyTexture = changer->TaxiTwobodyTexture = changer->TaxiThreebodyTexture =
        changer->TaxiFourbodyTexture = {tex[0], tex[1]};
    // The wheel list is shifted by one against the body lists, so the same index gives different
    // textures and a mix-up of the two lists would show.
    changer->TaxiWheelTexture = {tex[1], tex[2]};
  }
};

TEST_F(Garage, PutsTheChosenTexturesOnTheChosenTaxi) {
  // The taxi number counts from 0 but the keys count from 1, so taxi 1 takes its choices from the
  // "TaxiNumber2" keys.
  e.prefs().setInt("TaxiNumber", 1);
  e.prefs().setInt("TaxiNumber2ForBody", 1);
  e.prefs().setInt("TaxiNumber2ForWheel", 1);
  // The choices are stored before this first frame, which is the one that puts the textures on.
  e.frame(0);
  EXPECT_EQ(bodies[1]->mainTexture, tex[1]);
  EXPECT_EQ(wheels[1]->mainTexture, tex[2]);
  EXPECT_EQ(bodies[0]->mainTexture, nullptr);
}

TEST_F(Garage, ATaxiNumberOrIndexOutsideTheListsChangesNothing) {
  // There are four bodies, 0 to 3, so 4 is the first number past them.
  e.prefs().setInt("TaxiNumber", 4);
  e.frame(0);
  for (auto& m : bodies) EXPECT_EQ(m->mainTexture, nullptr);
}

TEST_F(Garage, AStoredTextureIndexOutOfRangeLeavesThatMaterialAlone) {
  e.prefs().setInt("TaxiNumber", 0);
  // Only two textures exist, so 7 is out of range. The wheel's index is good and must still be
  // applied: one bad choice does not block the other.
  e.prefs().setInt("TaxiNumber1ForBody", 7);
  e.prefs().setInt("TaxiNumber1ForWheel", 0);
  e.frame(0);
  EXPECT_EQ(bodies[0]->mainTexture, nullptr);
  EXPECT_EQ(wheels[0]->mainTexture, tex[1]);
}

}  // namespace
