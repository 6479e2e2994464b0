// Markings are thin quads a centimetre above the asphalt (drawn over it without
// flicker at street distances). Positions are given in world units; uvs for the grain
// texture are the world position over 4 m, so neighbouring pieces match.
#include "art/street_kit.h"

#include <cmath>

#include "art/scatter.h"

namespace engine {
namespace {

constexpr float kPaintHeight = 0.012f;
// A junction's stop line: beyond the zebra crossing, from the centre line to the kerb's
// edge line.
constexpr float kStopLineOut = 3.6f;    // from the junction's edge
constexpr float kStopLineInner = 0.1f;  // off the centre line
constexpr float kStopLineOuter = 0.4f;  // short of the kerb

Vec2 worldUv(Vec3 p) { return {p.x / 4, p.z / 4}; }

// A flat strip on the ground from a to b (centres), `width` wide, facing up.
void strip(MeshBuilder& b, Vec3 a, Vec3 c, float width, float y) {
  Vec3 f = normalized(c - a), r = cross(Vec3::up(), f) * (width * 0.5f);
  Vec3 lift{0, y, 0};
  Vec3 p0 = a - r + lift, p1 = c - r + lift, p2 = c + r + lift, p3 = a + r + lift;
  b.polygon({p0, p1, p2, p3}, {worldUv(p0), worldUv(p1), worldUv(p2), worldUv(p3)}, Vec3::up());
}

}  // namespace

void StreetKit::road(MeshBuilder& b, Vec3 from, Vec3 to, float width, float clearEnds) {
  b.place({});
  b.color(kAsphalt);
  strip(b, from, to, width, 0);
  float len = distance(from, to);
  if (len <= 2 * clearEnds + 1) return;
  Vec3 f = normalized(to - from), r = cross(Vec3::up(), f);
  Vec3 a = from + f * clearEnds, c = to - f * clearEnds;
  float run = len - 2 * clearEnds;
  b.color(kMarking);
  for (float side : {-1.0f, 1.0f})
    strip(b, a + r * (side * (width * 0.5f - 0.35f)), c + r * (side * (width * 0.5f - 0.35f)), 0.12f, kPaintHeight);
  Color yellowish{0.95f, 0.82f, 0.25f, 1};
  b.color(yellowish);
  for (float s = 1; s + 3 <= run; s += 6) strip(b, a + f * s, a + f * (s + 3), 0.15f, kPaintHeight);
}

void StreetKit::junction(MeshBuilder& b, Vec3 centre, float size, float roadWidth) {
  b.place({});
  b.color(kAsphalt);
  float h = size * 0.5f;
  strip(b, centre - Vec3{0, 0, h}, centre + Vec3{0, 0, h}, size, 0);
  b.color(kMarking);
  const Vec3 dirs[4] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
  for (Vec3 d : dirs) {
    Vec3 across = cross(Vec3::up(), d);
    Vec3 edge = centre + d * h;
    // Zebra stripes run along the road, side by side across it.
    for (float x = -roadWidth * 0.5f + 0.6f; x + 0.5f <= roadWidth * 0.5f - 0.4f; x += 1.0f) {
      Vec3 s = edge + across * (x + 0.25f) + d * 0.6f;
      strip(b, s, s + d * 2.6f, 0.5f, kPaintHeight);
    }
    // A stop line across the lanes coming in (traffic keeps right).
    Vec3 stop = edge + d * kStopLineOut;
    strip(b, stop - across * kStopLineInner, stop - across * (roadWidth * 0.5f - kStopLineOuter), 0.3f, kPaintHeight);
  }
}

Vec3 StreetKit::stopLineMiddle(Vec3 centre, float size, float roadWidth, Vec3 out) {
  Vec3 across = cross(Vec3::up(), out);
  float middle = (kStopLineInner + roadWidth * 0.5f - kStopLineOuter) * 0.5f;
  return centre + out * (size * 0.5f + kStopLineOut) - across * middle;
}

void StreetKit::pavement(MeshBuilder& b, Vec2 mn, Vec2 mx) {
  b.place({});
  const float k = 0.3f;  // kerb stone width
  Vec3 size{mx.x - mn.x, kKerbHeight, mx.y - mn.y};
  Vec3 centre{(mn.x + mx.x) * 0.5f, kKerbHeight * 0.5f, (mn.y + mx.y) * 0.5f};
  b.color(kPavement);
  // The slab shows only its top: the kerb stones hide its edges.
  b.plane(centre + Vec3{0, kKerbHeight * 0.5f - 0.002f, 0}, size.x - 2 * k, size.z - 2 * k, 1.5f);
  b.color(kKerb);
  b.box({centre.x, centre.y, mn.y + k * 0.5f}, {size.x, size.y, k}, 1, false);
  b.box({centre.x, centre.y, mx.y - k * 0.5f}, {size.x, size.y, k}, 1, false);
  b.box({mn.x + k * 0.5f, centre.y, centre.z}, {k, size.y, size.z - 2 * k}, 1, false);
  b.box({mx.x - k * 0.5f, centre.y, centre.z}, {k, size.y, size.z - 2 * k}, 1, false);
}

void StreetKit::grass(MeshBuilder& b, Vec2 mn, Vec2 mx) {
  b.place({});
  b.color(kGrass);
  b.box({(mn.x + mx.x) * 0.5f, kKerbHeight * 0.5f + 0.01f, (mn.y + mx.y) * 0.5f},
        {mx.x - mn.x, kKerbHeight, mx.y - mn.y}, 2, false);
}

void StreetKit::parkingBay(MeshBuilder& b, Vec3 centre, float width, float length, float yaw, Color paint) {
  b.place(centre, Quat::euler(0, yaw, 0));
  b.color(paint);
  float hw = width * 0.5f, hl = length * 0.5f, t = 0.15f;
  strip(b, {-hw, 0, -hl}, {-hw, 0, hl}, t, kPaintHeight);
  strip(b, {hw, 0, -hl}, {hw, 0, hl}, t, kPaintHeight);
  strip(b, {-hw - t * 0.5f, 0, -hl}, {hw + t * 0.5f, 0, -hl}, t, kPaintHeight);
  strip(b, {-hw - t * 0.5f, 0, hl}, {hw + t * 0.5f, 0, hl}, t, kPaintHeight);
  b.place({});
}

void StreetKit::lightPool(MeshBuilder& b, Vec3 centre, float radius, Color c) {
  constexpr int kSides = 14;
  const float rings[] = {0, 0.45f, 1};
  const float alpha[] = {1, 0.55f, 0};
  b.place({});
  std::uint32_t first[3];
  for (int r = 0; r < 3; ++r) {
    b.color({c.r, c.g, c.b, c.a * alpha[r]});
    first[r] = static_cast<std::uint32_t>(b.vertexCount());
    int n = r == 0 ? 1 : kSides;
    for (int i = 0; i < n; ++i) {
      float a = static_cast<float>(i) / kSides * 6.2831853f;
      b.vertex(centre + Vec3{std::cos(a), 0, std::sin(a)} * (radius * rings[r]), Vec3::up(), {0.5f, 0.5f});
    }
  }
  // Faces look towards cross(b - a, c - a): going from +x to +z round the ring looks down,
  // so each triangle takes its ring points the other way round.
  for (int i = 0; i < kSides; ++i) {
    std::uint32_t j = static_cast<std::uint32_t>(i), k = static_cast<std::uint32_t>((i + 1) % kSides);
    b.triangle(first[0], first[1] + k, first[1] + j);
    b.quad(first[1] + j, first[1] + k, first[2] + k, first[2] + j);
  }
  b.color({1, 1, 1, 1});
}

void StreetKit::lampPost(MeshBuilder& post, MeshBuilder& head, Vec3 base, float yaw, MeshBuilder* pool) {
  Quat q = Quat::euler(0, yaw, 0);
  post.place(base, q);
  post.color({0.22f, 0.24f, 0.26f, 1});
  post.box({0, 0.25f, 0}, {0.32f, 0.5f, 0.32f}, 0, false);
  post.cylinder({0, 0.5f, 0}, 0.07f, 5.2f, 6, false);
  post.box({0, 5.65f, 0.55f}, {0.1f, 0.1f, 1.3f});
  post.box({0, 5.62f, 1.2f}, {0.36f, 0.12f, 0.5f}, 0, false);
  post.place({});
  head.place(base, q);
  head.color({1, 0.95f, 0.8f, 1});
  head.box({0, 5.53f, 1.2f}, {0.3f, 0.06f, 0.42f});
  head.place({});
  if (pool) {
    Vec3 under = base + q * Vec3{0, 0, 1.6f};
    lightPool(*pool, {under.x, 0.025f, under.z}, 6.5f, {1, 0.82f, 0.5f, 0.5f});
  }
}

namespace {

float treeYaw(int seed) { return scatter(seed, 0) * 360; }
float trunkHeight(float height) { return height * 0.38f; }

// A clump of leaves in the tree's own frame (turned by treeYaw about its base).
StreetKit::Clump localClump(float height, int seed, int i) {
  float crown = height * 0.33f;
  float up = static_cast<float>(i);  // the upper clump is smaller and a little off centre
  Vec3 at{(scatter(seed, 20 + i) - 0.5f) * crown * 0.5f * up, trunkHeight(height) + crown * (0.8f + 0.55f * up),
          (scatter(seed, 30 + i) - 0.5f) * crown * 0.5f * up};
  float r = crown * (i == 1 ? 0.8f : 1.05f);
  return {at, {r, r * 0.85f, r}};
}

}  // namespace

void StreetKit::tree(MeshBuilder& b, Vec3 base, float height, int seed) {
  b.place(base, Quat::euler(0, treeYaw(seed), 0));
  b.color({0.36f, 0.25f, 0.16f, 1});
  b.cylinder({}, 0.12f + height * 0.012f, trunkHeight(height) + 0.4f, 5, false);
  Color leaf = {0.2f + scatter(seed, 1) * 0.12f, 0.42f + scatter(seed, 2) * 0.15f, 0.14f + scatter(seed, 3) * 0.06f, 1};
  // Two overlapping clumps of leaves.
  for (int i = 0; i < 2; ++i) {
    float k = 0.85f + scatter(seed, 10 + i) * 0.3f;
    Clump c = localClump(height, seed, i);
    b.color({leaf.r * k, leaf.g * k, leaf.b * k, 1});
    b.ball(c.centre, c.radii, 3, 6);
  }
  b.place({});
}

StreetKit::Clump StreetKit::treeClump(Vec3 base, float height, int seed, int which) {
  Clump c = localClump(height, seed, which == 1 ? 1 : 0);
  c.centre = base + Quat::euler(0, treeYaw(seed), 0) * c.centre;
  return c;
}

}  // namespace engine
