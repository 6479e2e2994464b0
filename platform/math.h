// Small vector and rotation maths shared by the engine and the game.
// World convention: Y is up, forward is +Z, right is +X. A positive yaw turns forward
// towards right (clockwise seen from above). Euler angles are degrees, applied as
// roll (Z), then pitch (X), then yaw (Y): q = Qy * Qx * Qz.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Provides value types for vectors, rotations and colours, with angles given in degrees at the
// interface and turned into radians inside. Rotations are built from axis and angle, Euler angles
// or a view direction, combined by multiplication and applied to vectors with the same operator.
// The rotation formulas count on unit quaternions, so the blends and lookRotation normalise what
// they return.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;

  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order sets the sign: cross(up, forward) is right, and swapping the two gives left.
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 a) { return std::sqrt(dot(a, a)); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }
// A vector no longer than 1e-6 gives the zero vector instead of a division by almost nothing, so
// callers can test the result for zero length.
inline Vec3 normalized(Vec3 a) {
  float l = length(a);
  return l > 1e-6f ? a / l : Vec3{};
}
// t is not limited here, unlike in the quaternion blends: 0 gives a, 1 gives b, and values outside
// that range run past the ends.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// A rotation by angle h about a unit axis is stored as axis * sin(h/2) and cos(h/2); the default
// is no rotation. A quaternion and its negative turn vectors alike.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  // A 90 degree turn about up gives y = w = sin 45 = 0.707.
  static Quat angleAxis(float degrees, Vec3 axis) {
    Vec3 n = engine::normalized(axis);
    float h = degrees * kDegToRad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // The product applies b first, then a, so the order of the factors matters.
  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates without building a matrix; q must be of unit length. For a yaw of 90 and v = forward,
  // t is (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) is right.
  friend Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
  }
  // Compares components, so q and -q differ here although angle() between them is 0.
  friend bool operator==(Quat a, Quat b) = default;

  // Undoes the rotation only for a unit quaternion.
  Quat conjugate() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }

  // Euler angles in degrees (pitch about X, yaw about Y, roll about Z).
  static Quat euler(float pitch, float yaw, float roll) {
    return angleAxis(yaw, Vec3::up()) * angleAxis(pitch, Vec3::right()) * angleAxis(roll, Vec3::forward());
  }
  static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }
  // The inverse of euler(): each angle in [0, 360).
  Vec3 eulerAngles() const {
    auto wrap = [](float d) {
      d = std::fmod(d, 360.0f);
      if (d < 0) d += 360.0f;
      // Adding 360 to a tiny negative angle can round to 360 itself, which would fall outside the
      // range.
      return d >= 360.0f ? 0.0f : d;
    };
    float sinPitch = 2.0f * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinPitch = std::clamp(sinPitch, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw, roll;
    // Close to straight up or down, yaw and roll turn about the same line and cannot be told
    // apart, so yaw takes the whole turn and roll is 0.
    if (std::fabs(sinPitch) > 0.9999f) {
      yaw = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
      roll = 0;
    } else {
      yaw = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
      roll = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    }
    return {wrap(pitch * kRadToDeg), wrap(yaw * kRadToDeg), wrap(roll * kRadToDeg)};
  }

  // The rotation whose forward axis points along `forward`, keeping `up` as close as possible.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up()) {
    Vec3 f = engine::normalized(forward);
    if (length(f) < 1e-6f) return {};
    Vec3 r = cross(up, f);
    if (length(r) < 1e-6f) r = cross(Vec3::forward(), f);  // looking straight up or down
    // Reached when `up` and forward both lie along Z, so that both cross products vanish.
    if (length(r) < 1e-6f) r = Vec3::right();
    r = engine::normalized(r);
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times the component it takes from the diagonal, picking one that
    // is well away from zero. Facing -Z the trace is -1 and m11 is largest: s = 4 and the result
    // is (0, 1, 0, 0).
    if (trace > 0) {
      float s = std::sqrt(trace + 1.0f) * 2;
      q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
      float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
      q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
      float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
      q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
      float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
      q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
  }

  // Spherical interpolation along the shorter arc, t limited to 0..1, result normalised.
  static Quat slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (d < 0) {
      b = {-b.x, -b.y, -b.z, -b.w};
      d = -d;
    }
    // Nearly equal rotations make sin(theta) vanish as a divisor, so these are blended linearly.
    if (d > 0.9995f) {
      return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
          .normalized();
    }
    float theta = std::acos(d), s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
  }
  // Normalised linear interpolation, t limited to 0..1.
  static Quat lerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (d < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  // Angle between two rotations in degrees.
  static float angle(Quat a, Quat b) {
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 90
    // degrees. The limit keeps rounding from handing acos a value above 1.
    return 2.0f * std::acos(std::min(d, 1.0f)) * kRadToDeg;
  }
};

// A colour with components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

}  // namespace engine
