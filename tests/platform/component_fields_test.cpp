// The engine's components declare their fields: what a scene sets on one shows in its
// field list (the script protocol's `inspect`, scene files), under the field's name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/field_tools.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace {

using Json = nlohmann::ordered_json;

using Make = std::function<engine::Component&(engine::SceneObject&)>;

// Adds a T to an object and sets it as a scene would.
template <class T>
Make with(std::function<void(T&)> set) {
  // The returned function keeps its own copy of `set`, so a row of the table can run it long after
  // `with` has returned. The return type is written out because a lambda left to deduce it would
  // return a copy of the component instead of a reference to the one on the object.
  return [set](engine::SceneObject& o) -> engine::Component& {
    T& c = o.add<T>();
    set(c);
    return c;
  };
}

// One row: `make` adds and sets the component, `field` is the key looked up in its JSON, and
// `shows` is the exact value expected there.
struct Case {
  const char* what;
  Make make;
  const char* field;
  Json shows;
};

TEST(ComponentFields, WhatASceneSetsShowsUnderTheFieldsName) {
  engine::Engine e;
  engine::SceneObject& target = e.create("Target");
  // Both are captured by reference in the rows below, so they have to outlive the loop that runs
  // those rows.
  auto mesh = std::make_shared<engine::Mesh>("crate");
  auto ground = std::make_shared<engine::TriangleMesh>();
  ground->name = "quay";
  // The fractions used, such as 0.5 and 0.25, are exact in binary, so a float field equals the
  // double written here without a tolerance.
  const Case cases[] = {
      {"animator", with<engine::Animator>([](auto& a) { a.setBool("GateOpen", true); }), "parameters",
       Json::array({{{"name", "GateOpen"}, {"value", true}}})},
      {"sound source", with<engine::AudioSource>([](auto& s) { s.clip = engine::silentClip("horn", 1); }), "clip",
       "horn"},
      {"camera", with<engine::Camera>([](auto& c) { c.fieldOfView = 75; }), "fieldOfView", 75.0},
      {"light", with<engine::Light>([](auto& l) { l.intensity = 0.5f; }), "intensity", 0.5},
      {"mesh renderer", with<engine::MeshRenderer>([&](auto& r) {
         r.mesh = mesh;
         r.material = engine::sharedMaterial("crate-paint");
       }),
       "material", "crate-paint"},
      {"line renderer", with<engine::LineRenderer>([](auto& l) {
         l.points = {{1, 2, 3}};
       }),
       "points", Json::array({{1.0, 2.0, 3.0}})},
      {"rigid body", with<engine::RigidBody>([](auto& b) { b.setMass(1200); }), "mass", 1200.0},
      {"mesh collider", with<engine::MeshCollider>([&](auto& c) { c.mesh = ground; }), "mesh", "quay"},
      {"text", with<engine::Text>([](auto& t) { t.text = "Price :5"; }), "text", "Price :5"},
      {"image", with<engine::Image>([](auto& i) { i.sprite = "coin"; }), "sprite", "coin"},
      {"panel", with<engine::Panel>([](auto& p) {
         p.color = {0, 0, 0, 1};
       }),
       "color", Json::array({0.0, 0.0, 0.0, 1.0})},
      {"mini map", with<engine::MiniMap>([](auto& m) {
         // One road from (0, 0) to (0, 10), 6 wide, shows as an object with its parts named.
         m.roads.push_back({{0, 0}, {0, 10}, 6});
       }),
       "roads", Json::array({{{"from", {0.0, 0.0}}, {"to", {0.0, 10.0}}, {"width", 6.0}}})},
      {"steering wheel", with<engine::SteeringWheel>([](auto& w) { w.maximumAngle = 270; }), "maximumAngle", 270.0},
      {"button", with<engine::Button>([](auto& b) { b.interactable = false; }), "interactable", false},
      {"slider", with<engine::Slider>([](auto& s) { s.setWithoutNotify(0.25f); }), "value", 0.25},
      {"a widget's layout", with<engine::Text>([](auto& t) {
         // Only the position is set; the anchors, pivot and size expected below are what a new
         // Text starts with, so changing those defaults fails this row.
         t.layout.position = {40, -20};
       }),
       "layout",
       Json{{"anchorMin", {0.5, 0.5}},
            {"anchorMax", {0.5, 0.5}},
            {"pivot", {0.5, 0.5}},
            {"position", {40.0, -20.0}},
            {"size", {100.0, 100.0}}}},
  };
  for (const Case& c : cases) {
    // A new object for each row keeps one component's fields apart from another's.
    engine::SceneObject& o = e.create(c.what, &target);
    Json fields = engine::fieldsToJson(c.make(o));
    // Looking up a missing key adds a null, so a field that is not declared fails the comparison
    // instead of throwing, and the dump then lists it as null.
    EXPECT_EQ(fields[c.field], c.shows) << c.what << ": " << fields.dump();
  }
}

}  // namespace
