// Shader bodies. World lighting, worked out per vertex: hemisphere ambient (sky above,
// ground below) plus the sun's diffuse and a touch of highlight, emission on top, then
// fog by depth towards the sky's horizon colour. Sunlight is taken away, with softened
// edges, where the shadow map says a caster is in between. The highlight, the emission
// and the shadow lookup are compiled in only for the materials and frames that use them
// (GLOSS, EMISSION, SHADOWS): a software rasteriser runs both sides of a branch for every
// pixel, so a feature left in behind an `if` costs every pixel anyway. The sky is a
// full-screen triangle at the far plane that shades each view ray: a gradient, the sun's
// disc and glow, hashed stars, and clouds: two octaves of value noise on a plane high
// above the town (so they drift past as the camera moves), lit by the sun by day and
// grey by night.
#include "platform/gl/shaders.h"

namespace engine::shaders {

const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec2 uTexScale;
uniform float uLit;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uFogDensity;
uniform float uFogEnd;
out vec2 vUv;
out vec2 vFog;      // how much shows through the haze; how far into the view's last third
out vec4 vAmbient;  // the vertex's colour in the ambient light, and its alpha
out vec3 vSun;      // what the sun adds to it where nothing is in between
#ifdef GLOSS
uniform vec3 uCamera;
out vec3 vNormal;
out vec3 vToEye;
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vec3 n = normalize(mat3(uNormalMatrix) * aNormal);
  // Lit per vertex: the town's faces are flat, so this is exact on them and saves every
  // pixel a normal to interpolate and normalise. Unlit materials keep their colour.
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vAmbient = vec4(aColor.rgb * mix(vec3(1.0), ambient, uLit), aColor.a);
  vSun = aColor.rgb * uSunColor * (max(dot(n, uToSun), 0.0) * uLit);
#ifdef GLOSS
  vNormal = n;
  vToEye = uCamera - w.xyz;
#endif
#ifdef SHADOWS
  // The map's projection is orthographic, so its coordinates are linear in the position
  // and exact when interpolated. Nudged along the normal against acne.
  vShadow = (uShadowMatrix * vec4(w.xyz + n * 0.06, 1.0)).xyz;
#endif
  vUv = aUv * uTexScale;
  gl_Position = uViewProj * w;
  // Fog by the depth in the view (w), which is linear across a face: so is the way into
  // the last third before the far clip, exactly, and the haze's exponential too, over a
  // block's length, to well under a level of colour. Each pixel is spared both.
  vFog = vec2(exp(-uFogDensity * gl_Position.w), (gl_Position.w - uFogEnd * 0.67) / (uFogEnd * 0.33));
}
)";

const char* const kWorldFragment = R"(
in vec2 vUv;
in vec4 vAmbient;
in vec3 vSun;
in vec2 vFog;
uniform sampler2D uMain;
uniform sampler2D uEmissionMap;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uCutoff;
uniform vec3 uFogColor;
out vec4 fragColor;
#ifdef GLOSS
in vec3 vNormal;
in vec3 vToEye;
uniform float uLit;
uniform float uGloss;
uniform vec3 uToSun;
uniform vec3 uSunColor;
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
#endif
// How much sunlight reaches this point: 1 in the open, less in a caster's shadow. The
// lookup compares the four nearest texels and blends them, which softens an edge over a
// texel (a second lookup beside it looked much the same and cost about 2 ms a frame on two
// cores). The map fades out towards its edges, and past its far end everything is in the sun.
float sunlight() {
#ifdef SHADOWS
  vec2 off = abs(vShadow.xy - 0.5) * 2.0;
  float reach = (1.0 - smoothstep(0.8, 1.0, max(off.x, off.y))) * step(vShadow.z, 1.0);
  float lit = texture(uShadowMap, vShadow);
  return 1.0 - (1.0 - lit) * uShadowStrength * reach;
#else
  return 1.0;
#endif
}
void main() {
  vec4 base = texture(uMain, vUv) * uColor;
  float alpha = base.a * vAmbient.a;
#ifdef CUTOUT
  if (alpha < uCutoff) discard;  // only here: a shader that may discard loses early depth tests
#endif
  vec3 c = base.rgb * (vAmbient.rgb + vSun * sunlight());
#ifdef GLOSS
  vec3 h = normalize(uToSun + normalize(vToEye));
  c += uSunColor * pow(max(dot(normalize(vNormal), h), 0.0), 48.0) * uGloss * uLit;
#endif
#ifdef EMISSION
  c += uEmission * texture(uEmissionMap, vUv).rgb;
#endif
  // The view ends in fog: the last third before the far clip fades into it (the far
  // clip is a plane of view depth, so the view fades out just where it ends). A face
  // that reaches behind the eye brings a clearness over 1 from its corner there (the
  // exponential of a negative depth); unclamped, the mix would run past the surface's
  // colour, away from the fog's, and darken it to black.
  float end = clamp(vFog.y, 0.0, 1.0);
  c = mix(uFogColor, c, min(vFog.x, 1.0) * (1.0 - end * end));
  fragColor = vec4(c, alpha);
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uCamera;
out vec3 vRay;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  // From the eye to the far plane: under a perspective view that is linear across the
  // screen, so the corners' rays interpolate to every pixel's exactly.
  vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
  vRay = far.xyz / far.w - uCamera;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform float uStarCutoff;
uniform float uCloudCover;
out vec4 fragColor;
float hash2(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}
float valueNoise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = hash2(i), b = hash2(i + vec2(1.0, 0.0)), c = hash2(i + vec2(0.0, 1.0)), d = hash2(i + vec2(1.0, 1.0));
  return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
float hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float stars(vec3 d) {
  vec3 q = d * 260.0;
  vec3 cell = floor(q);
  if (hash(cell) < 0.92) return 0.0;
  float value = hash(cell + 17.13);
  if (value < uStarCutoff) return 0.0;
  vec3 at = vec3(hash(cell + 3.7), hash(cell + 5.3), hash(cell + 9.1)) * 0.5 + 0.25;
  float r = length(fract(q) - at);
  return smoothstep(0.3, 0.0, r) * (0.45 + 0.55 * value);
}
void main() {
  vec3 d = normalize(vRay);
  vec3 c;
  if (d.y >= 0.0) c = mix(uHorizon, uZenith, pow(d.y, 0.55));
  else c = mix(uHorizon, uGround, clamp(-d.y * 6.0, 0.0, 1.0));
  // The sun's glow: s to the 6th and the 80th by multiplying (pow is dearer per pixel).
  float s = max(dot(d, uToSun), 0.0);
  float s2 = s * s, s4 = s2 * s2, s16 = s4 * s4 * s4 * s4, s64 = s16 * s16 * s16 * s16;
  float above = smoothstep(-0.02, 0.02, d.y);
  c += uSunColor * (smoothstep(0.9994, 0.9997, s) * 3.0 + s64 * s16 * 0.5 + s4 * s2 * 0.12) * above;
#ifdef STARS
  c += vec3(0.9, 0.92, 1.0) * stars(d) * smoothstep(0.0, 0.2, d.y);
#endif
#ifdef CLOUDS
  if (d.y > 0.0) {
    // Where this ray meets the cloud layer, 700 m up, in noise cells of 400 m.
    vec2 p = (uCamera.xz + d.xz * (700.0 / max(d.y, 0.04))) * 0.0025;
    float n = valueNoise(p) * 0.65 + valueNoise(p * 2.9 + 7.3) * 0.35;
    float edge = 1.0 - uCloudCover;
    float cloud = smoothstep(edge, edge + 0.22, n) * smoothstep(0.0, 0.15, d.y);
    float daylight = clamp(max(uSunColor.r, max(uSunColor.g, uSunColor.b)), 0.0, 1.0);
    vec3 lit = mix(uHorizon * 0.55 + 0.03, vec3(0.98, 0.97, 0.95), daylight);
    vec3 shade = lit * (0.78 + 0.22 * smoothstep(edge + 0.3, edge, n));
    c = mix(c, shade, cloud * 0.9);
  }
#endif
  fragColor = vec4(c, 1.0);
}
)";

const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Widgets: textured, tinted quads in pixels. A quad with a radius of 0 or more is a
// rounded rectangle, cut out by its distance field with a one-pixel soft edge.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aRadius;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out float vRadius;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vRadius = aRadius;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in float vRadius;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  if (vRadius >= 0.0) {
    vec2 q = abs(vShape.xy) - vShape.zw + vRadius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
  }
  fragColor = c;
}
)";

// The same without the rounded-corner maths, for square quads (most of the glyphs and
// backdrops on a screen).
const char* const kUiPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

}  // namespace engine::shaders
