// The lanes are the driving lanes of the town's road grid, each the length of its road,
// one each way: traffic keeps to the right, so on a road along x the lane heading +x
// lies on its -z side, on a road along z the lane heading +z on its +x side.
#include "scenes/gameplay/RecoveryPiece.h"

#include "scenes/town/TownPlan.h"
#include "scenes/ui/UiKit.h"
#include "vehicle/TaxiRecovery.h"

namespace scenes {
namespace {

// From the centre line to the middle of the driving lane (the one beside the kerb lane).
constexpr float kDrivingLane = (town::kRoadWidth * 0.5f - 3.2f) * 0.5f;

std::vector<TaxiRecovery::Lane> townLanes(const town::Roads& roads) {
  std::vector<TaxiRecovery::Lane> lanes;
  float lo = roads.coordinate(0), hi = roads.coordinate(roads.count - 1);
  for (int i = 0; i < roads.count; ++i) {
    float c = roads.coordinate(i);
    lanes.push_back({{lo, 0, c - kDrivingLane}, {hi, 0, c - kDrivingLane}});  // along x, heading +x
    lanes.push_back({{hi, 0, c + kDrivingLane}, {lo, 0, c + kDrivingLane}});
    lanes.push_back({{c + kDrivingLane, 0, lo}, {c + kDrivingLane, 0, hi}});  // along z, heading +z
    lanes.push_back({{c - kDrivingLane, 0, hi}, {c - kDrivingLane, 0, lo}});
  }
  return lanes;
}

}  // namespace

void addTaxiRecovery(engine::Engine& e, engine::SceneObject& hudPanel, const town::Roads& roads) {
  auto& recovery = e.create("TaxiRecovery", &hudPanel).add<TaxiRecovery>();
  recovery.Lanes = townLanes(roads);
  // Middle of the screen, over the road ahead: where the eyes are when the car won't go.
  auto& button = ui::plateButton(e, hudPanel, "RecoverBtn", ui::centred({0.5f, 0.5f}, {0, 150}, {260, 84}), "RECOVER",
                                 ui::Style::Primary, 32);
  button.onClick.add(recovery, "RecoverBtnFunction");
  button.object().setActive(false);
  recovery.RecoverBtn = button.object();
}

}  // namespace scenes
