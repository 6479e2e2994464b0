// The vehicle store as a player meets it: a fresh install, paging at every list length,
// buying with too little and with just enough cash, leaving without play, play, and a
// store that holds an index the list does not have (an old or hand-edited save).
#include <string>

#include "tests/levels/LevelSession.h"

namespace {

using level_testing::LevelSession;

// The names of the store's vehicles, in the store's order.
const char* const kVehicles[] = {"CityHatch", "SportCoupe", "NightCruiser", "RallyGreen"};

struct Store : LevelSession {
  // Opens a store scene and lets its refresh (a tenth of a second in) run.
  void open(const std::string& scene = "VehicleStore") { play({"load " + scene, "seconds 0.2"}); }
  int shown() { return fields("StoreManager", "Store_Manager")["currentVehicle"].get<int>(); }
  // Which of the display objects are active.
  std::string displays(int count = 4) {
    std::string out;
    for (int i = 0; i < count; ++i) out += active(kVehicles[i]) ? '1' : '0';
    return out;
  }
};

TEST_F(Store, AFreshInstallShowsTheFirstVehicleOwned) {
  open();
  EXPECT_EQ(pref("currentVehicle"), 0);
  EXPECT_EQ(pref("purchasedVehicle0"), 1);
  EXPECT_EQ(displays(), "1000");
  EXPECT_TRUE(active("PlayBtn"));
  EXPECT_FALSE(active("BuyBtn"));
  EXPECT_FALSE(active("PriceImage"));
  EXPECT_EQ(text("PriceText"), "");
  EXPECT_EQ(text("CashText"), "0");
  EXPECT_FALSE(active("PreviousBtn"));
  EXPECT_TRUE(active("NextBtn"));
}

TEST_F(Store, AStoredChoiceAndOwnershipAreKept) {
  play({"pref set currentVehicle int 2", "pref set purchasedVehicle0 int 0", "pref set purchasedVehicle2 int 2",
        "pref set cash int 1234"});
  open();
  EXPECT_EQ(pref("purchasedVehicle0"), 0);  // written only when absent
  EXPECT_EQ(displays(), "0010");
  // 2 is not exactly 1: for sale.
  EXPECT_TRUE(active("BuyBtn"));
  EXPECT_FALSE(active("PlayBtn"));
  EXPECT_EQ(text("PriceText"), "Price :3500");
  EXPECT_EQ(text("CashText"), "1234");
}

// Which paging buttons show on each vehicle, for stores of one, three and four vehicles.
struct PagingCase {
  const char* scene;
  int vehicles, index;
  bool previous, next;
};
void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.scene << " on vehicle " << c.index; }

class Paging : public Store, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(Paging, OnlyTheButtonsThatLeadSomewhereShow) {
  const PagingCase& c = GetParam();
  run("pref set currentVehicle int " + std::to_string(c.index));
  open(c.scene);
  EXPECT_EQ(shown(), c.index);
  EXPECT_EQ(active("PreviousBtn"), c.previous);
  EXPECT_EQ(active("NextBtn"), c.next);
  std::string expected(static_cast<std::size_t>(c.vehicles), '0');
  expected[static_cast<std::size_t>(c.index)] = '1';
  EXPECT_EQ(displays(c.vehicles), expected);
}

INSTANTIATE_TEST_SUITE_P(Stores, Paging,
                         ::testing::Values(PagingCase{"StoreOfOne", 1, 0, false, false},
                                           PagingCase{"StoreOfThree", 3, 0, false, true},
                                           PagingCase{"StoreOfThree", 3, 1, true, true},
                                           PagingCase{"StoreOfThree", 3, 2, true, false},
                                           PagingCase{"VehicleStore", 4, 3, true, false}));

TEST_F(Store, PagingWalksThroughEveryVehicleAndBack) {
  open("StoreOfThree");
  run("click NextBtn");
  EXPECT_EQ(displays(3), "010");
  EXPECT_EQ(text("PriceText"), "Price :2000");
  run("click NextBtn");
  EXPECT_EQ(displays(3), "001");
  EXPECT_FALSE(active("NextBtn"));
  refused("click NextBtn");
  run("click PreviousBtn");
  run("click PreviousBtn");
  EXPECT_EQ(displays(3), "100");
  EXPECT_EQ(text("PriceText"), "");
  EXPECT_FALSE(active("PreviousBtn"));
}

TEST_F(Store, PagingPastEitherEndDoesNothing) {
  open("StoreOfThree");
  run("call Store_Manager.PreviousVehicle");
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(displays(3), "100");
  play({"click NextBtn", "click NextBtn", "call Store_Manager.NextVehicle"});
  EXPECT_EQ(shown(), 2);
  EXPECT_EQ(displays(3), "001");
  EXPECT_TRUE(active("PreviousBtn"));
}

TEST_F(Store, TooLittleCashShowsTheNoticeForTwoSeconds) {
  run("pref set cash int 1999");
  open();
  run("click NextBtn");
  EXPECT_TRUE(active("PriceImage"));
  EXPECT_EQ(text("PriceText"), "Price :2000");
  run("click BuyBtn");
  EXPECT_TRUE(active("NotEnoughCash"));
  EXPECT_EQ(pref("cash"), 1999);
  EXPECT_EQ(pref("purchasedVehicle1"), -12345);
  EXPECT_TRUE(active("BuyBtn"));
  run("seconds 1.9");
  EXPECT_TRUE(active("NotEnoughCash"));
  run("seconds 0.2");
  EXPECT_FALSE(active("NotEnoughCash"));
  EXPECT_EQ(pref("cash"), 1999);
}

TEST_F(Store, JustEnoughCashBuysTheVehicleAndWritesTheStore) {
  run("pref set cash int 2000");
  open();
  run("click NextBtn");
  run("click BuyBtn");
  EXPECT_FALSE(active("NotEnoughCash"));
  EXPECT_EQ(pref("cash"), 0);
  EXPECT_EQ(pref("purchasedVehicle1"), 1);
  EXPECT_TRUE(active("PlayBtn"));
  EXPECT_FALSE(active("BuyBtn"));
  EXPECT_FALSE(active("PriceImage"));
  EXPECT_EQ(text("PriceText"), "");
  EXPECT_EQ(text("CashText"), "0");
  // On the disk at once, not only in memory.
  EXPECT_EQ(onDisk("purchasedVehicle1"), 1);
  EXPECT_EQ(onDisk("cash"), 0);
}

TEST_F(Store, LeavingWithoutPlayKeepsTheStoredChoice) {
  play({"pref set purchasedVehicle1 int 1", "pref set currentVehicle int 0"});
  open();
  run("click NextBtn");
  EXPECT_TRUE(active("PlayBtn"));
  run("click BackBtn");
  run("frames 2");
  EXPECT_EQ(pref("currentVehicle"), 0);
}

TEST_F(Store, PlayStoresTheShownVehicleAndGoesToTheLevelList) {
  run("pref set purchasedVehicle1 int 1");
  open();
  run("click NextBtn");
  run("click PlayBtn");
  EXPECT_EQ(pref("currentVehicle"), 1);
  EXPECT_EQ(onDisk("currentVehicle"), 1);
  run("frames 2");
  EXPECT_EQ(scene(), "LevelSelect");
}

// A stored index outside the list: nothing is shown, and no handler reads outside it.
class StrayIndex : public Store, public ::testing::WithParamInterface<int> {};

TEST_P(StrayIndex, TheHandlersDoNothing) {
  play({"pref set currentVehicle int " + std::to_string(GetParam()), "pref set cash int 9000"});
  open();
  EXPECT_EQ(displays(), "0000");
  for (const char* button : {"PlayBtn", "BuyBtn", "PreviousBtn", "NextBtn", "PriceImage"})
    EXPECT_FALSE(active(button)) << button;
  play({"call Store_Manager.NextVehicle", "call Store_Manager.PreviousVehicle", "call Store_Manager.BuyVehicle",
        "call Store_Manager.PlayLevel", "call Store_Manager.ShowPriceCoins 1", "call Store_Manager.SwitchVehicle"});
  EXPECT_EQ(shown(), GetParam());
  EXPECT_EQ(displays(), "0000");
  EXPECT_EQ(pref("cash"), 9000);
  EXPECT_EQ(pref("currentVehicle"), GetParam());
  EXPECT_FALSE(active("NotEnoughCash"));
  EXPECT_EQ(text("PriceText"), "");
  EXPECT_TRUE(active("BackBtn"));  // the way out stays
}

INSTANTIATE_TEST_SUITE_P(OutsideTheList, StrayIndex, ::testing::Values(-1, 4, 2147483647));

}  // namespace
