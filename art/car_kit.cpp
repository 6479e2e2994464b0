// The body is a side profile extruded across the car's width (its flanks are flat
// polygons), with the cabin as a narrower profile on top: its roof is paint, its sides
// and ends are glass. Side uvs run down the texture with height, so a checker band in
// the body texture wraps the car at door height.
#include "art/car_kit.h"

#include <initializer_list>
#include <vector>

namespace engine {
namespace {

struct Profile {
  std::vector<Vec2> points;  // (z, y) round the outline, going over the top from the back
};

// Texture v for a height on the flank: the belt line at 0.45, the sills at 1.
float flankV(float y, float top, float bottom) { return 0.45f + (top - y) / (top - bottom) * 0.55f; }

// Extrudes a (z, y) outline between x = -half and x = +half: two flat sides and a band of
// quads over the top (the outline's consecutive points).
void extrude(MeshBuilder& b, const std::vector<Vec2>& outline, float half, float top, float bottom, float length,
             bool sides, bool band, float bandV) {
  std::size_t n = outline.size();
  if (sides)
    for (float s : {-1.0f, 1.0f}) {
      std::vector<Vec3> p;
      std::vector<Vec2> uv;
      for (Vec2 q : outline) {
        p.push_back({s * half, q.y, q.x});
        uv.push_back({q.x / length + 0.5f, flankV(q.y, top, bottom)});
      }
      b.polygon(p, uv, {s, 0, 0});
    }
  if (!band) return;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Vec2 a = outline[i], c = outline[i + 1];
    Vec3 along{0, c.y - a.y, c.x - a.x};
    // The outline goes clockwise in (z, y): outward is its direction turned a quarter left.
    Vec3 out = normalized(Vec3{0, along.z, -along.y});
    Vec3 p0{-half, a.y, a.x}, p1{half, a.y, a.x}, p2{half, c.y, c.x}, p3{-half, c.y, c.x};
    float v = bandV < 0 ? flankV(a.y, top, bottom) : bandV;
    float v2 = bandV < 0 ? flankV(c.y, top, bottom) : bandV;
    b.polygon({p0, p1, p2, p3}, {{0.1f, v}, {0.9f, v}, {0.9f, v2}, {0.1f, v2}}, out);
  }
}

}  // namespace

namespace {

// Where a style puts its lines, as offsets from the car's ends (metres): the belt line,
// the cabin's foot (c0 at the back, c1 at the front) and its roof (r0, r1, roofY).
struct Lines {
  float belt, roofY, c0, c1, r0, r1, roofInset;
  bool paintedRear;  // a van: the cabin behind the front doors is panels, not glass
};

Lines linesOf(CarKit::Style style, float hl) {
  switch (style) {
    case CarKit::Style::Hatchback: return {1.0f, 1.68f, -hl + 0.06f, hl - 0.9f, -hl + 0.16f, hl - 1.55f, 0.15f, false};
    case CarKit::Style::Van: return {1.0f, 2.02f, -hl + 0.03f, hl - 0.62f, -hl + 0.06f, hl - 1.12f, 0.14f, true};
    case CarKit::Style::Coupe: return {0.9f, 1.32f, -hl + 0.85f, hl - 1.25f, -hl + 1.5f, hl - 2.05f, 0.24f, false};
    case CarKit::Style::Saloon: break;
  }
  return {0.98f, 1.48f, -hl + 0.6f, hl - 1.05f, -hl + 1.15f, hl - 1.95f, 0.2f, false};
}

// The lower body's side outline, from the back bumper over the boot and the shoulder
// down the bonnet.
std::vector<Vec2> lowerOutline(CarKit::Style style, float hl, float sill, float belt) {
  switch (style) {
    case CarKit::Style::Hatchback:  // a tall city car: upright tailgate, short nose
      return {{-hl, sill + 0.05f},       {-hl - 0.03f, belt - 0.05f}, {-hl + 0.05f, belt},
              {hl - 0.85f, belt},        {hl - 0.1f, 0.82f},          {hl, 0.58f},
              {hl - 0.05f, sill + 0.04f}};
    case CarKit::Style::Van:
      return {{-hl, sill + 0.05f}, {-hl - 0.02f, belt}, {hl - 0.6f, belt},
              {hl - 0.08f, 0.78f}, {hl, 0.55f},         {hl - 0.04f, sill + 0.04f}};
    case CarKit::Style::Coupe:
      return {{-hl, sill + 0.02f}, {-hl - 0.04f, 0.74f}, {-hl + 0.5f, belt},        {hl - 1.15f, belt},
              {hl - 0.1f, 0.7f},   {hl, 0.5f},           {hl - 0.05f, sill + 0.02f}};
    case CarKit::Style::Saloon: break;
  }
  return {{-hl, sill + 0.05f}, {-hl - 0.04f, 0.82f}, {-hl + 0.55f, belt},       {hl - 1.0f, belt},
          {hl - 0.1f, 0.8f},   {hl, 0.55f},          {hl - 0.05f, sill + 0.04f}};
}

}  // namespace

void CarKit::body(MeshBuilder& body, MeshBuilder& trim, const Size& s, bool taxiSign) {
  float hl = s.length * 0.5f, hw = s.width * 0.5f;
  const float sill = s.style == Style::Coupe ? 0.26f : 0.3f;
  const Lines L = linesOf(s.style, hl);
  const float belt = L.belt;
  body.place({});
  body.color({1, 1, 1, 1});
  extrude(body, lowerOutline(s.style, hl, sill, belt), hw, belt, sill, s.length, true, true, -1);
  // The underside.
  body.polygon({{-hw, sill, -hl + 0.1f}, {hw, sill, -hl + 0.1f}, {hw, sill, hl - 0.1f}, {-hw, sill, hl - 0.1f}},
               {{0, 0.9f}, {1, 0.9f}, {1, 0.9f}, {0, 0.9f}}, {0, -1, 0});

  // Cabin: glass sides and ends, a painted roof.
  float cw = hw - 0.12f, roofW = hw - L.roofInset, roofY = L.roofY;
  float c0 = L.c0, c1 = L.c1, r0 = L.r0, r1 = L.r1;
  trim.place({});
  trim.color({0.12f, 0.16f, 0.2f, 1});
  for (float sd : {-1.0f, 1.0f}) {
    trim.polygon({{sd * cw, belt, c0}, {sd * cw, belt, c1}, {sd * roofW, roofY, r1}, {sd * roofW, roofY, r0}},
                 {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {sd, 0.15f, 0});
  }
  trim.polygon({{-cw, belt, c1}, {cw, belt, c1}, {roofW, roofY, r1}, {-roofW, roofY, r1}},
               {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, normalized(Vec3{0, c1 - r1, roofY - belt}));
  trim.polygon({{-cw, belt, c0}, {cw, belt, c0}, {roofW, roofY, r0}, {-roofW, roofY, r0}},
               {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, normalized(Vec3{0, r0 - c0, -(roofY - belt)}));
  body.polygon({{-roofW, roofY, r0}, {roofW, roofY, r0}, {roofW, roofY, r1}, {-roofW, roofY, r1}},
               {{0.1f, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.2f}, {0.1f, 0.2f}}, Vec3::up());
  if (L.paintedRear) {
    // Panels over the glass behind the front doors, a window strip left at the top of the
    // sliding door, and the rear doors' seam.
    // Painted with the roof's plain part of the body texture (v = 0.2).
    float panelEnd = r1 - 0.35f, top = roofY - 0.02f, px = cw + 0.015f, back = c0 - 0.01f;
    const std::vector<Vec2> plain = {{0.1f, 0.2f}, {0.9f, 0.2f}, {0.9f, 0.2f}, {0.1f, 0.2f}};
    for (float sd : {-1.0f, 1.0f}) {
      std::vector<Vec3> side = {
          {sd * px, belt, back}, {sd * px, belt, panelEnd}, {sd * px, top, panelEnd}, {sd * px, top, back}};
      if (sd < 0) side = {side[3], side[2], side[1], side[0]};
      body.polygon(side, plain, {sd, 0, 0});
    }
    body.polygon({{px, belt, back}, {-px, belt, back}, {-px, top, back}, {px, top, back}}, plain, {0, 0, -1});
    trim.color({0.12f, 0.16f, 0.2f, 1});
    for (float sd : {-1.0f, 1.0f})
      trim.box({sd * (cw + 0.02f), roofY - 0.32f, (c0 + panelEnd) * 0.5f + 0.5f},
               {0.02f, 0.34f, (panelEnd - c0) * 0.45f});
    trim.color({0.2f, 0.2f, 0.22f, 1});
    trim.box({0, (belt + roofY) * 0.5f, c0 - 0.01f}, {0.03f, roofY - belt - 0.1f, 0.02f});
  }

  // Bumpers, grille, lights, mirrors.
  trim.color({0.14f, 0.14f, 0.15f, 1});
  trim.box({0, 0.42f, hl + 0.02f}, {s.width - 0.1f, 0.2f, 0.16f});
  trim.box({0, 0.42f, -hl - 0.04f}, {s.width - 0.1f, 0.2f, 0.16f});
  trim.box({0, 0.66f, hl + 0.005f}, {0.7f, 0.16f, 0.04f});
  trim.color({1, 0.97f, 0.85f, 1});
  for (float sd : {-1.0f, 1.0f}) trim.box({sd * (hw - 0.28f), 0.68f, hl - 0.01f}, {0.36f, 0.12f, 0.06f});
  trim.color({0.85f, 0.08f, 0.06f, 1});
  for (float sd : {-1.0f, 1.0f}) trim.box({sd * (hw - 0.22f), 0.76f, -hl - 0.03f}, {0.3f, 0.14f, 0.05f});
  trim.color({0.16f, 0.16f, 0.17f, 1});
  for (float sd : {-1.0f, 1.0f}) trim.box({sd * (hw + 0.06f), belt + 0.05f, c1 - 0.15f}, {0.14f, 0.1f, 0.2f});
  if (s.style == Style::Coupe) {
    // A spoiler on the boot lid.
    trim.box({0, belt + 0.14f, -hl + 0.2f}, {s.width - 0.3f, 0.04f, 0.26f});
    for (float sd : {-1.0f, 1.0f}) trim.box({sd * (hw - 0.35f), belt + 0.07f, -hl + 0.2f}, {0.05f, 0.12f, 0.12f});
  }
  if (taxiSign) {
    trim.color({0.98f, 0.95f, 0.8f, 1});
    trim.box({0, roofY + 0.12f, (r0 + r1) * 0.5f}, {0.7f, 0.22f, 0.28f});
    trim.color({0.1f, 0.1f, 0.1f, 1});
    trim.box({0, roofY + 0.12f, (r0 + r1) * 0.5f}, {0.72f, 0.06f, 0.3f});
  }
}

void CarKit::headlightBeams(MeshBuilder& b, const Size& s) {
  float hl = s.length * 0.5f, hw = s.width * 0.5f;
  b.place({});
  // The lenses, just in front of the lamps' boxes.
  b.color({1, 0.95f, 0.8f, 0.9f});
  for (float sd : {-1.0f, 1.0f}) {
    float x = sd * (hw - 0.28f);
    b.face({x - 0.19f, 0.61f, hl + 0.03f}, {x + 0.19f, 0.61f, hl + 0.03f}, {x + 0.19f, 0.75f, hl + 0.03f},
           {x - 0.19f, 0.75f, hl + 0.03f});
  }
  // The beams: three rows across (dark edge, bright middle, dark edge) from the bumper out.
  const float z[] = {hl + 0.4f, hl + 6, hl + 18};
  const float halfWidth[] = {hw * 0.8f, hw * 1.6f, hw * 3.2f};
  const float alpha[] = {0.55f, 0.35f, 0};
  std::uint32_t row[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      float edge = c == 1 ? 1.0f : 0.0f;
      b.color({1, 0.93f, 0.75f, alpha[r] * edge});
      row[r][c] = b.vertex({(static_cast<float>(c) - 1) * halfWidth[r], 0.03f, z[r]}, Vec3::up(), {0.5f, 0.5f});
    }
  // Each quad goes out along the beam, across, and back, so that it faces up.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 2; ++c) b.quad(row[r][c], row[r + 1][c], row[r + 1][c + 1], row[r][c + 1]);
  b.color({1, 1, 1, 1});
}

void CarKit::wheel(MeshBuilder& b, const Size& s) {
  b.place({});
  b.color({1, 1, 1, 1});
  b.wheel({}, s.wheelRadius, 0.24f, 10);
}

Vec3 CarKit::wheelPosition(const Size& s, int index) {
  float x = (index % 2 ? 1.0f : -1.0f) * s.track * 0.5f;
  float z = (index < 2 ? 1.0f : -1.0f) * s.wheelBase * 0.5f;
  return {x, s.wheelRadius, z};
}

void CarKit::arrow(MeshBuilder& b, Color c) {
  b.place({});
  // The outline seen from above (x, z), round the shaft and the head, anticlockwise.
  const float shaft = 0.26f, head = 0.68f, back = -0.95f, neck = 0.05f, tip = 1.05f, half = 0.16f;
  const std::vector<Vec2> outline = {{-shaft, back}, {shaft, back}, {shaft, neck}, {head, neck},
                                     {0, tip},       {-head, neck}, {-shaft, neck}};
  auto at = [&](Vec2 p, float y) { return Vec3{p.x, y, p.y}; };
  auto uv = [](Vec2 p) { return Vec2{p.x + 0.5f, 0.5f - p.y * 0.5f}; };
  auto cap = [&](std::initializer_list<int> corners, float y, Vec3 outward) {
    std::vector<Vec3> p;
    std::vector<Vec2> t;
    for (int i : corners) {
      p.push_back(at(outline[static_cast<std::size_t>(i)], y));
      t.push_back(uv(outline[static_cast<std::size_t>(i)]));
    }
    b.polygon(p, t, outward);
  };
  // The top in the arrow's own colour, the sides and the bottom darker, so the solid reads
  // from any side.
  b.color(c);
  cap({0, 1, 2, 6}, half, Vec3::up());
  cap({3, 4, 5}, half, Vec3::up());
  b.color({c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a});
  cap({0, 1, 2, 6}, -half, -Vec3::up());
  cap({3, 4, 5}, -half, -Vec3::up());
  b.color({c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a});
  for (std::size_t i = 0; i < outline.size(); ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
    Vec3 out = normalized(Vec3{q.y - p.y, 0, p.x - q.x});  // to the right of p -> q: outside
    b.polygon({at(p, -half), at(q, -half), at(q, half), at(p, half)}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, out);
  }
}

}  // namespace engine
