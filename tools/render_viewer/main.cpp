// The render viewer: opens a window on the demo town to look at what the renderer
// draws. Arrow keys drive the taxi (no physics: it simply moves), N switches day and
// night, O the overcast sky, F11 full screen, F12 a screenshot.
//   render_viewer [--size WxH] [--night] [--overcast] [--blocks n] [--no-hud] [--no-shadows] [--shot file.png] [--time
//   frames] [--angle deg] [--chase DxH]
// --shot draws one frame and writes it; --time draws that many frames as fast as it can
// and prints the milliseconds per frame. Both work on SDL's offscreen driver.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "art/demo_town.h"
#include "platform/sdl/sdl_platform.h"

int main(int argc, char** argv) {
  engine::WindowOptions options;
  options.title = "Curbside render viewer";
  bool night = false, overcast = false, hud = true, shadows = true;
  std::string shot;
  int timeFrames = 0, townBlocks = 5;
  float angle = 0, chaseDistance = 8, chaseHeight = 3;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--size") {
      std::string s = next();
      if (std::sscanf(s.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT, not '%s'\n", s.c_str());
        return 2;
      }
    } else if (a == "--night") {
      night = true;
    } else if (a == "--overcast") {
      overcast = true;
    } else if (a == "--blocks") {
      townBlocks = std::atoi(next().c_str());
    } else if (a == "--no-shadows") {
      shadows = false;
    } else if (a == "--no-hud") {
      hud = false;
    } else if (a == "--shot") {
      shot = next();
    } else if (a == "--time") {
      timeFrames = std::atoi(next().c_str());
    } else if (a == "--angle") {
      angle = static_cast<float>(std::atof(next().c_str()));
    } else if (a == "--chase") {
      std::string s = next();
      if (std::sscanf(s.c_str(), "%fx%f", &chaseDistance, &chaseHeight) != 2) {
        std::fprintf(stderr, "--chase wants DISTANCExHEIGHT, not '%s'\n", s.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr, "unknown option %s\n", a.c_str());
      return 2;
    }
  }
  bool batch = !shot.empty() || timeFrames > 0;
  options.allowHiddenDisplay = batch;
  options.vsync = !batch;
  options.sound = !batch;

  engine::Engine eng;
  std::string error;
  auto window = engine::SdlPlatform::create(eng, options, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  engine::SdlPlatform& w = *window;
  eng.addSubsystem(std::move(window));
  std::fprintf(stderr, "%s\n", w.description().c_str());

  engine::DemoTown::Options townOptions;
  townOptions.hud = hud;
  townOptions.blocks = townBlocks;
  auto town = engine::DemoTown::build(eng, townOptions);
  engine::DemoTown::setNight(town, night);
  if (overcast && !night) engine::RenderSettings::skybox = town.overcast;
  town.sun->get<engine::Light>()->shadows = shadows;
  town.taxi->setEuler({0, angle, 0});
  engine::DemoTown::chase(town, chaseDistance, chaseHeight);

  if (batch) {
    eng.frame(1.0f / 60);
    if (timeFrames > 0) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < timeFrames; ++i) eng.frame(1.0f / 60);
      w.renderer().readPixels(1, 1);  // waits for the last frame
      double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / timeFrames;
      const auto& s = w.renderer().stats();
      std::printf("%dx%d: %.2f ms per frame, %d triangles, %d draw calls, %d meshes drawn, %d culled, %d shadows\n",
                  w.width(), w.height(), ms, s.triangles, s.drawCalls, s.meshesDrawn, s.meshesCulled, s.shadowsDrawn);
    }
    if (!shot.empty() && !w.screenshot(shot)) {
      std::fprintf(stderr, "could not write %s\n", shot.c_str());
      return 1;
    }
    return 0;
  }

  bool nKey = false, oKey = false;
  while (!eng.system().quitRequested()) {
    float dt = w.waitForNextFrame();
    eng.frame(dt);
    const auto& in = eng.input();
    float speed = (in.held(engine::Key::Up) ? 14.0f : 0.0f) - (in.held(engine::Key::Down) ? 6.0f : 0.0f);
    float turn = (in.held(engine::Key::Right) ? 1.0f : 0.0f) - (in.held(engine::Key::Left) ? 1.0f : 0.0f);
    if (speed != 0) town.taxi->rotateLocal({0, turn * 70 * dt * (speed > 0 ? 1.0f : -1.0f), 0});
    town.taxi->setPosition(town.taxi->position() + town.taxi->forward() * (speed * dt));
    engine::DemoTown::chase(town, chaseDistance, chaseHeight);
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    if (keys[SDL_SCANCODE_N] && !nKey) {
      night = !night;
      engine::DemoTown::setNight(town, night);
    }
    if (keys[SDL_SCANCODE_O] && !oKey && !night)
      engine::RenderSettings::skybox = engine::RenderSettings::skybox == town.overcast ? town.day : town.overcast;
    nKey = keys[SDL_SCANCODE_N];
    oKey = keys[SDL_SCANCODE_O];
  }
  return 0;
}
