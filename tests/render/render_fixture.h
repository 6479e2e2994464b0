// A small window on SDL's offscreen driver (Mesa draws without any display) with an
// engine, for drawing and input tests at a low resolution. Skips the test when no GL
// context can be made on this machine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/render.h"
#include "platform/sdl/sdl_platform.h"

namespace render_test {

struct Rgb {
  int r, g, b;
};

// A small window for tests: no sound, no vsync, SDL's offscreen driver accepted.
inline engine::WindowOptions testWindow(int width, int height) {
  engine::WindowOptions o;
  o.width = width;
  o.height = height;
  o.allowHiddenDisplay = true;
  o.sound = false;
  o.vsync = false;
  return o;
}

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;

  void SetUp() override {
    engine = std::make_unique<engine::Engine>();
    std::string error;
    auto p = engine::SdlPlatform::create(*engine, testWindow(kWidth, kHeight), error);
    if (!p) GTEST_SKIP() << "no GL context here: " << error;
    window = p.get();
    engine->addSubsystem(std::move(p));
  }
  void TearDown() override {
    engine.reset();
    engine::RenderSettings::reset();
  }

  // A camera at `eye` looking at `target`.
  engine::SceneObject& camera(engine::Vec3 eye, engine::Vec3 target) {
    engine::SceneObject& o = engine->create("Camera");
    o.add<engine::Camera>();
    o.setPosition(eye);
    o.lookAt(target);
    return o;
  }
  void frame() { engine->frame(1.0f / 60); }
  std::vector<std::uint8_t> capture() { return window->capture(); }
  static Rgb at(const std::vector<std::uint8_t>& image, int x, int y) {
    const std::uint8_t* p = &image[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels in the rectangle whose colour passes `test`.
  template <class F>
  static int count(const std::vector<std::uint8_t>& image, int x0, int y0, int x1, int y1, F&& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(at(image, x, y)) ? 1 : 0;
    return n;
  }

  std::unique_ptr<engine::Engine> engine;
  engine::SdlPlatform* window = nullptr;
};

}  // namespace render_test
