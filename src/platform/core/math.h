#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// A colour as four floats. Stored exactly as set (game code relies on values below 0 or
// above 1 surviving, e.g. an alpha that fades past zero); only drawing clamps.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color p, Color q) = default;
  Color clamped() const {
    auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {c(r), c(g), c(b), c(a)};
  }
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

struct Quat {
  float w = 1, x = 0, y = 0, z = 0;

  // Euler angles in degrees, applied z first, then x, then y (the usual convention of
  // scene editors, so a 2D turn is a plain z angle and a y turn of 180 mirrors a sprite).
  static Quat fromEuler(Vec3 degrees);
  Vec3 toEuler() const;
  Quat inverse() const { return {w, -x, -y, -z}; }
  Vec3 rotate(Vec3 v) const;
  friend Quat operator*(Quat a, Quat b);
};

// A 3D affine transform (column-major 3x3 linear part and a translation).
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[col][row]
  Vec3 t;

  static Affine trs(Vec3 translation, Quat rotation, Vec3 scale);
  Vec3 apply(Vec3 p) const;
  Vec3 applyVector(Vec3 v) const;
  Affine inverse() const;
  friend Affine operator*(const Affine& a, const Affine& b);
  Vec3 column(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
  friend bool operator==(const Affine& a, const Affine& b) = default;
};

}  // namespace engine
