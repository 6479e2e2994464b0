// What the game sets on things that are drawn: textures, meshes, materials, the
// components that put them on screen (mesh renderers, cameras, the sun's light, the
// line renderer) and the scene-wide settings (the sky material). This is the model
// only: it works without a window, and the drawing backend (platform/gl) reads it.
//
// Meshes, materials and textures are shared assets held by shared pointers: every
// renderer that uses a material sees a change made to it (a taxi's body colour, the
// buildings' glow at night).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_library.h"
#include "platform/scene.h"

namespace engine {

// ---- Textures ----

// An RGBA image, 8 bits per channel, rows from the top.
//
// A texture painted in code holds its pixels. One read from a file (loadTexture, the
// baked textures) holds only where they are: `pixels` stays empty and its source reads
// them whenever they are wanted, by the window's upload, `pixel` or `rgba`. So while a
// picture is on screen only the GPU has it, every window reads its own copy, and a run
// without a window never reads the picture at all.
struct Texture {
  // Fills `out` with width * height * 4 bytes; false when the picture cannot be read.
  using Source = std::function<bool(std::vector<std::uint8_t>& out)>;

  Texture();
  Texture(std::string name, int width, int height);
  Texture(const Texture& other);  // a painted copy: a source texture's pixels are read
  Texture& operator=(const Texture&) = delete;
  // A texture of that size whose pixels `source` reads.
  static std::shared_ptr<Texture> fromSource(std::string name, int width, int height, Source source);

  std::string name;
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4; empty for a source texture
  bool repeat = true;                // wrap (tiling) or clamp at the edges
  bool smooth = true;                // linear filtering with mipmaps, else nearest

  // Out of the picture nothing is written and a read gives clear black. A source
  // texture is not written, and each read of a pixel reads the whole picture (tests).
  void setPixel(int x, int y, Color c);
  Color pixel(int x, int y) const;
  bool hasSource() const { return static_cast<bool>(source_); }
  // The pixels: the texture's own, else read from its source into `scratch` (empty
  // when that fails or has the wrong size).
  const std::vector<std::uint8_t>& rgba(std::vector<std::uint8_t>& scratch) const;
  std::uint64_t id() const { return id_; }  // never reused; the backend keys uploads by it

 private:
  std::uint64_t id_;
  Source source_;
};
using TextureRef = std::shared_ptr<const Texture>;

// A texture by name: one registered in code (registerTexture), else the PNG
// assets/textures/<name>.png (a source texture), else a white texture and one error line.
TextureRef loadTexture(const std::string& name);
// Makes a texture made in code available by its name.
void registerTexture(TextureRef texture);
// A texture made in code when it is first asked for: pictures a screen may never show
// cost nothing until one does. Later registrations of the name replace it.
void registerTexturePainter(const std::string& name, std::function<TextureRef()> paint);
// The PNG assets/textures/<name>.png as it is on disk, not registered; nullptr (and no
// error line) when it cannot be read.
std::shared_ptr<Texture> readTextureAsset(const std::string& name);
// The same as a source texture (its size is read now, its pixels when wanted); nullptr
// (and no error line) when the file is not a PNG that can be read.
std::shared_ptr<Texture> openTextureAsset(const std::string& name);
// Whether a texture of that name is registered or on disk (no error line).
bool textureExists(const std::string& name);

// ---- Meshes ----

struct Bounds {
  Vec3 min{}, max{};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
};

// Triangles with per-vertex normals, texture coordinates and colours. Front faces
// wind so that cross(b - a, c - a) points out of the surface.
class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;  // multiplied with the material's colour; white if empty
  std::vector<std::uint32_t> indices;
  // Whether the lists above stay in memory once the window has the mesh on the GPU. A
  // mesh that is only ever drawn, never read or edited again (the town's batches), sets
  // it false: the window frees its lists after the upload, and the bounds stay for
  // culling. Headless, with nothing uploaded, the lists stay.
  bool keepVertices = true;

  // Call after changing the vertices: recomputes the bounds and asks for a new upload.
  void changed();
  // Frees the vertex and index lists, keeping the bounds, the version (what is on the
  // GPU stays valid) and the triangle count. The window calls it after uploading a mesh
  // that keeps no vertices.
  void releaseVertices();
  // Smooth normals from the triangles (for meshes built without them).
  void recalculateNormals();
  const Bounds& bounds() const { return bounds_; }
  // The triangles in the lists, or those uploaded before the lists were released.
  int triangleCount() const { return indices.empty() ? releasedTriangles_ : static_cast<int>(indices.size() / 3); }
  // False when an index points past the vertices or a per-vertex list has the wrong length.
  bool valid() const;

  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  Bounds bounds_;
  std::uint64_t id_;
  std::uint64_t version_ = 0;
  int releasedTriangles_ = 0;
};
using MeshRef = std::shared_ptr<const Mesh>;

// The meshes made in code that scene files may name (the kits' parts).
AssetLibrary<Mesh>& meshLibrary();

// ---- Materials ----

class Material {
 public:
  enum class Kind {
    Lit,          // sun, ambient and emission
    Unlit,        // its colour and texture as they are
    Cutout,       // lit; texels whose alpha is below "_Cutoff" are not drawn
    Transparent,  // lit and blended by alpha, drawn after the solid ones
    Glow,         // light thrown on things (a lamp's pool, headlight beams): unlit colour times
                  // texture, weighted by alpha and added to what is behind; drawn only while
                  // its "_EMISSION" keyword is on
    Sky,          // a sky: zenith `color`, "_HorizonColor", "_GroundColor"; stars by "_Cutoff"; clouds by "_CloudCover"
  };

  explicit Material(std::string name = "", Kind kind = Kind::Lit);
  Material(const Material& other) = default;

  std::string name;
  Kind kind = Kind::Lit;
  Color color{1, 1, 1, 1};
  TextureRef mainTexture;
  Vec2 textureScale{1, 1};  // tiling of the main texture
  // The glow while the "_EMISSION" keyword is on: emissionColor, times emissionMap if set.
  Color emissionColor{0, 0, 0, 1};
  TextureRef emissionMap;

  // Named float properties ("_Cutoff", "_Glossiness"...). Absent reads as `otherwise`.
  float getFloat(std::string_view property, float otherwise = 0) const;
  bool hasFloat(std::string_view property) const;
  void setFloat(std::string_view property, float value);
  // Named colours ("_HorizonColor"...). Absent reads as `otherwise`.
  Color getColor(std::string_view property, Color otherwise = {}) const;
  void setColor(std::string_view property, Color value);

  void enableKeyword(std::string_view keyword);
  void disableKeyword(std::string_view keyword);
  bool isKeywordEnabled(std::string_view keyword) const;
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }
  // The "_EMISSION" keyword.
  bool emits() const { return isKeywordEnabled("_EMISSION"); }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::set<std::string, std::less<>> keywords_;
};
using MaterialRef = std::shared_ptr<Material>;

template <>
struct AssetTraits<Texture> {
  static constexpr AssetKind kind = AssetKind::Texture;
};
template <>
struct AssetTraits<Mesh> {
  static constexpr AssetKind kind = AssetKind::Mesh;
};
template <>
struct AssetTraits<Material> {
  static constexpr AssetKind kind = AssetKind::Material;
};

// The process-wide material of that name, made on first use: the same name gives the
// same material in every scene, so a change made on one screen shows on the next.
MaterialRef sharedMaterial(const std::string& name, Material::Kind kind = Material::Kind::Lit);

// ---- Components ----

// Draws a shared mesh with a shared material at its object's transform.
class MeshRenderer final : public ComponentOf<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef m, MaterialRef mat) : mesh(std::move(m)), material(std::move(mat)) {}
  MeshRef mesh;
  MaterialRef material;
  bool castShadows = true;  // throws a shadow on the ground under it
  // Darkened where a caster's shadow falls on it. Off for a surface no shadow reaches (a
  // showroom's floor beyond its turntable): it is drawn without the shadow lookup.
  bool receiveShadows = true;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
};

// A camera looks along its object's forward axis. The one drawn is the active and
// enabled camera with the highest depth (the first in the tree among equals).
class Camera final : public ComponentOf<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f, farClip = 1000;
  float depth = 0;
  Color background{0.2f, 0.25f, 0.3f, 1};  // when there is no sky material
  // Metres the view is drawn from off the object's position, in the camera's own axes
  // (x right, y up, z forward): a shake that moves nothing but the picture.
  Vec3 shake{};
  // A slow showpiece (a turntable, a camera circling by itself) reads as smooth at a low
  // rate: while only the world moves and nobody touches the screen, its view is drawn at
  // most this many times a second (0: whenever something moved). Widgets that change,
  // and a finger or the mouse held down, still draw at once.
  float showpieceFramesPerSecond = 0;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
  static Camera* current(const Engine& engine);
  // Where a world point shows on a screen of aspect `aspect` (width / height): x and y
  // from 0 to 1 across and up the screen, z the distance in front of the camera (at or
  // below nearClip the point is behind it or too near to show).
  Vec3 worldToViewport(Vec3 world, float aspect) const;
};

// The sun: a directional light shining along its object's forward axis.
class Light final : public ComponentOf<Light> {
 public:
  Color color{1, 0.96f, 0.88f, 1};
  float intensity = 1;
  bool shadows = true;
  void fields(FieldVisitor& v) override;
  void report(nlohmann::ordered_json& out) const override;
};

class LineRenderer final : public ComponentOf<LineRenderer> {
 public:
  std::vector<Vec3> points;
  Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
  float startWidth = 0.1f, endWidth = 0.1f;
  // How the ribbon lies: turned to face the camera, or flat on the ground (a band painted
  // on the road, just above each point, under whatever stands on it).
  enum class Alignment { View, Ground } alignment = Alignment::View;
  // Drawing only: the colours' alpha is multiplied by `opacity`, and the ribbon fades in
  // from clear over its first `fadeInDistance` metres (0: no fade).
  float opacity = 1;
  float fadeInDistance = 0;
  void fields(FieldVisitor& v) override;
  void setPositionCount(int n) { points.resize(static_cast<std::size_t>(std::max(0, n))); }
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && static_cast<std::size_t>(i) < points.size()) points[static_cast<std::size_t>(i)] = p;
  }
  void report(nlohmann::ordered_json& out) const override;
};

// ---- Scene-wide settings ----

// The sky and the light of the world, shared by every scene (the day-and-night cycle
// swaps the sky material here). Ambient light follows the sky's colours.
class RenderSettings {
 public:
  static inline MaterialRef skybox;  // a Material of kind Sky; none: the camera's background
  static inline float ambientIntensity = 1;
  static inline float fogDensity = 0.004f;  // exponential fog towards the horizon colour
  // Metres of ground the sun's shadow map covers either side of where the camera looks:
  // a town's street needs the default, a showroom far less, for finer shadow edges.
  static inline float shadowRadius = 36;
  static void reset();
};

}  // namespace engine
