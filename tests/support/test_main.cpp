// The test executables' entry point. A broken wiring check stops the test program in
// every build type, so a scene the project wired wrong cannot pass a test.
#include <gtest/gtest.h>

#include "platform/wiring.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::setWiringFailuresFatal(true);
  return RUN_ALL_TESTS();
}
