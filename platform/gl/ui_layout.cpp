// Anchors: the anchor points are fractions of the parent's rectangle; the size is the
// anchors' span plus the layout's size; the pivot sits at `position` from the point
// between the anchors that the pivot names.
#include "platform/gl/ui_layout.h"

#include "platform/animator.h"
#include "platform/engine.h"

namespace engine {
namespace {

float ease(float t) { return t * t * (3 - 2 * t); }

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

UiRect UiLayout::place(const RectLayout& l, const UiRect& p) {
  float minX = p.x + l.anchorMin.x * p.w, minY = p.y + l.anchorMin.y * p.h;
  float maxX = p.x + l.anchorMax.x * p.w, maxY = p.y + l.anchorMax.y * p.h;
  float w = maxX - minX + l.size.x, h = maxY - minY + l.size.y;
  float pivotX = minX + (maxX - minX) * l.pivot.x + l.position.x;
  float pivotY = minY + (maxY - minY) * l.pivot.y + l.position.y;
  return {pivotX - l.pivot.x * w, pivotY - l.pivot.y * h, w, h};
}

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
  for (auto& [slot, s] : shown_) s.seen = false;
  std::vector<const Animator*> animators;
  UiRect canvas{0, 0, canvasW_, canvasH_};
  for (SceneObject* root : engine.roots()) visit(*root, canvas, 1, true, dt, animators);
  std::erase_if(shown_, [](const auto& entry) { return !entry.second.seen; });
}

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
  UiRect rect = first ? place(first->layout, parent) : parent;

  const Animator* owner = nullptr;
  if (first && animatedName(o, animators, owner)) {
    bool target = owner->getBool(o.name());
    auto [it, fresh] = shown_.try_emplace(o.slot());
    Shown& s = it->second;
    if (fresh || s.serial != o.serial()) s = {o.serial(), target ? 1.0f : 0.0f, true};
    s.seen = true;
    float step = dt / kTransitionSeconds;
    s.amount = target ? std::min(1.0f, s.amount + step) : std::max(0.0f, s.amount - step);
    if (s.amount <= 0 && !target) {
      animators.resize(animatorsBefore);
      return;
    }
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
