// What the window's surroundings do to the saved game: the phone's system sending the app to
// the background (the unsaved change is written at once, and the store's timer waits until
// the app is back), the system ending it, and the X server going away under the window (its
// connection cut, or the window destroyed by another program), after which the game cannot
// go on but its store is written first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/RunnerProcess.h"
#include "tests/app/VirtualScreen.h"

using namespace runner_testing;
namespace fs = std::filesystem;

namespace {

// The coins the store's file holds right now (-1: none), read while the game runs.
int coinsOnDisk(const fs::path& dir) {
  std::ifstream in(dir / "prefs");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("i \"TotalCoins\" ", 0) == 0) return std::stoi(line.substr(15));
  return -1;
}

TEST(WindowLife, GoingToTheBackgroundWritesTheStoreAndItsTimerWaitsForTheReturn) {
  const fs::path dir = freshFolder("background");
  Runner r(dir.string(), false);
  const struct {
    const char* line;
    int onDisk;  // after the line
  } kSteps[] = {
      {"pref set TotalCoins int 5", -1},
      {"app background", 5},  // at once, without a frame
      {"pref set TotalCoins int 6", 5},
      {"seconds 5", 5},  // away: the timer does not run
      {"app foreground", 5},
      {"seconds 2", 5},    // 3 s counted from the return
      {"seconds 1.5", 6},  //
      {"pref set TotalCoins int 7", 6},
      {"app terminating", 7},  // the system ends the app
  };
  for (const auto& step : kSteps) {
    EXPECT_EQ(r.ask(step.line)["ok"], true) << step.line;
    EXPECT_EQ(coinsOnDisk(dir), step.onDisk) << "after " << step.line;
  }
  EXPECT_EQ(r.ask("app sideways")["ok"], false);
  EXPECT_EQ(r.finish(), 1) << "the refused line";
  fs::remove_all(dir);
}

// Destroys every top-level window of the display, as another program (a window manager's
// kill, a tool) can: through Xlib from Python, which the build needs anyway.
bool destroyEveryWindow(const std::string& display) {
  const std::string script =
      "import ctypes as c\n"
      "x = c.CDLL('libX11.so.6'); x.XOpenDisplay.restype = c.c_void_p; x.XDefaultRootWindow.restype = c.c_ulong\n"
      "d = c.c_void_p(x.XOpenDisplay(None)); root = x.XDefaultRootWindow(d)\n"
      "r, p, n, kids = c.c_ulong(), c.c_ulong(), c.c_uint(), c.POINTER(c.c_ulong)()\n"
      "x.XQueryTree(d, c.c_ulong(root), c.byref(r), c.byref(p), c.byref(kids), c.byref(n))\n"
      "for i in range(n.value): x.XDestroyWindow(d, c.c_ulong(kids[i]))\n"
      "x.XSync(d, 0)\n"
      "raise SystemExit(0 if n.value else 1)\n";
  const std::string cmd = "DISPLAY=" + display + " python3 -c \"" + script + "\"";
  return std::system(cmd.c_str()) == 0;
}

struct DisplayLossCase {
  const char* name;
  bool killServer;  // else the window is destroyed
  int exitCode;     // a lost connection ends the game as a quit signal does; a failed request as Xlib does
};

void PrintTo(const DisplayLossCase& c, std::ostream* os) { *os << c.name; }

class DisplayLoss : public ::testing::TestWithParam<DisplayLossCase> {};

TEST_P(DisplayLoss, WritesTheStoreBeforeTheGameEnds) {
  const DisplayLossCase& c = GetParam();
  VirtualScreen screen(1280, 720);
  if (screen.display().empty()) GTEST_SKIP() << "no Xvfb to make a screen with";
  const fs::path dir = freshFolder(c.name);
  ::setenv("DISPLAY", screen.display().c_str(), 1);
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  Runner r({"--data-dir", dir.string()}, false, (dir.string() + ".stderr"));
  ::unsetenv("DISPLAY");
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(r.ask("frames 2")["ok"], true);
  ASSERT_EQ(r.ask("pref set TotalCoins int 4242")["ok"], true);
  if (c.killServer) {
    screen.stop(SIGKILL);
  } else {
    ASSERT_TRUE(destroyEveryWindow(screen.display()));
  }
  r.send("frames 30");  // the game's next word to the display finds it gone
  EXPECT_EQ(r.finish(), c.exitCode);
  EXPECT_EQ(coinsOnDisk(dir), 4242);
  std::ifstream err(dir.string() + ".stderr");
  const std::string said{std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>()};
  if (c.killServer) {
    EXPECT_NE(said.find("the connection to the display was lost; the game is saved"), std::string::npos) << said;
  }
  fs::remove_all(dir);
  fs::remove(dir.string() + ".stderr");
}

INSTANTIATE_TEST_SUITE_P(Each, DisplayLoss,
                         ::testing::Values(DisplayLossCase{"XServerKilled", true, 0},
                                           DisplayLossCase{"WindowDestroyedByAnotherProgram", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
