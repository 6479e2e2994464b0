// The C-function fallback for numbers as text (used where the library lacks floating-point
// to_chars/from_chars, as in the browser build) gives what the standard functions give.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/number_text.h"

namespace {

// The unqualified engine functions are the reference and engine::portable is the fallback. Each
// float is compared as text first, then read back from that text, so a string that matches but
// loses a bit would still fail.
TEST(NumberText, TheFallbackWritesTheShortestTextThatReadsBack) {
  for (float v : {0.0f, -0.0f, 0.1f, 0.3f, 1.5f, 2.5f, -3.75f, 1.0f / 3.0f, 59.99f, 60.0f, 100.5f, 0.001f, 1e6f,
                  1234567.0f, 123456789.0f, 1e-7f, FLT_MIN, FLT_MAX, std::numeric_limits<float>::denorm_min()}) {
    std::string text = engine::portable::shortestText(v);
    EXPECT_EQ(text, engine::shortestText(v)) << v;
    float back = 0;
    ASSERT_TRUE(engine::portable::readNumber(text, back)) << text;
    // The sign needs its own check because -0.0f == 0.0f, so the value comparison below would
    // accept a lost minus.
    EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
    EXPECT_EQ(back, v) << text;
  }
  for (double v : {0.1, 2.5, 1.0 / 3.0, 1e300, 4.9e-324, 86400.25})
    EXPECT_EQ(engine::portable::shortestText(v), engine::shortestText(v)) << v;
}

TEST(NumberText, TheFallbackReadsExactlyWhatTheStandardReads) {
  struct Case {
    const char* text;
    bool fixedOnly;
  };
  // The table holds no expected results: the standard reader's answer decides each case. "1e3"
  // appears with both flags, so the exponent is tried with fixedOnly off and on.
  for (Case c : {Case{"2.5", false},
                 {"-0.125", false},
                 {"0", true},
                 {"1e3", false},
                 {"1e3", true},
                 {"", false},
                 {" 2", false},
                 {"+1", false},
                 {"0x10", false},
                 {"1.5abc", false},
                 {"1e999", false},
                 {"1e-999", false},
                 {"5e-324", false},
                 {"nan", true},
                 {"inf", true},
                 {".5", true},
                 {"5.", true},
                 {"-", false},
                 {"1,5", false}}) {
    double standard = -7, fallback = -7;
    bool standardOk = engine::readNumber(c.text, standard, c.fixedOnly);
    bool fallbackOk = engine::portable::readNumber(c.text, fallback, c.fixedOnly);
    EXPECT_EQ(fallbackOk, standardOk) << "'" << c.text << "' fixed " << c.fixedOnly;
    // Values are compared only when both readers succeed, so what a failed read leaves in its
    // output is not tested.
    if (standardOk && fallbackOk) {
      // NaN never equals itself, so two NaN results need the isnan branch to count as agreement.
      EXPECT_TRUE(fallback == standard || (std::isnan(fallback) && std::isnan(standard))) << c.text;
    }
  }
}

}  // namespace
