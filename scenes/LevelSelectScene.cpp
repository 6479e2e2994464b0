// The view behind the cards is a small harbour built with the levels' own pieces.
#include "scenes/LevelSelectScene.h"

#include "art/ui_icons.h"
#include "levels/LevelSelector.h"
#include "levels/LockBadge.h"
#include "platform/render.h"
#include "scenes/LevelScenes.h"
#include "scenes/levels/HarbourCourse.h"
#include "scenes/levels/LevelFlowPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/UiKit.h"

namespace scenes {
namespace {

using engine::Vec3;

// The pieces are laid first and build comes last, as in the levels. Those pass its result to
// connectCourse; here it is dropped, because the view has no level flow to connect.
void buildView(engine::Engine& e) {
  HarbourCourse c(e);
  c.road({0, 0, 0}, {0, 0, 80}, 10);
  c.quay({-40, 20}, {-12, 90}, 0, false);
  for (int i = 0; i < 5; ++i) c.container({-30, 0, 30 + static_cast<float>(i) * 12}, 90, i, 1 + i % 3);
  c.gate("ViewGate", {0, 0, 40}, 0, 10);
  c.finishArch({0, 0, 70}, 0, 10);
  c.shore(-200, 200, 130, false, 7);
  c.build({-40, 0}, {40, 90});
  auto& cam = e.create("ListCamera");
  cam.add<engine::Camera>().farClip = 700;
  // The camera stands ten units before the road's start, raised and to one side, and looks down
  // along the pier towards the finish arch at z 70.
  cam.setPosition({26, 16, -10});
  cam.lookAt({-4, 0, 60});
}

}  // namespace

void buildLevelSelect(engine::Engine& e) {
  addAudioManager(e);
  buildView(e);

  auto& canvas = ui::canvas(e);
  auto& band = ui::image(e, canvas, "ListBand", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -20}, {0, 380}}, "",
                         {0.03f, 0.05f, 0.09f, 0.55f});
  // The band runs the full width behind the cards and is only decoration, so it must not catch
  // touches.
  band.raycastTarget = false;
  ui::text(e, canvas, "ListTitle", ui::pin({0.5f, 1}, {0, -60}, {700, 80}), "SELECT LEVEL", 58);
  auto& back = ui::plateButton(e, canvas, "BackBtn", ui::pin({0, 1}, {110, -60}, {170, ui::kTapSize}), "BACK",
                               ui::Style::Secondary);
  ui::loadsScene(back, "VehicleStore");

  engine::UiIcons::registerAll();
  auto& selector = e.create("LevelSelector").add<LevelSelector>();
  const float width = 180, gap = 20;
  // Centres the row on the screen: with six cards the pitch is 200, so the first centre is at -500
  // and the last at 500. A change to kLevelCount moves the start by itself.
  float x = -(width + gap) * (kLevelCount - 1) * 0.5f;
  for (int n = 1; n <= kLevelCount; ++n) {
    std::string name = "LevelBtn" + std::to_string(n);
    // A dark plate behind the card: a locked card shows faded against it.
    ui::image(e, canvas, name + "Plate", ui::pin({0.5f, 0.5f}, {x, -20}, {width, 260}), "rounded",
              {0.06f, 0.07f, 0.1f, 0.9f});
    auto& b = ui::plateButton(e, canvas, name, ui::pin({0.5f, 0.5f}, {x, -20}, {width, 260}), "", ui::Style::Primary);
    ui::text(e, b.object(), name + "Number", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 120}}, std::to_string(n), 110,
             ui::lookOf(ui::Style::Primary).text);
    ui::text(e, b.object(), name + "Title", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-16, 60}}, kLevelTitles[n - 1], 26,
             ui::lookOf(ui::Style::Primary).text);
    // A lock over the middle of the card while the level is not open yet.
    auto& lock =
        ui::image(e, b.object(), name + "Lock", ui::pin({0.5f, 0.5f}, {0, 4}, {96, 96}), "ui/lock", ui::kWhite);
    // The badge component gets an object of its own and holds references to the button and the
    // lock picture, because the picture itself starts inactive just below.
    auto& badge = e.create(name + "LockBadge").add<LockBadge>();
    badge.button = b;
    badge.badge = lock.object();
    lock.object().setActive(false);
    ui::callsWith(b, selector, "select", levelSceneName(n));
    // Pushed in loop order, so index 0 holds the button of level 1; keep the order if cards are
    // added.
    selector.levelbtns.push_back(b);
    x += width + gap;
  }
}

}  // namespace scenes
