// A behaviour that writes every life-cycle call it receives into a shared journal, so
// tests can state the order of events as a list of words.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace testing_support {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::BehaviourOf<Recorder> {
 public:
  static constexpr const char* kClassName = "Recorder";
  int pings = 0;
  engine::Ref<engine::SceneObject> buddy;

  void fields(engine::FieldVisitor& v) override {
    v("pings", pings);
    v("buddy", buddy);
  }
  static void operations(engine::Operations<Recorder>& o) { o("Ping", &Recorder::Ping)("Add", &Recorder::Add); }
  void Ping() {
    note("Ping");
    ++pings;
  }
  void Add(int n) {
    note("Add" + std::to_string(n));
    pings += n;
  }

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onPhysicsStep() override {
    if (logSteps) note("step");
  }
  void onFrame() override {
    if (logFrames) note("frame");
  }
  void onAfterFrame() override {
    if (logFrames) note("after");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onQuit() override { note("quit"); }

  bool logFrames = false, logSteps = false;
  // Entries are "<object name>:<event>".
  void note(const std::string& what) { journal().push_back(object().name() + ":" + what); }
};

}  // namespace testing_support
