// The menu scenes as data: "Consent" opens the app and comes first in build order; each
// screen can be started on its own (it brings the audio and ad managers with it), sets
// every reference its scripts use, and loads without an error line; the garage's lists
// are the lists of TaxiLiveries, which the game-play scene uses too.
#include <set>

#include "MenuSession.h"
#include "menus/Garage.h"
#include "menus/MyMusicGamePlayMannager.h"
#include "platform/field_tools.h"
#include "scenes/SceneCatalog.h"
#include "scenes/vehicles/TaxiLiveries.h"

using namespace menus_testing;

namespace {

// References that the scripts fill in while they run.
const std::set<std::string> kSetAtRunTime = {"MyAdmobAds_Manager.AdBreakPanel"};

const char* const kMenuScenes[] = {"Consent", "Splash", "MainMenu", "LevelModes", "Garage"};

std::string withoutIndex(const std::string& field) { return field.substr(0, field.find('[')); }

}  // namespace

TEST_F(MenuSession, TheConsentScreenOpensTheAppAndComesFirst) {
  EXPECT_STREQ(scenes::firstScene(), "Consent");
  EXPECT_EQ(e->scenes().name(0), "Consent");
}

class EachMenuScene : public MenuSession, public ::testing::WithParamInterface<const char*> {};

TEST_P(EachMenuScene, StartsOnItsOwnWithEveryReferenceSet) {
  play({std::string("load ") + GetParam()});
  EXPECT_NE(MyMusicGamePlayMannager::MyMusicGP_Instance.get(), nullptr);
  // Every screen after the consent screen can reach the ad manager; the consent screen
  // runs before any ad, so it has none.
  EXPECT_EQ(MyAdmobAds_Manager::Instance.get() != nullptr, std::string(GetParam()) != "Consent");
  std::vector<std::string> missing;
  e->findObject([&](engine::SceneObject& o) {
    for (auto* b : o.getAll<engine::Behaviour>())
      for (const std::string& f : engine::emptyReferences(*b))
        if (!kSetAtRunTime.contains(std::string(b->className()) + "." + withoutIndex(f)))
          missing.push_back(o.name() + ": " + b->className() + "." + f);
    return false;
  });
  EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
  Json log = run("log");
  EXPECT_TRUE(log["error"].empty()) << log.dump();
}

INSTANTIATE_TEST_SUITE_P(Menus, EachMenuScene, ::testing::ValuesIn(kMenuScenes),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MenuSession, TheGaragesListsAreTheLiveriesOfTheGame) {
  play({"load Garage"});
  Garage& g = *Garage::G_Instance.get();
  const auto& liveries = scenes::taxiLiveries();
  ASSERT_EQ(g.TaxiArray.size(), liveries.size());
  for (std::size_t i = 0; i < liveries.size(); ++i) {
    SCOPED_TRACE(liveries[i].key);
    EXPECT_EQ(g.TaxiArray[i].get()->name(), liveries[i].key) << "the object's name is the ownership key";
    EXPECT_EQ(g.TaxibodyMaterial[i], scenes::taxiBodyMaterial(static_cast<int>(i)));
    EXPECT_EQ(g.TaxiWheelMaterial[i], scenes::taxiWheelMaterial(static_cast<int>(i)));
    const auto* bodies = g.bodyTextures(static_cast<int>(i));
    ASSERT_NE(bodies, nullptr);
    ASSERT_EQ(bodies->size(), liveries[i].bodyTextures.size());
    for (std::size_t t = 0; t < bodies->size(); ++t) EXPECT_EQ((*bodies)[t]->name, liveries[i].bodyTextures[t]);
  }
  ASSERT_EQ(g.TaxiWheelTexture.size(), scenes::wheelTextures().size());
  for (std::size_t t = 0; t < g.TaxiWheelTexture.size(); ++t)
    EXPECT_EQ(g.TaxiWheelTexture[t]->name, scenes::wheelTextures()[t]);
  EXPECT_GE(g.MyColorLock.size(), 6u);
  EXPECT_EQ(g.MyWheelLock.size(), g.TaxiWheelTexture.size()) << "one wheel slot per shared wheel";
}
