// The level list: levels open in turn from "levelreached" (1 when nothing is stored),
// a locked card shows a lock and takes no tap, an open one starts its level.
#include <string>

#include "scenes/LevelScenes.h"
#include "tests/levels/LevelSession.h"

namespace {

using level_testing::LevelSession;

struct LockCase {
  const char* name;
  int stored;        // -1: nothing stored
  const char* open;  // one character per card, '1' open
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LevelList : public LevelSession, public ::testing::WithParamInterface<LockCase> {
 protected:
  std::string openCards() {
    std::string out;
    for (int n = 1; n <= scenes::kLevelCount; ++n) out += interactable("LevelBtn" + std::to_string(n)) ? '1' : '0';
    return out;
  }
  // '1' for each card that shows no lock.
  std::string unlockedLooks() {
    std::string out;
    for (int n = 1; n <= scenes::kLevelCount; ++n) {
      curbside::Json lock = run("get LevelBtn" + std::to_string(n) + "Lock");
      EXPECT_EQ(lock["sprite"], "ui/lock");
      out += lock["activeInHierarchy"].get<bool>() ? '0' : '1';
    }
    return out;
  }
};

TEST_P(LevelList, CardsFromTheOpenCountOnAreLockedAndShowALock) {
  const LockCase& c = GetParam();
  if (c.stored >= 0) run("pref set levelreached int " + std::to_string(c.stored));
  run("load LevelSelect");
  EXPECT_EQ(openCards(), c.open);
  EXPECT_EQ(unlockedLooks(), c.open) << "on the first frame already";
  run("frames 2");
  EXPECT_EQ(unlockedLooks(), c.open);
  if (c.stored < 0) {
    EXPECT_EQ(pref("levelreached"), -12345);  // reading it writes nothing
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, LevelList,
                         ::testing::Values(LockCase{"NothingStored", -1, "100000"}, LockCase{"One", 1, "100000"},
                                           LockCase{"Three", 3, "111000"}, LockCase{"Five", 5, "111110"},
                                           LockCase{"Six", 6, "111111"}, LockCase{"MoreThanThereAre", 9, "111111"},
                                           LockCase{"ZeroLocksEvenTheFirst", 0, "000000"}));

TEST_F(LevelSession, ALockedCardTakesNoTapAndAnOpenOneStartsItsLevel) {
  run("pref set levelreached int 2");
  run("load LevelSelect");
  refused("click LevelBtn3");
  run("frames 1");
  EXPECT_EQ(scene(), "LevelSelect");
  run("click LevelBtn2");
  run("frames 2");
  EXPECT_EQ(scene(), "Level2");
}

TEST_F(LevelSession, BackLeadsToTheVehicleStore) {
  run("load LevelSelect");
  run("click BackBtn");
  run("frames 2");
  EXPECT_EQ(scene(), "VehicleStore");
}

}  // namespace
