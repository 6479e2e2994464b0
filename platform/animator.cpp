// What the script protocol's `get` shows of an animator.
#include "platform/animator.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// Hands an animator's parameters to a field visitor as a list of name and value pairs, and reports
// them as one JSON object keyed by name.
struct Parameter {
  std::string name;
  bool value = false;
  void fields(FieldVisitor& v) {
    v("name", name);
    v("value", value);
  }
};
}  // namespace

void Animator::fields(FieldVisitor& v) {
  std::vector<Parameter> list;
  for (auto& [k, on] : params_) list.push_back({k, on});
  v("parameters", list);
  // Rebuilding from the list drops entries the visitor removed; of a repeated name, the last value
  // stays.
  params_.clear();
  for (auto& p : list) params_[p.name] = p.value;
  v("state", state_);
}

void Animator::report(nlohmann::ordered_json& out) const {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (auto& [k, v] : params_) p[k] = v;
  out["params"] = p;
  out["animatorEnabled"] = enabled();
  if (!state_.empty()) out["state"] = state_;
}

}  // namespace engine
