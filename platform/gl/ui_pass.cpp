// Looks: a button without an image of its own gets a rounded plate; a held button is
// drawn darker, an unavailable one faded. The sprite names "rounded" and "circle" are
// shapes drawn by distance field; any other name is a texture (loadTexture).
#include "platform/gl/ui_pass.h"

#include <cstddef>
#include <typeinfo>

#include "platform/gl/minimap_shapes.h"
#include "platform/gl/polygon_clip.h"
#include "platform/gl/shaders.h"

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

UiRect toPixels(const UiRect& r, float s) { return {r.x * s, r.y * s, r.w * s, r.h * s}; }

// Alpha is left alone, so a darkened button stays as solid as before.
Color times(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The steering wheel: a rim with three spokes and a hub, white on transparent.
Texture makeWheel() {
  const int n = 256;
  Texture t("steering wheel", n, n);
  t.repeat = false;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Pixel centres are mapped to -1..1 with the hub at 0, so column 0 of 256 lies at -0.996.
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      // Rises from 0 at `lo` to 1 at `lo + soft` and falls back to 0 at `hi`, which gives every
      // edge of the wheel a smooth border. The rim is full from 0.76 to 0.96.
      auto band = [](float v, float lo, float hi, float soft) {
        return std::clamp((v - lo) / soft, 0.0f, 1.0f) * std::clamp((hi - v) / soft, 0.0f, 1.0f);
      };
      float rim = band(r, 0.74f, 0.98f, 0.02f);
      // A radius is never below 0, so the lower limit of -1 keeps the inner ramp at 1 and leaves
      // only the outer edge soft.
      float hub = band(r, -1, 0.26f, 0.02f);
      float spoke = 0;
      // The spokes end at 0.8, where the rim is already solid, so no gap shows between them.
      if (r < 0.8f) {
        // Spokes to the left, right and bottom (image rows go down, so +dy is the bottom).
        spoke = std::max(band(dy, -0.07f, 0.07f, 0.02f), band(dx, -0.08f, 0.08f, 0.02f) * (dy > 0 ? 1.0f : 0.0f));
      }
      // The largest of the three, not their sum, so overlapping parts join without a seam.
      float a = std::max({rim, hub, spoke});
      float shade = rim > 0.5f ? 0.85f + 0.15f * band(r, 0.8f, 0.92f, 0.04f) : 0.75f;
      t.setPixel(x, y, {shade, shade, shade, a});
    }
  // A marker at the top of the rim shows how far the wheel is turned.
  for (int y = 4; y < 34; ++y)
    for (int x = n / 2 - 10; x < n / 2 + 10; ++x)
      if (t.pixel(x, y).a > 0.5f) t.setPixel(x, y, {1.0f, 0.72f, 0.1f, 1});
  return t;
}

}  // namespace

// init() makes the vertex array and the buffer together, so one test covers both; neither exists
// if init() returned early.
UiPass::~UiPass() {
  if (vao_) {
    gl_.DeleteVertexArrays(1, &vao_);
    gl_.DeleteBuffers(1, &vbo_);
  }
}

// A font that failed to load is not fatal: it leaves a warning and the rest of the interface is
// still set up. Only a refused shader build makes this return false.
bool UiPass::init(FontAtlas::Loaded font, std::string& error) {
  font_ = std::move(font.atlas);
  if (!font.error.empty()) warning_ = "Texts are not drawn: the " + font.error;
  // Only the build with the corner maths at first: it draws square quads too (a radius
  // below 0), and on a first start, with nothing in the driver's shader cache, each build
  // held the first screen back. The plain build follows once that screen is up.
  if (!build(rounded_, "ui rounded", shaders::kUiFragment, error)) return false;
  fontTexture_ = textures_.keepCoverage(font_.coverage().data(), font_.atlasWidth(), font_.atlasHeight());
  // Has to follow keepCoverage(), which reads the pixels this call gives up.
  font_.releaseCoverage();
  solidUv_ = font_.solidUv();
  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vbo_);
  // The vertex array records the attribute layout together with the buffer bound at each
  // VertexAttribPointer call, so both must be bound before the pointers are set.
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, u)));
  gl_.EnableVertexAttribArray(2);
  // GL_TRUE turns the colour bytes 0..255 into 0..1 for the shader.
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(Vertex, r)));
  gl_.EnableVertexAttribArray(3);
  // Reads four floats in a row from `lx`: the corner's offset from the centre, then the half width
  // and half height. quad() and polygon() fill them in that order.
  gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, lx)));
  gl_.EnableVertexAttribArray(4);
  gl_.VertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(Vertex, radius)));
  gl_.BindVertexArray(0);
  return true;
}

// Both looks share the vertex shader, so the one vertex array set up in init() serves either of
// them.
bool UiPass::build(Look& look, const char* name, const char* fragment, std::string& error) {
  if (!look.program.build(gl_, name, shaders::kUiVertex, fragment, error)) return false;
  look.screen = look.program.uniform("uScreen");
  look.sampler = look.program.uniform("uTexture");
  return true;
}

// A sprite is loaded the first time its name is drawn, in the middle of prepare(), and found by
// name from then on.
GLuint UiPass::sprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(name, loadTexture(name)).first;
  return textures_.get(it->second);
}

bool UiPass::opaqueTexture(GLuint texture) const {
  if (texture == fontTexture_) return true;  // only for solid quads, which sample its white texel
  return textures_.opaque(texture);
}

// Appends two triangles and, where the texture, the shader or the blending changes, opens a new
// run. Runs keep the order of the calls because later quads must cover earlier ones, so
// alternating textures cost a draw call each. A radius below 0 means square corners.
void UiPass::quad(const UiRect& px, float u0, float v0, float u1, float v1, Color c, float radius, GLuint texture,
                  float degreesClockwise) {
  if (c.a <= 0.002f || px.w <= 0 || px.h <= 0) return;
  bool rounded = radius >= 0;
  // The font texture counts as solid only when all four corners sample the one white texel; a
  // glyph has soft edges and needs blending.
  bool solidQuad = texture != fontTexture_ || (u0 == solidUv_.x && v0 == solidUv_.y && u1 == u0 && v1 == v0);
  // An opaque run is drawn without blending. Alpha is compared after rounding to a byte, so 0.999
  // still counts as opaque while 0.99 does not.
  bool opaque = !rounded && byte(c.a) == 255 && solidQuad && opaqueTexture(texture);
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().rounded != rounded ||
      runs_.back().opaque != opaque)
    runs_.push_back({texture, static_cast<GLsizei>(vertices_.size()), 0, rounded, opaque});
  float hw = px.w * 0.5f, hh = px.h * 0.5f;
  Vec2 centre = px.center();
  // The canvas has y up, where positive angles turn anticlockwise, hence the minus. At 90 degrees
  // the sine is -1 and the middle of the top edge moves to the right side.
  float a = -degreesClockwise * kDegToRad, cs = std::cos(a), sn = std::sin(a);
  std::uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), al = byte(c.a);
  // The position is rotated but `lx` and `ly` are not, so the corner maths works in the quad's own
  // upright frame.
  auto corner = [&](float sx, float sy, float u, float v) {
    float lx = sx * hw, ly = sy * hh;
    vertices_.push_back(
        {centre.x + lx * cs - ly * sn, centre.y + lx * sn + ly * cs, u, v, r, g, b, al, lx, ly, hw, hh, radius});
  };
  // Texture rows go down, the canvas goes up: the top edge takes v0.
  corner(-1, -1, u0, v1);
  // coversScreen() reads the first three vertices as bottom left, bottom right and top right, so
  // this order must not change.
  corner(1, -1, u1, v1);
  corner(1, 1, u1, v0);
  corner(-1, -1, u0, v1);
  corner(1, 1, u1, v0);
  corner(-1, 1, u0, v0);
  runs_.back().count += 6;
}

// Draws a fan around the first point, which fills convex outlines correctly: five points give
// three triangles. Fewer than three points, as when a wedge is clipped away, add nothing.
void UiPass::polygon(const std::vector<Vec2>& px, Color c, GLuint texture, const UiRect* uvRect) {
  if (c.a <= 0.002f || px.size() < 3) return;
  // Polygons draw with the square build, blended.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().rounded || runs_.back().opaque)
    runs_.push_back({texture, static_cast<GLsizei>(vertices_.size()), 0, false, false});
  std::uint8_t r = byte(c.r), g = byte(c.g), b = byte(c.b), al = byte(c.a);
  auto corner = [&](Vec2 p) {
    // Without a `uvRect` every corner samples the solid texel, so the polygon has a plain colour.
    float u = solidUv_.x, v = solidUv_.y;
    if (uvRect && uvRect->w > 0 && uvRect->h > 0) {
      u = (p.x - uvRect->x) / uvRect->w;
      v = 1 - (p.y - uvRect->y) / uvRect->h;  // texture rows go down
    }
    // The radius of -1 keeps the corners square even when the rounded build has to draw this run.
    vertices_.push_back({p.x, p.y, u, v, r, g, b, al, 0, 0, 0, 0, -1});
  };
  for (std::size_t i = 1; i + 1 < px.size(); ++i) {
    corner(px[0]);
    corner(px[i]);
    corner(px[i + 1]);
    runs_.back().count += 3;
  }
}

// Wedges from the middle, clockwise from the top, each cut to the rectangle.
void UiPass::radialFill(const UiRect& px, float fill, Color c, GLuint texture, bool textured) {
  // Each wedge spans 7.5 degrees and the last is cut short: a fill of 0.3 ends at 108 degrees, so
  // the fifteenth wedge runs from 105 to 108. A fill of 0 draws nothing.
  constexpr int kWedges = 48;
  Vec2 mid = px.center();
  // The half diagonal is at most half of this, so even the flat outer side of a wedge lies outside
  // the rectangle.
  float reach = (px.w + px.h);  // beyond every corner
  std::vector<Vec2> box{{px.x, px.y}, {px.x + px.w, px.y}, {px.x + px.w, px.y + px.h}, {px.x, px.y + px.h}};
  float end = std::clamp(fill, 0.0f, 1.0f) * 2 * kPi;
  // Sine for x and cosine for y put angle 0 at the top and make it grow clockwise.
  auto at = [&](float a) { return Vec2{mid.x + std::sin(a) * reach, mid.y + std::cos(a) * reach}; };
  for (int k = 0; k < kWedges; ++k) {
    float a0 = 2 * kPi * static_cast<float>(k) / kWedges;
    if (a0 >= end) break;
    float a1 = std::min(end, 2 * kPi * static_cast<float>(k + 1) / kWedges);
    // Wedge and box both run anticlockwise. Texture coordinates come from the whole rectangle, so
    // a growing fill uncovers the picture without distorting it.
    polygon(clipToConvex({mid, at(a1), at(a0)}, box), c, texture, textured ? &px : nullptr);
  }
}

// The shapes come in canvas units and are scaled to pixels here. The order of drawing is the
// stacking: rim, face, fills, then sprites.
void UiPass::miniMap(const MiniMap& map, const UiItem& it, float s) {
  MiniMapShapes shapes = MiniMapShapes::of(map, it.rect);
  auto fade = [&](Color c) { return Color{c.r, c.g, c.b, c.a * it.alpha}; };
  float d = shapes.faceRadius * 2 * s;
  Vec2 mid = shapes.middle * s;
  float edge = 3 * s;
  // The rim is a larger disc under the face, of which a ring 3 canvas units wide stays visible. A
  // radius of half the side turns the square into a circle.
  solid({mid.x - d * 0.5f - edge, mid.y - d * 0.5f - edge, d + 2 * edge, d + 2 * edge}, fade(map.rim), d * 0.5f + edge);
  solid({mid.x - d * 0.5f, mid.y - d * 0.5f, d, d}, fade(map.face), d * 0.5f);
  std::vector<Vec2> px;
  for (const auto& f : shapes.fills) {
    px.clear();
    for (Vec2 p : f.points) px.push_back(p * s);
    polygon(px, fade(f.color), fontTexture_, nullptr);
  }
  for (const auto& m : shapes.sprites) {
    float size = m.size * s;
    quad({m.at.x * s - size * 0.5f, m.at.y * s - size * 0.5f, size, size}, 0, 0, 1, 1, fade(m.color), -1,
         sprite(m.sprite), m.degreesClockwise);
  }
}

void UiPass::item(const UiItem& it, bool pressed, float s) {
  const Widget& w = *it.widget;
  const SceneObject& o = *it.object;
  UiRect px = toPixels(it.rect, s);
  const Button* button = o.get<Button>();
  // Button states are applied here, so only images and a button's own plate show them; panels and
  // texts take just the transition's alpha. An unavailable button that dims is never darkened for
  // a press as well.
  auto look = [&](Color c) {
    c.a *= it.alpha;
    if (button && !button->interactable && button->dimmedWhenOff)
      return Color{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a * 0.6f};
    if (button && pressed) return times(c, 0.72f);
    return c;
  };
  // This compares the exact type, so a class derived from one of these matches no branch and draws
  // nothing. A new kind of widget needs its own branch.
  const std::type_info& type = typeid(w);
  if (type == typeid(Panel)) {
    auto& p = static_cast<const Panel&>(w);
    Color c = p.color;
    c.a *= it.alpha;
    solid(px, c, -1);
  } else if (type == typeid(Image)) {
    auto& img = static_cast<const Image&>(w);
    float fill = img.filled ? std::clamp(img.fillAmount, 0.0f, 1.0f) : 1.0f;
    bool radial = img.filled && img.fillMethod == Image::FillMethod::Radial;
    UiRect r = px;
    // Any fill that is not radial shrinks from the right and keeps its left edge.
    if (!radial) r.w *= fill;
    Color c = look(img.color);
    bool shape = img.sprite.empty() || img.sprite == "rounded" || img.sprite == "circle";
    // The track takes the full rectangle and goes in first, so the fill lies on top of it.
    if (img.filled && img.trackColor.a > 0) {
      Color t = look(img.trackColor);
      if (img.sprite.empty()) solid(px, t, -1);
      else if (img.sprite == "rounded") solid(px, t, std::min(std::min(px.w, px.h) * 0.22f, 24 * s));
      else if (img.sprite == "circle") solid(px, t, std::min(px.w, px.h) * 0.5f);
      else quad(px, 0, 0, 1, 1, t, -1, sprite(img.sprite));
    }
    if (radial) {
      radialFill(px, fill, c, shape ? fontTexture_ : sprite(img.sprite), !shape);
    } else if (img.sprite.empty()) {
      solid(r, c, -1);
    } else if (img.sprite == "rounded") {
      // The radius comes from the full rectangle, so the corners keep their shape as a bar
      // empties. At 100x40 pixels it is 8.8, and large plates stop at 24 canvas units.
      solid(r, c, std::min(std::min(px.w, px.h) * 0.22f, 24 * s));
    } else if (img.sprite == "circle") {
      solid(r, c, std::min(px.w, px.h) * 0.5f);
    } else {
      // The texture is cut at the same share as the quad: at 0.25 the left quarter of the picture
      // shows at its normal width, not the whole picture squeezed.
      quad(r, 0, 0, fill, 1, c, -1, sprite(img.sprite));
    }
  } else if (type == typeid(Button)) {
    if (!o.get<Image>() && !o.get<Panel>())
      solid(px, look({0.98f, 0.76f, 0.16f, 1}), std::min(std::min(px.w, px.h) * 0.22f, 24 * s));
  } else if (type == typeid(Text)) {
    auto& t = static_cast<const Text&>(w);
    Color c = t.color;
    c.a *= it.alpha;
    text(t.text, t.fontSize, it.rect, t.align, c, s);
  } else if (type == typeid(Slider)) {
    auto& sl = static_cast<const Slider&>(w);
    float range = sl.maxValue - sl.minValue;
    // Equal limits would divide by zero, so they put the knob at the left end. Values outside the
    // limits are held at the ends.
    float f = range != 0 ? std::clamp((sl.value - sl.minValue) / range, 0.0f, 1.0f) : 0.0f;
    float dim = sl.interactable ? 1.0f : 0.5f;
    float th = px.h * 0.3f;
    UiRect track{px.x, px.y + (px.h - th) * 0.5f, px.w, th};
    solid(track, {0, 0, 0, 0.45f * it.alpha}, th * 0.5f);
    solid({track.x, track.y, track.w * f, th}, {0.98f * dim, 0.76f * dim, 0.16f * dim, it.alpha}, th * 0.5f);
    float d = px.h;
    // The knob is centred on the value, so at either end half of it sticks out beyond the track.
    solid({px.x + px.w * f - d * 0.5f, px.y, d, d}, {dim, dim, dim, it.alpha}, d * 0.5f);
  } else if (type == typeid(MiniMap)) {
    miniMap(static_cast<const MiniMap&>(w), it, s);
  } else if (type == typeid(SteeringWheel)) {
    auto& wheel = static_cast<const SteeringWheel&>(w);
    float d = std::min(px.w, px.h);
    // The largest square centred in the rectangle, so that the wheel stays round whatever the
    // layout's proportions.
    UiRect sq{px.x + (px.w - d) * 0.5f, px.y + (px.h - d) * 0.5f, d, d};
    if (!wheelTexture_) wheelTexture_ = textures_.keep(makeWheel());  // painted when a wheel first shows
    quad(sq, 0, 0, 1, 1, {1, 1, 1, 0.9f * it.alpha}, -1, wheelTexture_, wheel.angle());
  }
}

// The font lays out in canvas units and each glyph is scaled afterwards, so lines break and align
// the same at any window size. `glyphs_` is a member so its memory is used again.
void UiPass::text(const std::string& t, float fontSize, const UiRect& canvasRect, Text::Align align, Color c, float s) {
  glyphs_.clear();
  font_.layout(t, fontSize, canvasRect, align, glyphs_);
  for (const auto& g : glyphs_) quad(toPixels(g.at, s), g.u0, g.v0, g.u1, g.v1, c, -1, fontTexture_);
}

void UiPass::shape(const OverlayShape& sh, float s) {
  // A negative radius means square and is passed on as -1 without scaling.
  solid(toPixels(sh.rect, s), sh.color, sh.radius < 0 ? -1 : sh.radius * s);
  if (!sh.text.empty()) text(sh.text, sh.fontSize, sh.rect, sh.align, sh.textColor, s);
}

// Collects the frame's vertices and runs without drawing them. signature(), coversScreen() and
// submit() only read these lists, so this has to come first. Overlay shapes are added last and lie
// on top of all widgets.
void UiPass::prepare(const UiLayout& layout, const std::unordered_set<const SceneObject*>& pressed, RenderStats& stats,
                     const std::vector<OverlayShape>& overlay) {
  vertices_.clear();
  runs_.clear();
  float s = layout.scale();
  for (const UiItem& it : layout.items()) {
    item(it, pressed.contains(it.object), s);
    ++stats.widgetsDrawn;
  }
  for (const OverlayShape& sh : overlay) shape(sh, s);
}

// Continues from the hash passed in, so other state can be mixed in beforehand. The result depends
// on order and exact bits. Textures count by GL name only: new pixels under the same name do not
// change it.
std::uint64_t UiPass::signature(std::uint64_t hash) const {
  auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 0x100000001b3ull; };
  for (const Run& r : runs_) mix((static_cast<std::uint64_t>(r.texture) << 32) ^ static_cast<std::uint64_t>(r.count));
  const auto* words = reinterpret_cast<const std::uint32_t*>(vertices_.data());
  std::size_t n = vertices_.size() * sizeof(Vertex) / sizeof(std::uint32_t);
  for (std::size_t i = 0; i + 1 < n; i += 2) mix(words[i] | static_cast<std::uint64_t>(words[i + 1]) << 32);
  // The loop takes two words at a time, so an odd last one is mixed in alone.
  if (n % 2) mix(words[n - 1]);
  return hash;
}

// Looks at the first quad only. Opaque runs come from quad() alone, so an opaque first run has the
// vertices read here; several quads that cover the screen between them do not count.
bool UiPass::coversScreen(int width, int height) const {
  if (runs_.empty() || !runs_.front().opaque) return false;
  const Vertex* v = &vertices_[static_cast<std::size_t>(runs_.front().first)];
  // An unrotated quad: its first and third corners are opposite.
  float x0 = std::min(v[0].x, v[2].x), x1 = std::max(v[0].x, v[2].x);
  float y0 = std::min(v[0].y, v[2].y), y1 = std::max(v[0].y, v[2].y);
  // The two equalities hold only when the edges are parallel to the screen's, which rejects a
  // tilted quad whose corners merely reach far enough.
  return v[0].y == v[1].y && v[1].x == v[2].x && x0 <= 0 && y0 <= 0 && x1 >= static_cast<float>(width) &&
         y1 >= static_cast<float>(height);
}

void UiPass::submit(int width, int height, RenderStats& stats) {
  if (vertices_.empty()) return;
  // The first call that has something to draw only moves the state on; the second builds the plain
  // program before drawing. A refusal is remembered, so the build is not tried every frame.
  if (plainWanted_ == PlainBuild::AfterFirstDraw) plainWanted_ = PlainBuild::Now;
  else if (plainWanted_ == PlainBuild::Now) {
    std::string error;  // a refused plain build leaves the square quads with the rounded one
    plainWanted_ = build(plain_, "ui", shaders::kUiPlainFragment, error) ? PlainBuild::Built : PlainBuild::Refused;
  }
  // Order alone decides what is on top here, so depth testing is off; with culling off, polygons
  // may wind either way.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.Disable(GL_CULL_FACE);
  gl_.BindVertexArray(vao_);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Replacing the whole store each time lets the driver hand out fresh memory instead of waiting
  // for a draw that still reads the old one.
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  gl_.ActiveTexture(GL_TEXTURE0);
  const Look* current = nullptr;
  bool blending = false;
  for (const Run& r : runs_) {
    // Until the plain build exists, square runs go through the rounded one, which leaves their
    // corners alone because their radius is below 0.
    const Look* look = r.rounded || plainWanted_ != PlainBuild::Built ? &rounded_ : &plain_;
    if (look != current) {
      current = look;
      look->program.use();
      look->program.set(look->screen, Vec2{static_cast<float>(width), static_cast<float>(height)});
      look->program.set(look->sampler, 0);
    }
    // The two are equal exactly when the blend state is wrong for this run: blending on for an
    // opaque one, or off for one that needs it. Starting from false assumes that blending is off
    // on entry.
    if (blending == r.opaque) {
      blending = !r.opaque;
      blending ? gl_.Enable(GL_BLEND) : gl_.Disable(GL_BLEND);
    }
    gl_.BindTexture(GL_TEXTURE_2D, r.texture);
    gl_.DrawArrays(GL_TRIANGLES, r.first, r.count);
    ++stats.drawCalls;
  }
  // The last run may have left blending on. The code that draws next gets it off, with culling and
  // depth testing on again.
  gl_.Disable(GL_BLEND);
  gl_.Enable(GL_CULL_FACE);
  gl_.Enable(GL_DEPTH_TEST);
}

}  // namespace engine
