// One passenger trip on the taxi tests' compact game-play screen, played through the
// headless runner's script protocol as a player would (call, accept, park, doors,
// boarding walk, destination, park, doors, walk-out, fare, interstitial, next), with the
// whole engine at work: game logic, Bullet physics, Recast navigation and the simulated
// ad network.
//
// Reported per run: frames per second of the trip (logic, physics, navigation), the
// slowest single frame of the trip (a player's tap counts with the frame it lands in, so
// the navigation-mesh rebuilds behind the door buttons are inside it), the two rebuilds
// themselves, and, apart, the scene load with its first full build.
//
//   build/release/bench/passenger_trip_bench             # all cores for the mesh builds
//   taskset -c 0 build/release/bench/passenger_trip_bench  # one core
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "ads/MyAdmobAds_Manager.h"
#include "app/GameSetup.h"
#include "app/ScriptSession.h"
#include "platform/bullet/physics_world.h"
#include "platform/engine.h"
#include "platform/navigation.h"
#include "platform/recast/navigation.h"
#include "platform/sim/simulated_ad_network.h"
#include "platform/sim/simulated_consent_service.h"
#include "platform/sim/simulated_sdk_pump.h"
#include "state/MyStaticMannager.h"
#include "taxi/CanavasMannager.h"
// The test screen is built from the taxi tests' own source, so the benchmark plays
// exactly the scene the tests play.
#include "tests/taxi/GamePlayTestScene.cpp"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A player's session whose frames are timed one by one. Commands that act between frames
// (taps, placing the taxi) are added to the frame that follows them.
class TimedTrip {
 public:
  TimedTrip() {
    MyStaticMannager::resetForTests();
    MyAdmobAds_Manager::resetForTests();
    e_ = std::make_unique<engine::Engine>();
    engine::addSimulatedSdks(*e_, engine::SimulatedAdNetwork::create(), engine::SimulatedConsentService::create({}));
    e_->addSubsystem(std::make_unique<engine::PhysicsWorld>());
    e_->addSubsystem(std::make_unique<engine::Navigation>());
    e_->scenes().add("GamePlayTest", [](engine::Engine& en) { taxi_testing::buildGamePlayTest(en, {}); });
    s_ = std::make_unique<curbside::ScriptSession>(*e_, 1 / 60.0f);
    curbside::addSubsystemCommands(*e_, *s_);
  }
  ~TimedTrip() {
    s_.reset();
    e_.reset();
    MyStaticMannager::resetForTests();
    MyAdmobAds_Manager::resetForTests();
  }

  double loadMs = 0, tripMs = 0, slowestFrameMs = 0, pickupRebuildMs = 0, dropOffRebuildMs = 0;
  long tripFrames = 0;
  bool ok = true;

  void play() {
    auto t = Clock::now();
    command("pref set MyMusicValue float 0.8");
    command("load GamePlayTest");
    loadMs = msSince(t);
    pending_ = 0;
    framesFor(15.1f);  // the first call
    command("click AcceptCallBtn");
    CanavasMannager& screen = *CanavasMannager::MyGPMannager_Instance.get();
    int pickup = screen.indexP;
    park(pickup, 1);
    command("click OpenDoorParkBtn");
    pickupRebuildMs = surface().lastBuild().milliseconds;
    framesUntil(10, [&] { return e_->find("Passenger" + std::to_string(screen.index), true)->parent() != nullptr; });
    command("click CloseDoorParkBtn");
    framesFor(3.1f);
    int destination = -1;
    for (int i = 0; i < taxi_testing::kStops; ++i)
      if (e_->find("Stop" + std::to_string(i), true)->activeSelf()) destination = i;
    park(destination, 0);
    command("click OpenDoorFinalBtn");
    dropOffRebuildMs = surface().lastBuild().milliseconds;
    framesFor(10.1f);
    command("click CloseDoorFinalBtn");
    framesFor(3.1f);
    framesUntil(6, [&] { return e_->find("CompletePannel", true)->activeSelf(); });
    command("click NextBtn");
    frame();
    ok = ok && e_->prefs().getInt("TotalTripTime") == 1;
  }

 private:
  engine::NavSurface& surface() { return *e_->find("Ground", true)->get<engine::NavSurface>(); }

  void command(const std::string& line) {
    auto t = Clock::now();
    curbside::Json answer = *s_->run(line);
    pending_ += msSince(t);
    ok = ok && answer.value("ok", false);
  }
  void frame() {
    auto t = Clock::now();
    s_->run("frames 1");
    double ms = pending_ + msSince(t);
    pending_ = 0;
    tripMs += ms;
    ++tripFrames;
    slowestFrameMs = std::max(slowestFrameMs, ms);
  }
  void framesFor(float seconds) {
    for (int n = static_cast<int>(seconds * 60); n > 0; --n) frame();
  }
  template <class Done>
  void framesUntil(float seconds, Done done) {
    for (int n = static_cast<int>(seconds * 60); n > 0 && !done(); --n) frame();
    ok = ok && done();
  }
  // The taxi placed in a stop's bay, held there until the bay is reached.
  void park(int stop, int phaseAfter) {
    engine::Vec3 at = e_->find("Stop" + std::to_string(stop), true)->position();
    command("place TaxiClassic " + std::to_string(at.x) + " 0.05 " + std::to_string(at.z) + " 0");
    framesUntil(8, [&] { return e_->prefs().getInt("ParkingValue") == phaseAfter; });
  }

  std::unique_ptr<engine::Engine> e_;
  std::unique_ptr<curbside::ScriptSession> s_;
  double pending_ = 0;
};

void PassengerTrip(benchmark::State& state) {
  double fps = 0, slowest = 0, pickup = 0, dropOff = 0, load = 0;
  long runs = 0;
  for (auto _ : state) {
    TimedTrip trip;
    trip.play();
    if (!trip.ok) {
      state.SkipWithError("the trip did not complete");
      return;
    }
    fps += static_cast<double>(trip.tripFrames) / (trip.tripMs / 1000);
    slowest = std::max(slowest, trip.slowestFrameMs);
    pickup = std::max(pickup, trip.pickupRebuildMs);
    dropOff = std::max(dropOff, trip.dropOffRebuildMs);
    load = std::max(load, trip.loadMs);
    ++runs;
    state.counters["frames"] = static_cast<double>(trip.tripFrames);
  }
  state.counters["fps"] = fps / static_cast<double>(runs);
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["pickup_rebuild_ms"] = pickup;
  state.counters["dropoff_rebuild_ms"] = dropOff;
  state.counters["load_ms"] = load;
}
BENCHMARK(PassengerTrip)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
