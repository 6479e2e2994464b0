// The engine's invariants (CURBSIDE_ASSERT): one that holds calls nobody; a broken one
// goes to the handler with its message, its condition and its place, and the default
// handler stops the program saying so. Off only in a Release build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assert.h"

namespace {

std::vector<std::string> heard;

void remember(const char* condition, const char* message, const char* file, int line) {
  heard.push_back(std::string(message) + " | " + condition + " | " + file + ":" + std::to_string(line));
}

}  // namespace

TEST(EngineInvariants, ABrokenOneGoesToTheHandlerWithItsMessageConditionAndPlace) {
#ifdef CURBSIDE_RELEASE
  GTEST_SKIP() << "invariants are not checked in a Release build";
#endif
  heard.clear();
  engine::AssertHandler previous = engine::setAssertHandler(remember);
  int evaluated = 0;
  CURBSIDE_ASSERT(++evaluated == 1, "holds");
  const int line = __LINE__ + 1;
  CURBSIDE_ASSERT(evaluated == 2, "the count is two");
  EXPECT_EQ(engine::setAssertHandler(previous), remember);
  EXPECT_EQ(evaluated, 1) << "the condition is evaluated once";
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], "the count is two | evaluated == 2 | " + std::string(__FILE__) + ":" + std::to_string(line));
}

TEST(EngineInvariantsDeathTest, ByDefaultABrokenOneStopsTheProgramSayingWhy) {
#ifdef CURBSIDE_RELEASE
  GTEST_SKIP() << "invariants are not checked in a Release build";
#endif
  EXPECT_DEATH(CURBSIDE_ASSERT(1 + 1 == 3, "a free slot holds no object"),
               "Engine invariant broken at .*assert_test.cpp:[0-9]+: a free slot holds no object \\(1 \\+ 1 == 3\\)");
}
