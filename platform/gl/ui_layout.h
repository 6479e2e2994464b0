// Where every widget is on screen this frame. The canvas is the 1280x720 reference
// scaled to fit the window (any aspect ratio: the short side decides the scale, the
// canvas grows along the long side). Each object's rectangle comes from the layout of
// its first widget, relative to its nearest ancestor's rectangle (objects without
// widgets pass their parent's through), in tree order: parents before children.
//
// A widget that keeps clear of some areas (the banners') is moved off them, the shortest
// way that stays on the canvas; its children move with it.
//
// A panel whose name is a parameter of an animator on it or above it fades and slides
// in when the parameter turns true and out when it turns false; while it is on its way
// out it takes no taps.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/animator.h"
#include "platform/ui.h"

namespace engine {

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;  // canvas units, origin bottom left, y up
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

struct UiItem {
  Widget* widget;
  SceneObject* object;
  UiRect rect;
  float alpha;    // 0..1, from panel transitions
  bool hittable;  // not on its way out
};

class UiLayout {
 public:
  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
  static constexpr float kTransitionSeconds = 0.25f;

  // Lays out every active widget for a window of `width` x `height` pixels; `dt` moves
  // the panel transitions on (0 leaves them where they are).
  void build(const Engine& engine, int width, int height, float dt);
  const std::vector<UiItem>& items() const { return items_; }
  float scale() const { return scale_; }  // pixels per canvas unit
  Vec2 canvasSize() const { return {canvasW_, canvasH_}; }
  // A window position in pixels (from the top left) on the canvas.
  Vec2 toCanvas(float px, float pyFromTop) const { return {px / scale_, (height_ - pyFromTop) / scale_}; }

  // The canvas a window of `width` x `height` pixels shows (what build() lays out on).
  static Vec2 canvasFor(int width, int height);
  // The rectangle a layout gives inside `parent`.
  static UiRect place(const RectLayout& layout, const UiRect& parent);
  // Where an area to keep clear of lies on a canvas of `canvas` size.
  static UiRect areaOn(const ClearArea& area, Vec2 canvas);
  // `rect` moved the shortest way (across or up and down) that meets none of `areas`
  // and stays on the canvas; unmoved when it meets none, or when no such move exists.
  static UiRect keepClear(const UiRect& rect, const std::vector<ClearArea>& areas, Vec2 canvas);

 private:
  struct Shown {
    std::uint64_t serial = 0;
    float amount = 1;
    bool seen = false;
  };
  void visit(SceneObject& o, const UiRect& parent, float alpha, bool hittable, float dt,
             std::vector<const Animator*>& animators);
  std::vector<UiItem> items_;
  std::unordered_map<std::uint32_t, Shown> shown_;  // by object slot
  float scale_ = 1, canvasW_ = kReferenceWidth, canvasH_ = kReferenceHeight;
  int height_ = 720;
};

}  // namespace engine
