// The route is kept, not worked out every frame: the taxi's place is found along it, and
// only a new target or leaving it asks the town for a new one.
#include "taxi/RouteAlongStreets.h"

#include "vehicle/MyArrow.h"

void RouteAlongStreets::fields(engine::FieldVisitor& v) {
  v("taxis", taxis);
  v("arrows", arrows);
  v("guide", guide);
  v("label", label);
  v("text", text);
  v("offRoute", offRoute);
}

// The first active taxi in list order wins. The target stays null when that taxi's arrow is
// absent, hidden or has no MyArrow, so callers can get a taxi without a target.
engine::SceneObject* RouteAlongStreets::taxiOut(const std::vector<engine::Ref<engine::SceneObject>>& taxis,
                                                const std::vector<engine::Ref<engine::SceneObject>>& arrows,
                                                engine::SceneObject*& target) {
  target = nullptr;
  for (std::size_t i = 0; i < taxis.size(); ++i) {
    engine::SceneObject* t = taxis[i].get();
    if (!t || !t->activeInHierarchy()) continue;
    if (i < arrows.size())
      if (engine::SceneObject* a = arrows[i].get(); a && a->activeInHierarchy())
        if (auto* pointer = a->get<MyArrow>()) target = pointer->target.get();
    return t;
  }
  return nullptr;
}

// Runs on every frame without a route, so the label is switched off only if it is still on.
void RouteAlongStreets::clear() {
  route_ = {};
  target_ = nullptr;
  ahead_.clear();
  if (engine::SceneObject* l = label.get(); l && l->activeSelf()) l->setActive(false);
}

void RouteAlongStreets::onAfterFrame() {
  engine::SceneObject* target = nullptr;
  engine::SceneObject* taxi = taxiOut(taxis, arrows, target);
  engine::LineRenderer* line = guide.get();
  // An empty `plan` is caught here because calling an empty std::function throws.
  if (!taxi || !target || !plan || !line || !line->activeAndEnabled()) return clear();
  float off = 0, at = route_.along(taxi->position(), off);
  // The empty test is needed on its own: a route without points reports 0 metres off. With
  // `offRoute` at 12, a taxi 12 m away keeps its route and one 13 m away gets a new one.
  if (target != target_ || route_.empty() || off > offRoute) {
    route_ = plan(taxi->position(), taxi->forward(), target->position());
    target_ = target;
    // The earlier `at` was measured along the replaced route, so it is taken again.
    at = route_.along(taxi->position(), off);
  }
  // Clearing leaves the route empty, so a plan that found nothing is asked for again next frame.
  if (route_.empty()) return clear();
  ahead_ = route_.from(at);
  if (engine::Text* t = text.get()) t->text = route_.nextTurn(at);
  if (engine::SceneObject* l = label.get(); l && !l->activeSelf()) l->setActive(true);
}
