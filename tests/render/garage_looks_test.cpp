// The garage's showpiece as the player sees it on the turntable: the wheels show beside
// the body (a bought wheel is worth looking at), every face of the body the camera sees
// is lit, a black taxi stands out from the showroom behind it, and the Classic and the
// City have shapes of their own. Parts are told apart by drawing the view with and
// without them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render.h"
#include "script_window_fixture.h"

namespace render_test {
namespace {

using Image = std::vector<std::uint8_t>;

float luma(const Image& im, std::size_t i) { return 0.3f * im[i] + 0.59f * im[i + 1] + 0.11f * im[i + 2]; }

class GarageLooks : public ScriptWindow {
 protected:
  void SetUp() override {
    ScriptWindow::SetUp();
    if (!window) return;
    run("load Garage");
    run("seconds 0.5");
  }
  engine::SceneObject& object(const std::string& name) {
    engine::SceneObject* o = engine->find(name, true);
    EXPECT_TRUE(o) << name;
    return *o;
  }
  static void renderers(engine::SceneObject& o, std::vector<engine::MeshRenderer*>& out) {
    if (auto* r = o.get<engine::MeshRenderer>()) out.push_back(r);
    for (engine::SceneObject* c : o.children()) renderers(*c, out);
  }
  // The pixels where `part` shows in the present view: drawn once without it, and both
  // times without its shadow (which lies on the floor, not on the part).
  std::vector<bool> maskOf(engine::SceneObject& part) {
    std::vector<engine::MeshRenderer*> all;
    renderers(part, all);
    std::vector<bool> cast;
    for (auto* r : all) cast.push_back(r->castShadows), r->castShadows = false;
    Image with = window->capture();
    part.setActive(false);
    Image without = window->capture();
    part.setActive(true);
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->castShadows = cast[i];
    std::vector<bool> mask(with.size() / 4);
    for (std::size_t p = 0; p < mask.size(); ++p)
      for (int c = 0; c < 3; ++c) mask[p] = mask[p] || std::abs(with[p * 4 + c] - without[p * 4 + c]) > 6;
    return mask;
  }
  static int area(const std::vector<bool>& mask) {
    int n = 0;
    for (bool b : mask) n += b;
    return n;
  }
  // The taxi's own child objects (Body, Trim, Wheel0..3).
  std::vector<engine::SceneObject*> parts(const std::string& taxi, const std::string& prefix) {
    std::vector<engine::SceneObject*> out;
    for (engine::SceneObject* c : object(taxi).children())
      if (c->name().rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

// Seen from the side the near wheels show whole, rim and all, in front of the flank: about
// half of what the camera would see of them with the body away (the rest is the tyre's
// tread behind the flank), not only the strip under the sill (a third).
TEST_F(GarageLooks, TheWheelsShowBesideTheBody) {
  if (!window) return;
  run("place TaxiClassic 0 0.22 0 90");
  auto wheels = parts("TaxiClassic", "Wheel");
  ASSERT_EQ(wheels.size(), 4u);
  // The near side's wheels: what shows of each, against what would with the body away.
  auto body = parts("TaxiClassic", "Body");
  ASSERT_EQ(body.size(), 1u);
  const engine::Vec3 eye = object("GarageCamera").position();
  auto far = [&](const engine::SceneObject* w) { return engine::distance(w->position(), eye); };
  float middle = 0;
  for (engine::SceneObject* w : wheels) middle += far(w) / 4;
  int shown = 0, whole = 0;
  for (engine::SceneObject* w : wheels) {
    if (far(w) > middle) continue;  // the far side's, behind the body
    int visible = area(maskOf(*w));
    body[0]->setActive(false);
    int bare = area(maskOf(*w));
    body[0]->setActive(true);
    shown += visible;
    whole += bare;
  }
  ASSERT_GT(whole, 0);
  EXPECT_GT(shown * 100, whole * 47) << shown << " of " << whole << " wheel pixels show";
}

// Painted white, the body shows the light it gets: the camera's first view of every
// taxi finds no large part of the body in the dark.
TEST_F(GarageLooks, TheBodyIsLitWhereverTheCameraSeesIt) {
  if (!window) return;
  auto white = std::make_shared<engine::Texture>("test/white", 1, 1);
  white->setPixel(0, 0, {1, 1, 1, 1});
  for (const char* taxi : {"TaxiClassic", "TaxiCity"}) {
    if (std::string(taxi) == "TaxiCity") run("click RightBtn");
    auto body = parts(taxi, "Body");
    ASSERT_EQ(body.size(), 1u);
    auto* paint = body[0]->get<engine::MeshRenderer>()->material.get();
    engine::TextureRef kept = paint->mainTexture;
    paint->mainTexture = white;
    std::vector<bool> mask = maskOf(*body[0]);
    Image image = window->capture();
    paint->mainTexture = kept;
    std::vector<float> levels;
    for (std::size_t p = 0; p < mask.size(); ++p)
      if (mask[p]) levels.push_back(luma(image, p * 4));
    ASSERT_GT(levels.size(), 200u) << taxi;
    std::sort(levels.begin(), levels.end());
    EXPECT_GT(levels[levels.size() / 5], 80) << taxi << ": a fifth of the body is darker than that";
  }
}

// A black taxi against the showroom: hardly any of its pixels look like what lies behind them.
TEST_F(GarageLooks, ABlackTaxiStandsOutFromTheShowroom) {
  if (!window) return;
  engine::SceneObject& taxi = object("TaxiClassic");
  auto body = parts("TaxiClassic", "Body");
  ASSERT_EQ(body.size(), 1u);
  auto* paint = body[0]->get<engine::MeshRenderer>()->material.get();
  engine::TextureRef kept = paint->mainTexture;
  paint->mainTexture = engine::loadTexture("town/body/black");  // the Classic's black
  std::vector<bool> mask = maskOf(taxi);
  std::vector<engine::MeshRenderer*> all;
  renderers(taxi, all);
  for (auto* r : all) r->castShadows = false;
  Image with = window->capture();
  taxi.setActive(false);
  Image behind = window->capture();
  taxi.setActive(true);
  for (auto* r : all) r->castShadows = true;
  paint->mainTexture = kept;
  int lost = 0, n = 0;
  for (std::size_t p = 0; p < mask.size(); ++p)
    if (mask[p]) lost += std::fabs(luma(with, p * 4) - luma(behind, p * 4)) < 24, ++n;
  ASSERT_GT(n, 200);
  EXPECT_LT(lost * 100, n * 12) << lost << " of the black taxi's " << n << " pixels melt into the showroom";
}

// Side on, the Classic's and the City's outlines overlap much less than they cover.
TEST_F(GarageLooks, TheClassicAndTheCityHaveTheirOwnShapes) {
  if (!window) return;
  run("place TaxiClassic 0 0.22 0 90");
  std::vector<bool> classic = maskOf(object("TaxiClassic"));
  run("click RightBtn");
  run("place TaxiCity 0 0.22 0 90");
  std::vector<bool> city = maskOf(object("TaxiCity"));
  int both = 0, either = 0;
  for (std::size_t p = 0; p < classic.size(); ++p) both += classic[p] && city[p], either += classic[p] || city[p];
  ASSERT_GT(either, 0);
  EXPECT_LT(both * 100, either * 80) << both << " of " << either << " pixels are the same";
}

}  // namespace
}  // namespace render_test
