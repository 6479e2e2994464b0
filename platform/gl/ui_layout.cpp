// Anchors: the anchor points are fractions of the parent's rectangle; the size is the
// anchors' span plus the layout's size; the pivot sits at `position` from the point
// between the anchors that the pivot names.
#include "platform/gl/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/engine.h"

namespace engine {
namespace {

// Smoothstep: 0 and 1 map to themselves with no slope there, so a panel starts and stops softly.
// For example 0.25 gives 0.0625 * 2.5 = 0.156.
float ease(float t) { return t * t * (3 - 2 * t); }

// Searches from the back because visit() pushes animators from the root downwards, so the nearest
// one that has the parameter wins. `owner` is written only when one is found.
const std::string* animatedName(const SceneObject& o, const std::vector<const Animator*>& animators,
                                const Animator*& owner) {
  for (auto it = animators.rbegin(); it != animators.rend(); ++it)
    if ((*it)->params().contains(o.name())) {
      owner = *it;
      return &o.name();
    }
  return nullptr;
}

}  // namespace

// With anchors 0 and 1 the size is added to the parent's span, so a negative one leaves a margin:
// a parent 200 wide, size -20, pivot 0.5 and position 0 give a width of 180 starting at 10.
UiRect UiLayout::place(const RectLayout& l, const UiRect& p) {
  float minX = p.x + l.anchorMin.x * p.w, minY = p.y + l.anchorMin.y * p.h;
  float maxX = p.x + l.anchorMax.x * p.w, maxY = p.y + l.anchorMax.y * p.h;
  float w = maxX - minX + l.size.x, h = maxY - minY + l.size.y;
  float pivotX = minX + (maxX - minX) * l.pivot.x + l.position.x;
  float pivotY = minY + (maxY - minY) * l.pivot.y + l.position.y;
  return {pivotX - l.pivot.x * w, pivotY - l.pivot.y * h, w, h};
}

// Anchor 0 puts the area flush left or bottom, 1 flush right or top: an area 320 wide at 0.5 on a
// canvas of 1280 starts at 480.
UiRect UiLayout::areaOn(const ClearArea& a, Vec2 canvas) {
  return {(canvas.x - a.size.x) * a.anchor.x, (canvas.y - a.size.y) * a.anchor.y, a.size.x, a.size.y};
}

UiRect UiLayout::keepClear(const UiRect& r, const std::vector<ClearArea>& areas, Vec2 canvas) {
  std::vector<UiRect> blocked;
  for (const ClearArea& a : areas) blocked.push_back(areaOn(a, canvas));
  // The comparisons are strict, so rectangles that only share an edge do not meet. The candidate
  // moves below end exactly flush with an area and rely on this.
  auto meets = [&](const UiRect& q) {
    for (const UiRect& b : blocked)
      if (q.x < b.x + b.w && b.x < q.x + q.w && q.y < b.y + b.h && b.y < q.y + q.h) return true;
    return false;
  };
  if (!meets(r)) return r;
  // Candidate moves: each side of each area, across or up and down.
  std::vector<Vec2> moves;
  for (const UiRect& b : blocked) {
    moves.push_back({b.x - (r.x + r.w), 0});
    moves.push_back({b.x + b.w - r.x, 0});
    moves.push_back({0, b.y - (r.y + r.h)});
    moves.push_back({0, b.y + b.h - r.y});
  }
  UiRect best = r;
  float bestLength = -1;
  for (Vec2 m : moves) {
    UiRect q{r.x + m.x, r.y + m.y, r.w, r.h};
    bool onCanvas = q.x >= -0.01f && q.y >= -0.01f && q.x + q.w <= canvas.x + 0.01f && q.y + q.h <= canvas.y + 0.01f;
    float length = std::fabs(m.x) + std::fabs(m.y);
    // A move that clears one area may run into another, so each is tested against all of them. On
    // equal lengths the earlier candidate stays.
    if (onCanvas && !meets(q) && (bestLength < 0 || length < bestLength)) {
      best = q;
      bestLength = length;
    }
  }
  return best;
}

// Sizes below 1 count as 1, which keeps the scale above zero for the divisions. A window of
// 2400x1080 gets the scale min(1.875, 1.5) = 1.5 and a canvas of 1600x720.
Vec2 UiLayout::canvasFor(int width, int height) {
  float w = static_cast<float>(std::max(width, 1)), h = static_cast<float>(std::max(height, 1));
  float scale = std::min(w / kReferenceWidth, h / kReferenceHeight);
  return {w / scale, h / scale};
}

void UiLayout::build(const Engine& engine, int width, int height, float dt) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  height_ = height;
  scale_ = std::min(width / kReferenceWidth, height / kReferenceHeight);
  canvasW_ = width / scale_;
  canvasH_ = height / scale_;
  items_.clear();
  // visit() marks the transitions it comes across; those still unmarked after the walk are erased,
  // so the table does not grow with objects that are gone.
  for (auto& [slot, s] : shown_) s.seen = false;
  std::vector<const Animator*> animators;
  // The widgets stay inside the screen's safe area (away from a notch); what lies under
  // them, the town, still fills the window.
  const ScreenInsets& safe = engine.system().safeArea;
  // Each inset is held to a quarter of the canvas, so at least half of it is left in both
  // directions.
  float left = std::clamp(safe.left / scale_, 0.0f, canvasW_ / 4);
  float right = std::clamp(safe.right / scale_, 0.0f, canvasW_ / 4);
  float top = std::clamp(safe.top / scale_, 0.0f, canvasH_ / 4);
  float bottom = std::clamp(safe.bottom / scale_, 0.0f, canvasH_ / 4);
  UiRect canvas{left, bottom, canvasW_ - left - right, canvasH_ - top - bottom};
  for (SceneObject* root : engine.roots()) visit(*root, canvas, 1, true, dt, animators);
  std::erase_if(shown_, [](const auto& entry) { return !entry.second.seen; });
}

// Walks the tree depth first. `animators` is used as a stack: it holds the enabled animators on
// the path to this object, and both later exits cut it back so that siblings do not see them.
void UiLayout::visit(SceneObject& o, const UiRect& parent, float alpha, bool hittable, float dt,
                     std::vector<const Animator*>& animators) {
  if (!o.activeSelf() || o.beingDestroyed()) return;
  std::size_t animatorsBefore = animators.size();
  for (const auto& c : o.components())
    if (auto* a = dynamic_cast<const Animator*>(c.get()); a && a->enabled()) animators.push_back(a);

  Widget* first = nullptr;
  for (const auto& c : o.components())
    if (auto* w = dynamic_cast<Widget*>(c.get())) {
      first = w;
      break;
    }
  // The first widget decides the rectangle even when it is disabled; being enabled only matters
  // for the items added below.
  UiRect rect = first ? place(first->layout, parent) : parent;
  if (first && !first->keepClearOf.empty()) rect = keepClear(rect, first->keepClearOf, {canvasW_, canvasH_});

  const Animator* owner = nullptr;
  if (first && animatedName(o, animators, owner)) {
    bool target = owner->getBool(o.name());
    auto [it, fresh] = shown_.try_emplace(o.slot());
    Shown& s = it->second;
    // Slots are reused, so the serial tells whether the entry belongs to this object. A new entry
    // starts at its end state: a panel first met with its parameter true is there at once, without
    // a fade.
    if (fresh || s.serial != o.serial()) s = {o.serial(), target ? 1.0f : 0.0f, true};
    s.seen = true;
    float step = dt / kTransitionSeconds;
    s.amount = target ? std::min(1.0f, s.amount + step) : std::max(0.0f, s.amount - step);
    // A fully hidden panel drops its whole subtree. It was marked as seen before this return, so
    // its amount of 0 survives and the next opening fades in from there.
    if (s.amount <= 0 && !target) {
      animators.resize(animatorsBefore);
      return;
    }
    // Alpha multiplies down the tree, and children are placed inside the shifted rectangle, so
    // they fade and slide along. At an amount of 0.5 the panel is half faded and 30 units below
    // its place.
    float e = ease(s.amount);
    alpha *= e;
    rect.y -= (1 - e) * 60;
    hittable = hittable && target;
  }

  for (const auto& c : o.components())
    if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->enabled()) items_.push_back({w, &o, rect, alpha, hittable});
  for (SceneObject* child : o.children()) visit(*child, rect, alpha, hittable, dt, animators);
  animators.resize(animatorsBefore);
}

}  // namespace engine
