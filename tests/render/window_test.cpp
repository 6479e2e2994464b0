// Opening the window when things are missing: no display means a clear one-line error
// (the game must not run in a window nobody sees), no sound card means a silent game
// that goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/ui.h"

namespace render_test {
namespace {

// Sets (or clears, for nullopt) environment variables for the life of the object.
class Environment {
 public:
  void set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayItRefusesWithOneLine) {
  Environment env;
  env.set("SDL_VIDEODRIVER", std::nullopt);
  env.set("DISPLAY", std::nullopt);
  env.set("WAYLAND_DISPLAY", std::nullopt);
  engine::Engine e;
  std::string error;
  auto w = engine::SdlPlatform::create(e, {}, error);
  EXPECT_EQ(w, nullptr);
  EXPECT_NE(error.find("No display"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, WithoutASoundCardTheGameGoesOnSilently) {
  Environment env;
  env.set("SDL_AUDIODRIVER", "no-such-driver");
  engine::Engine e;
  engine::WindowOptions o;
  o.width = 64;
  o.height = 36;
  o.allowHiddenDisplay = true;
  std::string error;
  auto w = engine::SdlPlatform::create(e, o, error);
  if (!w) GTEST_SKIP() << "no GL context here: " << error;
  engine::SdlPlatform& window = *w;
  e.addSubsystem(std::move(w));
  auto& speaker = e.create("Speaker").add<engine::AudioSource>();
  speaker.clip = engine::silentClip("horn", 1);
  speaker.play();
  // The sound device is opened once the first frame is shown, and found missing then.
  EXPECT_TRUE(e.log().takeInfo().empty());
  for (int i = 0; i < 5; ++i) e.frame(1.0f / 60);
  EXPECT_TRUE(window.soundSilent());
  auto info = e.log().takeInfo();
  ASSERT_EQ(info.size(), 1u);
  EXPECT_NE(info[0].find("plays silently"), std::string::npos) << info[0];
  EXPECT_TRUE(speaker.isPlaying());
  EXPECT_EQ(e.clock().frame, 5u);
  EXPECT_EQ(window.width(), 64);
}

TEST(Window, WithoutItsFontTheGameStillOpensAndSaysSo) {
  engine::Engine e;
  engine::WindowOptions o;
  o.width = 64;
  o.height = 36;
  o.allowHiddenDisplay = true;
  o.sound = false;
  o.fontPath = "/nonexistent/font.ttf";
  std::string error;
  auto w = engine::SdlPlatform::create(e, o, error);
  if (!w) GTEST_SKIP() << "no GL context here: " << error;
  auto errors = e.log().takeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Texts are not drawn"), std::string::npos) << errors[0];
  engine::SdlPlatform& window = *w;
  e.addSubsystem(std::move(w));
  auto& panel = e.create("Panel").add<engine::Panel>();
  panel.color = {1, 0, 0, 1};
  panel.layout.anchorMin = {0, 0};
  panel.layout.anchorMax = {1, 1};
  panel.layout.size = {0, 0};
  e.create("Label").add<engine::Text>().text = "hello";
  e.frame(1.0f / 60);
  auto image = window.capture();
  EXPECT_GT(image[0], 200) << "plain widgets still draw";
}

}  // namespace
}  // namespace render_test
