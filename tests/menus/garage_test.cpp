// The garage as a player pages, buys and paints: paging wraps at both ends and closes
// the panels; taxis, colour slots and wheel slots are bought only with enough coins;
// choices land in the shared materials and the store for the game-play taxi; free
// coins pay 500; and store values that point outside the garage's lists change nothing.
#include <algorithm>

#include "MenuSession.h"
#include "menus/Garage.h"
#include "scenes/vehicles/TaxiLiveries.h"

using namespace menus_testing;

namespace {

// Each string serves twice: as the name of the taxi's object in the scene and as the store key
// that holds 1 once the taxi is owned. The order is the garage's own, so a taxi's position here is
// its index in TaxiValue and TaxiNumber.
const std::vector<std::string> kTaxis = {"TaxiClassic", "TaxiCity", "TaxiVan", "TaxiSport"};

class GarageScreen : public MenuSession {
 protected:
  // The taxi objects that are on show.
  std::vector<std::string> shown() {
    // Every match is collected rather than the first, so comparing with a one-element list also
    // proves that the other taxis are hidden, and an empty result means none is on show.
    std::vector<std::string> out;
    for (const auto& t : kTaxis)
      if (active(t)) out.push_back(t);
    return out;
  }
  // Reading the log uses its lines up: a line is found by the first call after it was written and
  // not by a second one. Tests put "log" at the end of a setup script to discard earlier lines, so
  // that a match can only come from the click under test.
  bool logged(const std::string& line) {
    auto lines = infoLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // There is no null check here, so a test has to load the Garage scene before calling this.
  Garage& garage() { return *Garage::G_Instance.get(); }
};

}  // namespace

TEST_F(GarageScreen, AFreshStoreShowsTheFirstTaxiOwnedAndTheSecondForSale) {
  play({"load Garage"});
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiClassic"});
  EXPECT_EQ(pref("TaxiNumber"), 0);
  EXPECT_EQ(pref("TaxiClassic"), 1) << "the first taxi is owned by definition";
  EXPECT_TRUE(active("SelectBtn"));
  EXPECT_FALSE(active("BuyBtn"));
  EXPECT_FALSE(active("TaxiPrice"));
  play({"click RightBtn"});
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiCity"});
  EXPECT_TRUE(active("BuyBtn"));
  EXPECT_TRUE(active("TaxiPrice"));
  EXPECT_FALSE(active("SelectBtn"));
  EXPECT_EQ(text("TaxiPriceText"), "5000");
  EXPECT_EQ(text("TaxiCityName"), "City");
  EXPECT_FALSE(active("TaxiClassicName")) << "only the shown taxi's name is up";
}

TEST_F(GarageScreen, PagingWrapsRoundAtBothEndsAndClosesThePanels) {
  play({"load Garage", "click LeftBtn"});
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiSport"});
  // TaxiValue is the index on show, while TaxiNumber is the selected one. Paging left from 0 wraps
  // to 3, the last of four.
  EXPECT_EQ(pref("TaxiValue"), 3);
  play({"click ColorBtn"});
  EXPECT_TRUE(active("ColorChangePannel"));
  play({"click RightBtn"});
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiClassic"});
  EXPECT_FALSE(active("ColorChangePannel"));
  play({"click WheelBtn", "click LeftBtn"});
  EXPECT_FALSE(active("WheelChangePannel"));
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiSport"});
}

TEST_F(GarageScreen, ATaxiIsBoughtOnlyWithEnoughCoins) {
  // Two steps right from index 0 reach TaxiVan, and 9999 is one coin short of its price of 10000.
  play({"pref set TotalCoins int 9999", "load Garage", "click RightBtn", "click RightBtn", "log"});
  ASSERT_EQ(shown(), std::vector<std::string>{"TaxiVan"});
  EXPECT_EQ(text("TaxiPriceText"), "10000");
  play({"click BuyBtn"});
  EXPECT_TRUE(logged("Not Enough Money"));
  EXPECT_EQ(pref("TotalCoins"), 9999);
  EXPECT_EQ(pref("TaxiVan"), 0);
  EXPECT_TRUE(active("BuyBtn"));
  EXPECT_TRUE(active("TaxiPrice"));

  // A balance equal to the price is enough and leaves 0. The garage is not reloaded, so the
  // purchase has to go by the new balance.
  play({"pref set TotalCoins int 10000", "click BuyBtn"});
  EXPECT_EQ(pref("TotalCoins"), 0);
  EXPECT_EQ(pref("TaxiVan"), 1);
  EXPECT_TRUE(active("SelectBtn"));
  EXPECT_FALSE(active("BuyBtn"));
  EXPECT_FALSE(active("TaxiPrice"));
}

TEST_F(GarageScreen, ANegativeBalanceBuysNothing) {
  // One attempt on a colour slot and one on a taxi, since each has its own purchase handler.
  // Paging to TaxiCity in between also closes the colour panel.
  play({"pref set TotalCoins int -50", "load Garage", "click ColorBtn", "click ColorLock2", "click RightBtn",
        "click BuyBtn"});
  EXPECT_EQ(pref("TotalCoins"), -50);
  EXPECT_EQ(pref("ColorLock2"), 0);
  EXPECT_EQ(pref("TaxiCity"), 0);
}

TEST_F(GarageScreen, AColourSlotBoughtForTwoHundredIsBoughtForEveryTaxi) {
  play({"pref set TotalCoins int 199", "load Garage", "click ColorBtn", "log", "click ColorLock3"});
  EXPECT_TRUE(logged("Not Enough Money"));
  EXPECT_EQ(pref("TotalCoins"), 199);
  EXPECT_TRUE(active("ColorLock3"));
  play({"pref set TotalCoins int 200", "click ColorLock3"});
  EXPECT_EQ(pref("TotalCoins"), 0);
  // A bought slot is stored as 2, unlike a taxi, whose ownership is stored as 1.
  EXPECT_EQ(pref("ColorLock3"), 2);
  EXPECT_FALSE(active("ColorLock3")) << "the marker goes at once";
  // Paging closes the panel, so it has to be opened again before its markers can count as active.
  play({"click RightBtn", "click ColorBtn"});
  EXPECT_FALSE(active("ColorLock3")) << "on the next taxi too";
  EXPECT_TRUE(active("ColorLock2"));
  // A slot key holding anything but 2 is locked.
  relaunch();
  play({"pref set ColorLock2 int 1", "load Garage", "click ColorBtn"});
  EXPECT_TRUE(active("ColorLock2"));
  EXPECT_FALSE(active("ColorLock3")) << "bought on the earlier launch";
}

TEST_F(GarageScreen, AWheelChosenForTheFourthTaxiIsStoredForItAndWornByItsMaterial) {
  // One step left wraps to index 3, the fourth taxi. The 200 coins pay for exactly one wheel slot,
  // and buying it does not yet choose it; that takes the click on WheelSlot3 below.
  play({"pref set TotalCoins int 200", "load Garage", "click LeftBtn", "click WheelBtn", "click WheelLock3"});
  EXPECT_EQ(pref("TotalCoins"), 0);
  EXPECT_FALSE(active("WheelLock3"));
  play({"click WheelSlot3"});
  EXPECT_EQ(pref("TaxiNumber4ForWheel"), 3);
  EXPECT_FALSE(active("WheelChangePannel"));
  // The two 3s differ in meaning: the first is the taxi's index, the second the wheel slot just
  // chosen.
  EXPECT_EQ(garage().TaxiWheelMaterial[3]->mainTexture->name, scenes::wheelTextures()[3]);
  EXPECT_EQ(scenes::taxiWheelMaterial(3), garage().TaxiWheelMaterial[3]) << "the material the game-play taxi wears";
  play({"click ColorBtn", "click ColorSlot4"});
  // Taxi numbers in these keys count from 1, so index 3 is written as TaxiNumber4; the expected
  // value 4 is the colour slot, which counts from 0.
  EXPECT_EQ(pref("TaxiNumber4ForBody"), 4);
  EXPECT_EQ(scenes::taxiBodyMaterial(3)->mainTexture->name, scenes::taxiLiveries()[3].bodyTextures[4]);
  // Asks whether the key exists, because an unset key reads as 0, just like a choice of slot 0.
  EXPECT_FALSE(hasPref("TaxiNumber1ForBody")) << "the other taxis keep their choices";
}

TEST_F(GarageScreen, TheColourAndWheelPanelsShutEachOther) {
  play({"load Garage", "click WheelBtn"});
  EXPECT_TRUE(active("WheelChangePannel"));
  play({"click ColorBtn"});
  EXPECT_TRUE(active("ColorChangePannel"));
  EXPECT_FALSE(active("WheelChangePannel"));
  play({"click ColorBtn"});
  EXPECT_FALSE(active("ColorChangePannel"));
  EXPECT_FALSE(active("WheelChangePannel"));
}

TEST_F(GarageScreen, TheColourSwatchesShowTheShownTaxisOwnColours) {
  play({"load Garage", "click RightBtn", "click ColorBtn", "frames 1"});
  const auto& colours = scenes::taxiLiveries()[1].bodyTextures;
  for (std::size_t i = 0; i < colours.size(); ++i)
    EXPECT_EQ(get("ColorSlot" + std::to_string(i))["sprite"], colours[i]) << i;
}

TEST_F(GarageScreen, SelectingATaxiStoresItAndTheNextVisitOpensOnIt) {
  // Ownership is written to the store first, as SelectBtn is up only for an owned taxi.
  play({"pref set TaxiVan int 1", "load Garage", "click RightBtn", "click RightBtn", "click SelectBtn"});
  EXPECT_EQ(pref("TaxiNumber"), 2);
  play({"frames 1"});
  EXPECT_EQ(scene(), "LevelModes");
  play({"load Garage"});
  // Opening the garage starts the paging index from the stored selection, here 2.
  EXPECT_EQ(pref("TaxiValue"), 2);
  EXPECT_EQ(shown(), std::vector<std::string>{"TaxiVan"});
  EXPECT_TRUE(active("SelectBtn"));
  play({"click BackBtn", "frames 1"});
  EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(GarageScreen, FreeCoinsPay500AndGiveTheWatchButtonBack) {
  play({"pref set TotalCoins int 20", "load Garage", "seconds 1.5", "click FreeCoinsBtn", "click WatchVideoBtn"});
  EXPECT_EQ(pref("RewardedVideoType"), 5);
  EXPECT_FALSE(interactable("WatchVideoBtn"));
  // The reward arrives some time after the click, so the balance is polled for up to 4 seconds: 20
  // + 500 = 520.
  ASSERT_TRUE(until([&] { return pref("TotalCoins") == 520; }, 4));
  EXPECT_FALSE(active("GetFreeCoinsPannel"));
  EXPECT_TRUE(interactable("WatchVideoBtn"));
  // The label named TotalCoins shares its name with the store key and needs a frame to catch up
  // with it.
  play({"frames 1"});
  EXPECT_EQ(text("TotalCoins"), "520");

  play({"ads load error", "click FreeCoinsBtn", "click WatchVideoBtn", "seconds 4"});
  EXPECT_EQ(pref("TotalCoins"), 520);
  EXPECT_TRUE(active("GetFreeCoinsPannel")) << "open until the garage is left";
  EXPECT_FALSE(interactable("WatchVideoBtn"));
}

// Indices that point outside the garage's lists: from an old or edited save, or from a
// widget wired with a slot the garage does not have.
TEST_F(GarageScreen, AStoredTaxiOutsideTheListShowsNoTaxiAndBuysOrSelectsNothing) {
  // 9 lies past the four taxis; 2147483647 is the largest 32-bit int, where adding one to page on
  // or to form a key would overflow.
  for (const char* stored : {"9", "2147483647"}) {
    SCOPED_TRACE(stored);
    play({"pref set TaxiNumber int " + std::string(stored), "pref set TotalCoins int 100000", "load Garage"});
    EXPECT_TRUE(shown().empty());
    EXPECT_FALSE(active("BuyBtn"));
    EXPECT_FALSE(active("SelectBtn"));
    // The handlers are called directly because both buttons are hidden, so the handlers themselves
    // have to refuse the index.
    play({"call Garage.BuyBtnFunction", "call Garage.SelectTaxiBtnFuntion", "frames 1"});
    EXPECT_EQ(pref("TotalCoins"), 100000);
    EXPECT_EQ(scene(), "Garage");
    EXPECT_EQ(pref("TaxiNumber"), std::stoi(stored));
    play({"call Garage.ChangeColorBtnFunction 1", "call Garage.ChangeWheelBtnFunction 1"});
    // For a stored 9 the one-based key would be 9 + 1 = 10.
    EXPECT_FALSE(hasPref("TaxiNumber10ForBody"));
    EXPECT_FALSE(hasPref("TaxiNumber10ForWheel"));
    // The panels' marks of the worn slot: none, for a taxi that is not there.
    for (const char* panel : {"ColorBtn", "WheelBtn"}) {
      play({std::string("click ") + panel, "frames 1"});
      for (int i = 0; i < 6; ++i)
        for (const char* slot : {"ColorSlotWorn", "WheelSlotWorn"})
          EXPECT_FALSE(active(slot + std::to_string(i))) << slot << i;
    }
    play({"click RightBtn"});
    EXPECT_EQ(shown(), std::vector<std::string>{"TaxiClassic"}) << "paging on finds the first taxi";
    EXPECT_TRUE(active("SelectBtn"));
  }
}

TEST_F(GarageScreen, SlotAndTextureNumbersOutsideTheListsDoNothing) {
  // 1000 coins would cover a slot at 200, so a refusal below can only be due to the slot number.
  play({"pref set TotalCoins int 1000", "load Garage", "click ColorBtn"});
  auto* before = scenes::taxiBodyMaterial(0)->mainTexture.get();
  // One below the range, the first past slots 0 to 5, and one far outside.
  for (int n : {-1, 6, 99}) {
    SCOPED_TRACE(n);
    play({"call Garage.BuyColorBtnFunction " + std::to_string(n),
          "call Garage.BuyWheelBtnFunction " + std::to_string(n),
          "call Garage.ChangeColorBtnFunction " + std::to_string(n),
          "call Garage.ChangeWheelBtnFunction " + std::to_string(n)});
    EXPECT_EQ(pref("TotalCoins"), 1000);
    EXPECT_FALSE(hasPref("ColorLock" + std::to_string(n)));
    EXPECT_FALSE(hasPref("WheelLock" + std::to_string(n)));
    EXPECT_FALSE(hasPref("TaxiNumber1ForBody"));
    EXPECT_FALSE(hasPref("TaxiNumber1ForWheel"));
    EXPECT_EQ(scenes::taxiBodyMaterial(0)->mainTexture.get(), before);
    // A valid choice closes its panel, so an open one shows that the handler stopped before that
    // step.
    EXPECT_TRUE(active("ColorChangePannel")) << "the panel stays open";
  }
}

TEST_F(GarageScreen, ALockedSlotCanBeChosenOnlyByItsWidgetNotByTheHandler) {
  // The handler does not test the lock: the marker covering the swatch is the lock.
  play({"load Garage", "click ColorBtn", "call Garage.ChangeColorBtnFunction 2"});
  EXPECT_EQ(pref("TaxiNumber1ForBody"), 2);
  // Reads the marker's own flag, not the helper's activeInHierarchy, which is also false when a
  // parent such as a closed panel is inactive.
  EXPECT_EQ(get("ColorLock2")["active"], true) << "the slot is still locked";
}
