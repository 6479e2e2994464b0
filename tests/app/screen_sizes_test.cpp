// The windowed game on screens of other sizes than the window's first one: full screen on a
// 1920×1080 and on a wide 1688×780 screen, and a window resized after it opened. Each runs
// the real executable on its own X server (Xvfb) and looks at its screenshots: the menu
// must fill the whole picture, not a 1280×720 corner of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "tests/app/VirtualScreen.h"

namespace {

namespace fs = std::filesystem;
using runner_testing::VirtualScreen;

// The game on that screen, playing `script`; its answers, one per line.
std::vector<nlohmann::json> play(const std::string& display, const fs::path& dir, bool fullscreen,
                                 const std::string& script) {
  std::ofstream(dir / "script.txt") << script;
  // (Mesa leaks inside itself when a GL context is made: no leak check for the window.)
  std::string cmd = "DISPLAY=" + display + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 " +
                    std::string(CURBSIDE_BINARY) + (fullscreen ? " --fullscreen" : "") + " --script " +
                    (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() + " 2>/dev/null";
  std::vector<nlohmann::json> answers;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return answers;
  char buf[65536];
  while (std::fgets(buf, sizeof buf, p)) answers.push_back(nlohmann::json::parse(buf));
  ::pclose(p);
  return answers;
}

// The share of a picture's rows, in its top and right bands, that hold anything but black:
// drawn into a corner, the rest of the picture stays black.
double drawnShareOfTopRight(const fs::path& png, int expectWidth, int expectHeight) {
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(png.string().c_str(), &w, &h, &channels, 3);
  if (!data) return -1;
  EXPECT_EQ(w, expectWidth);
  EXPECT_EQ(h, expectHeight);
  long drawn = 0, total = 0;
  for (int y = 0; y < h / 8; ++y)  // the top eighth (y from the top) ...
    for (int x = w / 2; x < w; ++x, ++total) {
      const unsigned char* px = data + (static_cast<std::size_t>(y) * w + x) * 3;
      if (px[0] > 8 || px[1] > 8 || px[2] > 8) ++drawn;
    }
  for (int y = 0; y < h; ++y)  // ... and the right eighth
    for (int x = w - w / 8; x < w; ++x, ++total) {
      const unsigned char* px = data + (static_cast<std::size_t>(y) * w + x) * 3;
      if (px[0] > 8 || px[1] > 8 || px[2] > 8) ++drawn;
    }
  stbi_image_free(data);
  return total ? static_cast<double>(drawn) / static_cast<double>(total) : 0;
}

struct ScreenCase {
  const char* name;
  int screenWidth, screenHeight;
  bool fullscreen;
  const char* resizeTo;  // "W H" for a `window` command before the second picture, or ""
  int width, height;     // of the last picture
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenSizes : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenSizes, TheMenuFillsThePicture) {
  const ScreenCase& c = GetParam();
  VirtualScreen screen(c.screenWidth, c.screenHeight);
  if (screen.display().empty()) GTEST_SKIP() << "no Xvfb to make a screen with";
  fs::path dir =
      fs::temp_directory_path() / ("curbside-screen-" + std::string(c.name) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string script = "load MainMenu\nframes 2\nscreenshot " + (dir / "first.png").string() + "\n";
  if (*c.resizeTo)
    script += std::string("window ") + c.resizeTo + "\nframes 2\nscreenshot " + (dir / "last.png").string() + "\n";
  auto answers = play(screen.display(), dir, c.fullscreen, script);
  ASSERT_FALSE(answers.empty()) << "the game did not start on " << screen.display();
  for (auto& a : answers) EXPECT_EQ(a["ok"], true) << a.dump();
  const auto& last = answers.back();
  EXPECT_EQ(last["width"], c.width);
  EXPECT_EQ(last["height"], c.height);
  fs::path picture = dir / (*c.resizeTo ? "last.png" : "first.png");
  // The menu's backdrop reaches every edge; a corner drawing leaves these bands black.
  EXPECT_GT(drawnShareOfTopRight(picture, c.width, c.height), 0.9) << "look at " << picture;
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ScreenSizes,
    ::testing::Values(ScreenCase{"FullScreen1920x1080", 1920, 1080, true, "", 1920, 1080},
                      ScreenCase{"FullScreen1688x780", 1688, 780, true, "", 1688, 780},
                      ScreenCase{"WindowResizedLarger", 1920, 1080, false, "1600 900", 1600, 900},
                      ScreenCase{"WindowResizedToPortrait", 1920, 1080, false, "600 1000", 600, 1000},
                      ScreenCase{"FullScreenThenAWindow", 1920, 1080, true, "1000 600", 1000, 600}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
