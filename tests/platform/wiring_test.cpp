// The wiring check: a broken invariant of the project's own data stops a test program
// with the message and the place; a release build goes on with one error line and the
// caller's step skipped.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/wiring.h"

namespace {

TEST(WiringDeathTest, ABrokenInvariantStopsTheTestsWithItsMessageAndPlace) {
  ASSERT_TRUE(engine::wiringFailuresFatal());  // the test programs switch it on
  EXPECT_TRUE(CURBSIDE_WIRED(1 + 1 == 2, "arithmetic"));
  EXPECT_DEATH(CURBSIDE_WIRED(false, "every stop has a standing point"),
               "Wiring broken at .*wiring_test.cpp:[0-9]+: every stop has a standing point");
}

TEST(Wiring, SoftABrokenInvariantIsOneErrorLineAndFalse) {
  engine::Engine e;
  engine::setWiringFailuresFatal(false);  // as a release build runs
  bool held = CURBSIDE_WIRED(false, "the taxi lists are parallel");
  engine::setWiringFailuresFatal(true);
  EXPECT_FALSE(held);
  auto errors = e.log().takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("the taxi lists are parallel"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("wiring_test.cpp"), std::string::npos) << errors[0];
}

}  // namespace
