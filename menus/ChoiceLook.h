// One button of a choice (a steering scheme, a drawing quality): the chosen one is the
// button that is not interactable, and it is drawn as chosen, in the chosen colours,
// rather than dimmed as a disabled button would be. The others keep their own colours.
#pragma once

#include <vector>

#include "platform/engine.h"
#include "platform/ui.h"

class ChoiceLook : public engine::BehaviourOf<ChoiceLook> {
 public:
  static constexpr const char* kClassName = "ChoiceLook";

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> plate;
  engine::Ref<engine::Text> caption;
  engine::Color chosenPlate{0.99f, 0.77f, 0.13f, 1};
  engine::Color chosenInk{0.1f, 0.09f, 0.13f, 1};

  void fields(engine::FieldVisitor& v) override {
    v("button", button);
    v("plate", plate);
    v("caption", caption);
    v("chosenPlate", chosenPlate);
    v("chosenInk", chosenInk);
  }
  void onCreate() override {
    if (auto* b = button.get()) b->dimmedWhenOff = false;
    if (auto* p = plate.get()) plate_ = p->color;
    if (auto* c = caption.get()) ink_ = c->color;
    apply();
  }
  void onFrame() override { apply(); }

 private:
  void apply() {
    auto* b = button.get();
    bool chosen = b && !b->interactable;
    if (auto* p = plate.get()) p->color = chosen ? chosenPlate : plate_;
    if (auto* c = caption.get()) c->color = chosen ? chosenInk : ink_;
  }
  engine::Color plate_{1, 1, 1, 1}, ink_{1, 1, 1, 1};
};
