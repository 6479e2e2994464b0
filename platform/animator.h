// Animators: named boolean parameters that scripts set, and the state they select.
// The windowed renderer plays the transitions (a panel sliding in, doors swinging);
// the game logic only sees the parameters and never waits on an animation.
#pragma once

#include <map>
#include <string>

#include "platform/scene.h"

namespace engine {

class Animator final : public ComponentOf<Animator> {
 public:
  void setBool(const std::string& name, bool value) { params_[name] = value; }
  bool getBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second;
  }
  // Plays a named state at once (for animators driven by state rather than parameters).
  void play(const std::string& state) {
    state_ = state;
    ++plays_;
  }
  const std::string& state() const { return state_; }
  int plays() const { return plays_; }
  const std::map<std::string, bool>& params() const { return params_; }
  // The parameters (by name) and the state played last; how often it was played is not a field.
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;

 private:
  std::map<std::string, bool> params_;
  std::string state_;
  int plays_ = 0;
};

}  // namespace engine
