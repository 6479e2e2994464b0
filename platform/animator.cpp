// What the script protocol's `get` shows of an animator.
#include "platform/animator.h"

#include <nlohmann/json.hpp>

namespace engine {

void Animator::report(nlohmann::ordered_json& out) const {
  nlohmann::ordered_json p = nlohmann::ordered_json::object();
  for (auto& [k, v] : params_) p[k] = v;
  out["params"] = p;
  out["animatorEnabled"] = enabled();
  if (!state_.empty()) out["state"] = state_;
}

}  // namespace engine
