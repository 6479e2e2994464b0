// The vehicles' display models stand on the turntable, each carrying its own name and
// performance bars on the screen, so whatever the store shows is labelled. The turntable
// stands still, turned to show the vehicle's front and side: nothing on this screen moves
// until the player pages, so it is drawn only when something changes. The buttons
// that depend on the shown vehicle start hidden: the store's refresh, a tenth of a
// second in, shows the ones that apply.
#include "scenes/VehicleStoreScene.h"

#include <algorithm>

#include "art/town_textures.h"
#include "art/ui_icons.h"
#include "menus/Store_Manager.h"
#include "platform/mesh_builder.h"
#include "platform/render.h"
#include "scenes/managers/AudioManagerPiece.h"
#include "scenes/ui/UiKit.h"
#include "scenes/vehicles/LevelVehicles.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec3;

// The hall, the turntable base and its top all take this material under the one name, so a
// property set through it by one caller, such as the floor's gloss, is written to a material asked
// for by that same name elsewhere.
engine::MaterialRef grain() {
  auto m = engine::sharedMaterial("Showroom/Grain");
  m->mainTexture = engine::loadTexture("town/grain");
  return m;
}

// Builds the mesh and hangs it on a new object; with no parent given, the object is created at the
// top level. The three calls in this scene pass false for shadows.
void addLook(engine::Engine& e, const char* name, engine::MeshBuilder& b, engine::MaterialRef m, bool shadows,
             engine::SceneObject* parent = nullptr) {
  e.create(name, parent).add<engine::MeshRenderer>(b.build(), std::move(m)).castShadows = shadows;
}

// A hall: a polished floor, a back wall of panels with light strips, a turntable.
engine::SceneObject& buildShowroom(engine::Engine& e) {
  // The registration comes first because grain() loads "town/grain" by name further down.
  engine::TownTextures::registerAll();
  auto sky = engine::sharedMaterial("Sky/Showroom", engine::Material::Kind::Sky);
  sky->color = {0.08f, 0.1f, 0.16f, 1};
  sky->setColor("_HorizonColor", {0.2f, 0.24f, 0.32f, 1});
  sky->setColor("_GroundColor", {0.1f, 0.1f, 0.12f, 1});
  engine::RenderSettings::skybox = sky;
  engine::RenderSettings::ambientIntensity = 1.1f;
  engine::RenderSettings::fogDensity = 0.01f;

  // Floor tiles in two greys; the back wall in panels under a band of light.
  engine::MeshBuilder hall("showroom hall");
  // Tiles are 4 units wide and the + 2 puts each centre half a tile in, so edges fall on multiples
  // of 4. The floor spans -32 to 32 across and -24 to 16 in depth, which carries it past the back
  // wall at 14.
  for (int i = -8; i < 8; ++i)
    for (int j = -6; j < 4; ++j) {
      // The test is against 0 because i + j can be negative: -13 % 2 is -1 in C++, so comparing
      // with 1 would miss half of the light tiles on the negative side.
      bool dark = (i + j) % 2 == 0;
      hall.color(dark ? engine::Color{0.2f, 0.22f, 0.26f, 1} : engine::Color{0.26f, 0.28f, 0.32f, 1});
      hall.plane({static_cast<float>(i) * 4 + 2, 0, static_cast<float>(j) * 4 + 2}, 4, 4);
    }
  // Fifteen panels 4 wide cover -30 to 30, the same 60 units as the two strips below. Being 7 high
  // and centred at 3.5, they stand on the floor.
  for (int i = -7; i <= 7; ++i) {
    hall.color(i % 2 == 0 ? engine::Color{0.34f, 0.36f, 0.42f, 1} : engine::Color{0.3f, 0.32f, 0.38f, 1});
    hall.box({static_cast<float>(i) * 4.0f, 3.5f, 14}, {4, 7, 0.4f}, 0, false);
  }
  hall.color({0.92f, 0.94f, 1.0f, 1});
  // The strip reaches from 13.7 to 13.8 in depth and the panels' front face is at 13.8, so it lies
  // on the wall without sinking into it.
  hall.box({0, 6.2f, 13.75f}, {60, 0.35f, 0.1f}, 0, false);
  hall.color({0.98f, 0.76f, 0.16f, 1});
  hall.box({0, 1.0f, 13.75f}, {60, 0.18f, 0.1f}, 0, false);
  auto floor = grain();
  floor->setFloat("_Glossiness", 0.6f);
  addLook(e, "Hall", hall, floor, false);

  engine::MeshBuilder base("turntable base");
  base.color({0.12f, 0.12f, 0.14f, 1});
  base.cylinder({0, 0, 0}, 3.9f, 0.18f, 40);
  base.color({0.98f, 0.76f, 0.16f, 1});
  // Wider but lower than the dark drum above, so it shows as a yellow rim round its foot.
  base.cylinder({0, 0, 0}, 4.0f, 0.1f, 40, false);
  addLook(e, "TurntableBase", base, grain(), false);

  auto& table = e.create("Turntable");
  // The height equals that of the base, 0.18, so the top rests on it. Change the two together. The
  // vehicles are children of this object and take its position and its 200 degree turn.
  table.setPosition({0, 0.18f, 0});
  table.setEuler({0, 200, 0});
  engine::MeshBuilder top("turntable top");
  top.color({0.55f, 0.57f, 0.6f, 1});
  top.cylinder({0, 0, 0}, 3.7f, 0.03f, 40);
  addLook(e, "TurntableTop", top, grain(), false, &table);

  auto& sun = e.create("Sun");
  sun.setEuler({55, -30, 0});
  sun.add<engine::Light>().intensity = 1.05f;

  auto& cam = e.create("StoreCamera");
  auto& lens = cam.add<engine::Camera>();
  lens.fieldOfView = 44;
  // Looking a little left of the turntable, so the vehicle stands right of the specs card.
  cam.setPosition({0, 2.9f, -9.5f});
  // The position has to be set before this, since the direction to the target is worked out from
  // where the camera stands.
  cam.lookAt({-1.3f, 0.8f, 0});
  return table;
}

// The name and three bars under it, shown with the vehicle they describe.
void addSpecs(engine::Engine& e, engine::SceneObject& model, const LevelVehicle& v) {
  // The card is a child of the model, so hiding or showing the vehicle does the same to its card.
  // The vehicle's name goes into each object's name because the cards of all vehicles exist side
  // by side.
  auto& card = e.create(std::string(v.name) + "Card", &model);
  auto& plate = card.add<engine::Image>();
  plate.layout = ui::pin({0, 0.5f}, {40, 30}, {320, 250});
  plate.sprite = "rounded";
  plate.color = ui::kStorePlate;
  plate.raycastTarget = false;
  ui::text(e, card, std::string(v.name) + "Name", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-20, 50}}, v.title, 34,
           ui::kLevelGold);
  // Power is measured against the last vehicle in the list, whose own bar is therefore full. The
  // list must not be empty and should end with the greatest motor force, or stronger vehicles
  // would all be cut to a full bar.
  const LevelVehicle* strongest = &levelVehicles().back();
  struct Stat {
    const char* label;
    float amount;
  };
  // Grip and steering have fixed full marks, 1.2 and 32 degrees. A steering angle of 24 gives
  // 0.75, which fills 112.5 of the bar's 150 units.
  const Stat stats[] = {{"POWER", v.tuning.motorForce / strongest->tuning.motorForce},
                        {"GRIP", v.tuning.sidewaysFriction / 1.2f},
                        {"STEERING", v.tuning.maxSteerAngle / 32.0f}};
  // Rows sit at -84, -130 and -176 from the card's top. The bars are set 8 lower than their label,
  // which centres a height of 14 on one of 30.
  float y = -84;
  for (const Stat& s : stats) {
    auto& label =
        ui::text(e, card, std::string(v.name) + s.label, {{0, 1}, {0, 1}, {0, 1}, {22, y}, {130, 30}}, s.label, 20);
    label.align = engine::Text::Align::Left;
    ui::image(e, card, std::string(v.name) + s.label + "Back", {{0, 1}, {0, 1}, {0, 1}, {150, y - 8}, {150, 14}},
              "rounded", {1, 1, 1, 0.18f});
    auto& bar = ui::image(e, card, std::string(v.name) + s.label + "Bar",
                          {{0, 1}, {0, 1}, {0, 1}, {150, y - 8}, {150, 14}}, "", ui::kLevelGreen);
    bar.filled = true;
    // The lower limit leaves a sliver of 7.5 units for a very weak value, and the upper one holds
    // values above the full mark inside the track.
    bar.fillAmount = std::clamp(s.amount, 0.05f, 1.0f);
    y -= 46;
  }
}

// The plate gets an empty caption and the icon as its child, tinted with the colour the style uses
// for text, so hiding the button hides the icon too.
engine::Button& arrowButton(engine::Engine& e, engine::SceneObject& canvas, const char* name, Vec2 anchor, Vec2 offset,
                            const char* icon) {
  auto& b = ui::plateButton(e, canvas, name, ui::pin(anchor, offset, {110, 110}), "", ui::Style::Secondary);
  ui::image(e, b.object(), std::string(name) + "Icon", ui::pin({0.5f, 0.5f}, {0, 0}, {64, 64}), icon,
            ui::lookOf(ui::Style::Secondary).text);
  return b;
}

}  // namespace

void buildVehicleStore(engine::Engine& e) {
  addAudioManager(e);
  engine::SceneObject& table = buildShowroom(e);
  engine::UiIcons::registerAll();

  auto& store = e.create("StoreManager").add<Store_Manager>();
  // Vehicles and prices are parallel lists: entry i in both belongs to levelVehicles()[i], so they
  // must be filled in the same pass and order. Models start inactive because they all stand on the
  // one turntable.
  for (std::size_t i = 0; i < levelVehicles().size(); ++i) {
    auto& model = addVehicleModel(e, static_cast<int>(i), &table);
    model.setActive(false);
    store.vehicle.push_back(model);
    store.vPrice.push_back(levelVehicles()[i].price);
  }
  store.transformPoints = {table};

  auto& canvas = ui::canvas(e);
  for (std::size_t i = 0; i < store.vehicle.size(); ++i) addSpecs(e, *store.vehicle[i].get(), levelVehicles()[i]);

  auto& title =
      ui::text(e, canvas, "StoreTitle", ui::pin({0.5f, 1}, {0, -56}, {700, 70}), "VEHICLE STORE", 54, ui::kWhite);
  auto& cashPlate = ui::image(e, canvas, "CashPlate", ui::pin({1, 1}, {-170, -60}, {260, 76}), "rounded",
                              {0.05f, 0.06f, 0.1f, 0.78f});
  ui::image(e, cashPlate.object(), "CashIcon", ui::pin({0, 0.5f}, {42, 0}, {48, 48}), "ui/coin", ui::kWhite);
  // The figure takes the lower 70% of the plate. It is 260 - 80 = 180 wide and moved 30 to the
  // right, leaving room for the coin on the left.
  auto& cash = ui::text(e, cashPlate.object(), "CashText", {{0, 0}, {1, 0.7f}, {0.5f, 0.5f}, {30, 0}, {-80, 0}}, "0",
                        36, ui::kLevelGold);
  auto& caption = ui::text(e, cashPlate.object(), "CashCaption", {{0, 0.62f}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-80, 0}},
                           "CASH", 16, {1, 1, 1, 0.7f});

  auto& back = ui::plateButton(e, canvas, "BackBtn", ui::pin({0, 1}, {110, -60}, {170, ui::kTapSize}), "BACK",
                               ui::Style::Secondary);
  ui::loadsScene(back, "LevelModes");

  auto& previous = arrowButton(e, canvas, "PreviousBtn", {0, 0.5f}, {390, 0}, "ui/arrow_left");
  auto& next = arrowButton(e, canvas, "NextBtn", {1, 0.5f}, {-90, 0}, "ui/arrow_right");
  // Operations are bound by name, so the compiler does not notice if a method of the store is
  // renamed and the string here is not.
  previous.onClick.add(store, "PreviousVehicle");
  next.onClick.add(store, "NextVehicle");

  auto& priceTag = ui::image(e, canvas, "PriceImage", ui::pin({0.5f, 0}, {0, 196}, {320, 64}), "rounded",
                             {0.05f, 0.06f, 0.1f, 0.8f});
  // The figure is a sibling of the tag, not its child, and is not among the objects hidden below;
  // its empty text keeps it unseen at first. The layout is repeated, so move both together.
  auto& price = ui::text(e, canvas, "PriceText", ui::pin({0.5f, 0}, {0, 196}, {320, 64}), "", 36, ui::kLevelGold);

  auto& buy =
      ui::plateButton(e, canvas, "BuyBtn", ui::pin({0.5f, 0}, {0, 84}, {300, 96}), "BUY", ui::Style::Primary, 40);
  buy.onClick.add(store, "BuyVehicle");
  // PLAY has exactly the place and size of BUY, so the two must not be active together.
  auto& play = ui::plateButton(e, canvas, "PlayBtn", ui::pin({0.5f, 0}, {0, 84}, {300, 96}), "PLAY", ui::Style::Go, 40);
  // PLAY has two listeners: the store's operation is added first, then the change to the level
  // list.
  play.onClick.add(store, "PlayLevel");
  ui::loadsScene(play, "LevelSelect");

  auto& notice = ui::image(e, canvas, "NotEnoughCash", ui::pin({0.5f, 0.5f}, {0, 40}, {520, 110}), "rounded",
                           {0.8f, 0.2f, 0.18f, 0.95f});
  ui::text(e, notice.object(), "NotEnoughCashText", ui::fill(), "Not enough cash!", 40);

  for (engine::SceneObject* o :
       {&previous.object(), &next.object(), &priceTag.object(), &buy.object(), &play.object(), &notice.object()})
    o->setActive(false);

  // The buy and play buttons are each handed over twice, here and as buy_button and play_btn
  // below. Both references must go on naming the same object.
  store.playButton = play.object();
  store.buyButton = buy.object();
  store.previousButton = previous.object();
  store.nextButton = next.object();
  store.total_Coins = cash;
  store.vehiclePrice = price;
  store.PriceImage = priceTag.object();
  store.notEnoughCash = notice.object();
  store.buy_button = buy.object();
  store.play_btn = play.object();
  store.text_1 = title;
  store.text_2 = caption;
}

}  // namespace scenes
