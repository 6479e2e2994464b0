// The garage: a showroom floor with a turntable, the four taxis of TaxiLiveries standing
// on it (one shown at a time, each turning slowly, each named by its ownership key), an
// orbit camera circling them, and the garage's widgets over the view. The taxis wear
// the shared body and wheel materials of TaxiLiveries, so a choice made here shows on
// the game-play taxi; the slot counts follow the lists (the shortest body list, and the
// shared wheel list).
//
// Objects: TaxiClassic, TaxiCity, TaxiVan, TaxiSport (each with its name text, e.g. TaxiCityName),
// GarageCamera, TaxiStand; BackBtn, TotalCoins, FreeCoinsBtn, LeftBtn, RightBtn,
// TaxiPrice (TaxiPriceText), BuyBtn, SelectBtn, ColorBtn, WheelBtn, ColorChangePannel
// (ColorSlot0.., each with its marker ColorLock0..), WheelChangePannel (WheelSlot0..,
// WheelLock0..), GetFreeCoinsPannel (WatchVideoBtn).
#include "scenes/GarageScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/car_kit.h"
#include "art/town_textures.h"
#include "menus/Garage.h"
#include "menus/GarageChoiceMarks.h"
#include "menus/GarageSwatches.h"
#include "platform/animator.h"
#include "platform/render.h"
#include "scenes/managers/AdManagerPiece.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/SafeArea.h"
#include "scenes/ui/UiKit.h"
#include "scenes/vehicles/TaxiLiveries.h"
#include "state/StoreKeys.h"
#include "vehicle/BusRotation.h"
#include "vehicle/RG_RotateAround.h"

namespace scenes {
namespace {

using namespace ui;
using engine::Vec3;

// ---- Tuning ----

constexpr float kStandTop = 0.22f;  // the turntable's top, where the wheels stand
constexpr float kTurntableRadius = 3.4f;
constexpr float kFloorRadius = 26;
// Low, so the wheels show: looking at the front left of the taxi from just above its bonnet.
const Vec3 kCameraTarget{0, 0.7f, 0};
const Vec3 kCameraStartEuler{7, 215, 0};
constexpr float kCameraDistance = 7.6f;
constexpr float kCameraFieldOfView = 48;
// The taxi turns under 9 degrees a second and the camera circles slower: redrawn this
// often, the turn moves under a degree a picture and still reads smooth, at a fifth of
// the cost of drawing every frame.
constexpr float kShowpieceFramesPerSecond = 12;
constexpr float kSwatchSize = 96, kSwatchGap = kTapGap;
constexpr int kSwatchColumns = 3;

// The taxis' shapes, in TaxiLiveries' order. The tracks put each wheel's face 2 cm out
// from the body's flank (the wheels are 0.24 m wide), so the whole rim shows beside the
// body instead of under it.
const engine::CarKit::Size kShapes[kTaxiCount] = {
    {4.4f, 1.8f, 2.6f, 0.34f, 1.6f},
    {4.1f, 1.74f, 2.45f, 0.33f, 1.54f},
    {4.9f, 1.92f, 2.95f, 0.36f, 1.72f},
    {4.5f, 1.86f, 2.7f, 0.35f, 1.66f},
};

void show(engine::SceneObject& o, engine::MeshRef mesh, engine::MaterialRef material) {
  o.add<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

template <class T>
const T* at(const std::vector<T>& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// A material the player has not painted in this run of the game starts with the stored
// choice (or the list's first entry, for a choice that is not in the list).
void startWith(const engine::MaterialRef& material, const std::vector<std::string>& textures, int stored) {
  if (!material || material->mainTexture || textures.empty()) return;
  const std::string* name = at(textures, stored);
  material->mainTexture = engine::loadTexture(name ? *name : textures.front());
}

// ---- The showroom ----

RG_RotateAround& buildShowroom(engine::Engine& e) {
  auto sky = engine::sharedMaterial("Garage/Sky", engine::Material::Kind::Sky);
  // A showroom, not a night: a pale back wall (the horizon the floor fades into), so a
  // dark paint stands out against it, and a bright floor and ceiling light round the taxi
  // (the ambient), so the flanks the sun does not reach still show their paint.
  sky->color = {0.12f, 0.13f, 0.18f, 1};
  sky->setColor("_HorizonColor", {0.5f, 0.5f, 0.56f, 1});
  sky->setColor("_GroundColor", {0.3f, 0.3f, 0.33f, 1});
  engine::RenderSettings::skybox = sky;
  engine::RenderSettings::ambientIntensity = 1.7f;
  engine::RenderSettings::fogDensity = 0.02f;
  // The taxi and its shadow lie within a few metres of the turntable's middle: a small map
  // over them gives the showpiece's shadow edges texels of under 3 cm instead of the town's 9.
  engine::RenderSettings::shadowRadius = 10;

  // The floor in bands laid edge to edge round the turntable, so no pixel is shaded
  // twice: the floor next to the turntable, where the taxi's shadow falls; a yellow ring
  // painted round it; the rest of the showroom, where no shadow reaches (drawn without
  // the shadow lookup). The floor casts no shadow: there is nothing under it.
  const float rim = kTurntableRadius + 0.08f;
  engine::MeshBuilder floor("garage floor"), beyond("garage floor beyond"), table("turntable");
  floor.color({0.2f, 0.2f, 0.23f, 1});
  floor.ring({0, 0, 0}, rim, 5.0f, 64);
  beyond.color({0.99f, 0.77f, 0.13f, 1});
  beyond.ring({0, 0, 0}, 5.0f, 5.3f, 64);
  beyond.color({0.2f, 0.2f, 0.23f, 1});
  beyond.ring({0, 0, 0}, 5.3f, kFloorRadius, 64);
  // The turntable on a yellow rim; the rim's top is the band the table leaves showing.
  table.color({0.42f, 0.42f, 0.46f, 1});
  table.cylinder({0, 0, 0}, kTurntableRadius, kStandTop, 64);
  table.color({0.99f, 0.77f, 0.13f, 1});
  table.cylinder({0, 0, 0}, rim, 0.08f, 64, false);
  table.ring({0, 0.08f, 0}, kTurntableRadius, rim, 64);
  auto grain = engine::sharedMaterial("Garage/Grain");
  grain->mainTexture = engine::loadTexture("town/grain");
  auto& nearFloor = e.create("Floor").add<engine::MeshRenderer>(floor.build(), grain);
  nearFloor.castShadows = false;
  auto& farFloor = e.create("FloorBeyond").add<engine::MeshRenderer>(beyond.build(), grain);
  farFloor.castShadows = farFloor.receiveShadows = false;
  show(e.create("Turntable"), table.build(), grain);

  // The key light comes from over the camera's right shoulder, so the flank it first
  // sees is lit and the shadow falls behind the taxi.
  auto& sun = e.create("Sun");
  sun.setEuler({42, 190, 0});
  sun.add<engine::Light>().intensity = 1.1f;

  auto& stand = e.create("TaxiStand");
  stand.setPosition(kCameraTarget);
  auto& cam = e.create("GarageCamera");
  cam.setEuler(kCameraStartEuler);
  auto& lens = cam.add<engine::Camera>();
  lens.fieldOfView = kCameraFieldOfView;
  lens.showpieceFramesPerSecond = kShowpieceFramesPerSecond;
  auto& orbit = cam.add<RG_RotateAround>();
  orbit.target = stand;
  orbit.distance = kCameraDistance;
  orbit.yMinLimit = 4;
  orbit.yMaxLimit = 40;
  return orbit;
}

// One taxi on the turntable, inactive until the garage shows it; its name floats under
// the garage's title while it is shown.
engine::SceneObject& buildTaxi(engine::Engine& e, int index) {
  const TaxiLivery& livery = taxiLiveries()[static_cast<std::size_t>(index)];
  engine::CarKit::Size size = kShapes[index];
  size.style = livery.style;
  auto& taxi = e.create(livery.key);
  taxi.setPosition({0, kStandTop, 0});
  taxi.add<BusRotation>();
  engine::MeshBuilder bodyB(std::string(livery.key) + " body"), trimB(std::string(livery.key) + " trim"),
      wheelB(std::string(livery.key) + " wheel");
  engine::CarKit::body(bodyB, trimB, size, true);
  engine::CarKit::wheel(wheelB, size);
  auto paint = taxiBodyMaterial(index);
  paint->setFloat("_Glossiness", 0.7f);
  auto trim = engine::sharedMaterial("Car/Trim");
  if (!trim->mainTexture) trim->mainTexture = engine::loadTexture("town/grain");
  show(e.create("Body", &taxi), bodyB.build(), paint);
  show(e.create("Trim", &taxi), trimB.build(), trim);
  engine::MeshRef wheelMesh = wheelB.build();
  for (int w = 0; w < 4; ++w) {
    Vec3 p = engine::CarKit::wheelPosition(size, w);
    auto& wheel = e.create("Wheel" + std::to_string(w), &taxi);
    wheel.setLocalPosition(p);
    if (p.x < 0) wheel.setLocalEuler({0, 180, 0});  // rims face outwards
    show(wheel, wheelMesh, taxiWheelMaterial(index));
  }
  text(e, taxi, std::string(livery.key) + "Name", pin({0.5f, 1}, {0, -92}, {500, 50}), livery.title, 36, {1, 1, 1, 1});
  taxi.setActive(false);
  return taxi;
}

// ---- The widgets ----

// A grid of choice swatches, each covered by its lock marker (a buy button) until its
// slot is bought.
void buildSlots(engine::Engine& e, engine::SceneObject& card, Garage& g, int count, const char* slotName,
                const char* lockName, const char* choose, const char* buy, const std::vector<std::string>& sprites,
                std::vector<engine::Ref<engine::SceneObject>>& markers,
                std::vector<engine::Ref<engine::Image>>* swatchImages,
                std::vector<engine::Ref<engine::SceneObject>>* wornMarks) {
  float gridW = kSwatchColumns * kSwatchSize + (kSwatchColumns - 1) * kSwatchGap;
  for (int i = 0; i < count; ++i) {
    const int column = i % kSwatchColumns, row = i / kSwatchColumns;
    float x = -gridW / 2 + kSwatchSize / 2 + static_cast<float>(column) * (kSwatchSize + kSwatchGap);
    float y = -96 - static_cast<float>(row) * (kSwatchSize + kSwatchGap);
    auto& swatch = e.create(slotName + std::to_string(i), &card);
    auto& look = swatch.add<engine::Image>();
    look.layout = pin({0.5f, 1}, {x, y}, {kSwatchSize, kSwatchSize});
    look.sprite = i < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(i)] : "rounded";
    swatch.add<engine::Button>().onClick.add(g, choose, i);
    if (swatchImages) swatchImages->push_back(look);

    // The slot the taxi on show wears: a yellow bar under it (GarageChoiceMarks).
    auto& worn = e.create(slotName + std::string("Worn") + std::to_string(i), &swatch);
    auto& frame = worn.add<engine::Image>();
    frame.layout = pin({0.5f, 0}, {0, -11}, {kSwatchSize - 8, 8});
    frame.sprite = "rounded";
    frame.color = kTaxiYellow;
    frame.raycastTarget = false;
    worn.setActive(false);
    if (wornMarks) wornMarks->push_back(worn);

    auto& lock = e.create(lockName + std::to_string(i), &swatch);
    auto& cover = lock.add<engine::Image>();
    cover.layout = fill();
    cover.color = kLockCover;
    lock.add<engine::Button>().onClick.add(g, buy, i);
    image(e, lock, "Padlock", pin({0.5f, 0.5f}, {0, 12}, {44, 44}), "menu/lock");
    text(e, lock, "Price", pin({0.5f, 0}, {8, 6}, {80, 28}), std::to_string(Garage::kSlotPrice), 22, kTaxiYellow);
    image(e, lock, "Coin", pin({0.5f, 0}, {-26, 6}, {22, 22}), "ui/coin");
    markers.push_back(lock);
    if (i == 0) lock.setActive(false);  // the first slot is what every taxi comes in: it is owned
  }
}

engine::SceneObject& choicePanel(engine::Engine& e, engine::SceneObject& screen, const char* name, const char* title,
                                 int count) {
  int rows = (count + kSwatchColumns - 1) / kSwatchColumns;
  float h = 96 + static_cast<float>(rows) * (kSwatchSize + kSwatchGap) + 10;
  auto& c = card(e, screen, name, pin({1, 0.5f}, {-24, 20}, {kSwatchColumns * (kSwatchSize + kSwatchGap) + 40, h}));
  text(e, c, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-30, 50}}, title, 34, kTaxiYellow);
  c.setActive(false);
  return c;
}

void buildWidgets(engine::Engine& e, Garage& g, RG_RotateAround& orbit, int colourSlots, int wheelSlots) {
  auto& screen = canvas(e);
  // Under everything: the area that drags the orbit camera round.
  auto& drag = e.create("OrbitArea", &screen);
  auto& area = drag.add<engine::Image>();
  area.layout = fill();
  area.color = {0, 0, 0, 0};
  area.onPointerDown.add(orbit, "OnPointerDown");
  area.onDrag.add(orbit, "OnDrag");
  area.onPointerUp.add(orbit, "OnPointerUp");

  button(e, screen, "BackBtn", pin({0, 1}, {24, -24}, {160, kTapSize}), "BACK", Style::Plain, 26)
      .onClick.add(g, "BackBtnFunction");
  text(e, screen, "Title", pin({0.5f, 1}, {0, -24}, {500, 64}), "GARAGE", 54, kTaxiYellow);
  g.TotalCoins = coinCounter(e, screen, "TotalCoins", pin({1, 1}, {-124, -38}, {220, 56}));
  iconButton(e, screen, "FreeCoinsBtn", pin({1, 1}, {-24, -24}, {kTapSize, kTapSize}), "menu/video", Style::Go)
      .onClick.add(g, "GetFreeCoinsShowPannel");

  iconButton(e, screen, "LeftBtn", pin({0.5f, 0}, {-290, 46}, {84, 84}), "ui/arrow_left", Style::Secondary)
      .onClick.add(g, "LeftBtnFuntion");
  iconButton(e, screen, "RightBtn", pin({0.5f, 0}, {290, 46}, {84, 84}), "ui/arrow_right", Style::Secondary)
      .onClick.add(g, "RightBtnFunction");
  auto& buy = button(e, screen, "BuyBtn", pin({0.5f, 0}, {0, 40}, {320, kTapSize}), "BUY", Style::Go, 40);
  buy.onClick.add(g, "BuyBtnFunction");
  g.BuyBtn = buy.object();
  auto& select =
      button(e, screen, "SelectBtn", pin({0.5f, 0}, {0, 40}, {380, kTapSize}), "DRIVE THIS TAXI", Style::Primary, 34);
  select.onClick.add(g, "SelectTaxiBtnFuntion");
  g.SelectBtn = select.object();
  g.TaxiPriceText = coinCounter(e, screen, "TaxiPriceText", pin({0.5f, 0}, {0, 140}, {220, 52}));
  g.TaxiPrice = *g.TaxiPriceText.get()->object().parent();
  g.TaxiPrice.get()->setName("TaxiPrice");
  for (auto* o : {g.BuyBtn.get(), g.SelectBtn.get(), g.TaxiPrice.get()}) o->setActive(false);

  button(e, screen, "ColorBtn", pin({0, 0}, {24, 124}, {190, kTapSize}), "PAINT", Style::Secondary, 28)
      .onClick.add(g, "ChangeColorMainBtnFunction");
  button(e, screen, "WheelBtn", pin({0, 0}, {24, 24}, {190, kTapSize}), "WHEELS", Style::Secondary, 28)
      .onClick.add(g, "ChangeWheelMainBtnFunction");

  auto& colours = choicePanel(e, screen, "ColorChangePannel", "PAINT", colourSlots);
  g.ColorChangePannel = colours;
  auto& swatches = colours.add<GarageSwatches>();
  swatches.garage = g;
  auto& wornColour = colours.add<GarageChoiceMarks>();
  buildSlots(e, colours, g, colourSlots, "ColorSlot", "ColorLock", "ChangeColorBtnFunction", "BuyColorBtnFunction",
             taxiLiveries().front().bodyTextures, g.MyColorLock, &swatches.Swatches, &wornColour.marks);
  auto& wheels = choicePanel(e, screen, "WheelChangePannel", "WHEELS", wheelSlots);
  g.WheelChangePannel = wheels;
  auto& wornWheel = wheels.add<GarageChoiceMarks>();
  wornWheel.suffix = "ForWheel";
  buildSlots(e, wheels, g, wheelSlots, "WheelSlot", "WheelLock", "ChangeWheelBtnFunction", "BuyWheelBtnFunction",
             wheelTextures(), g.MyWheelLock, nullptr, &wornWheel.marks);

  // The free-coins offer drops down under the title, clear of the paint and wheel panels
  // and of the banner, with a close button of its own.
  auto& offer = card(e, screen, "GetFreeCoinsPannel", pin({0.5f, 1}, {0, -130}, {380, 300}));
  offer.get<engine::Image>()->keepClearOf = {kLargeBannerArea};
  g.GetFreeCoinsPannel = offer;
  iconButton(e, offer, "CloseFreeCoinsBtn", pin({1, 1}, {14, 14}, {kTapSize, kTapSize}), "menu/close", Style::Secondary)
      .onClick.add(g, "GetFreeCoinsHidePannel");
  image(e, offer, "Coin", pin({0.5f, 1}, {-70, -26}, {64, 64}), "ui/coin");
  text(e, offer, "Amount", pin({0.5f, 1}, {30, -26}, {150, 64}), "+500", 50, kTaxiYellow);
  text(e, offer, "Offer", pin({0.5f, 0}, {0, 120}, {320, 60}), "Watch a short video for 500 free coins.", 24, kSoft);
  auto& watch =
      button(e, offer, "WatchVideoBtn", pin({0.5f, 0}, {0, 20}, {280, kTapSize}), "WATCH VIDEO", Style::Go, 28);
  watch.onClick.add(g, "GetFreeCoinsBtn");
  watch.object().add<engine::Animator>();  // the button's pulse
  g.WatchVideoBtn = watch;
  offer.setActive(false);
}

}  // namespace

void buildGarage(engine::Engine& e) {
  engine::TownTextures::registerAll();  // the grain and the taxis' paints
  addAudioManager(e);
  addAdManager(e);
  RG_RotateAround& orbit = buildShowroom(e);

  auto& g = e.create("GarageManager").add<Garage>();
  const auto& liveries = taxiLiveries();
  std::vector<engine::TextureRef>* bodies[kTaxiCount] = {&g.TaxiOnebodyTexture, &g.TaxiTwobodyTexture,
                                                         &g.TaxiThreebodyTexture, &g.TaxiFourbodyTexture};
  std::size_t colourSlots = liveries.front().bodyTextures.size();
  auto& prefs = e.prefs();
  for (int i = 0; i < kTaxiCount; ++i) {
    const TaxiLivery& livery = liveries[static_cast<std::size_t>(i)];
    startWith(taxiBodyMaterial(i), livery.bodyTextures, prefs.getInt(keys::TaxiNumberForBody(i)));
    startWith(taxiWheelMaterial(i), wheelTextures(), prefs.getInt(keys::TaxiNumberForWheel(i)));
    g.TaxiArray.push_back(buildTaxi(e, i));
    g.TaxibodyMaterial.push_back(taxiBodyMaterial(i));
    g.TaxiWheelMaterial.push_back(taxiWheelMaterial(i));
    for (const auto& name : livery.bodyTextures) bodies[i]->push_back(engine::loadTexture(name));
    colourSlots = std::min(colourSlots, livery.bodyTextures.size());
  }
  for (const auto& name : wheelTextures()) g.TaxiWheelTexture.push_back(engine::loadTexture(name));
  buildWidgets(e, g, orbit, static_cast<int>(colourSlots), static_cast<int>(wheelTextures().size()));
}

}  // namespace scenes
