// What the script protocol's `get` shows of drawn things.
#include "platform/render.h"

#include <nlohmann/json.hpp>

namespace engine {

void LineRenderer::report(nlohmann::ordered_json& out) const {
  out["lineEnabled"] = enabled();
  auto pts = nlohmann::ordered_json::array();
  for (auto p : points) pts.push_back({p.x, p.y, p.z});
  out["linePoints"] = pts;
  out["lineColor"] = {startColor.r, startColor.g, startColor.b, startColor.a};
  out["lineWidth"] = startWidth;
}

}  // namespace engine
