/*
 * Builds rotations and affine transforms from Euler angles, position and scale, and takes them
 * apart again. Degrees become a quaternion, trs turns that into scaled matrix columns, and
 * products and inverses work on those. Nothing here normalises a quaternion, so they must come in
 * at unit length.
 */
#include "platform/core/math.h"

namespace engine {

namespace {
// The axis must have length 1. A turn of 90 degrees about z gives w and z of about 0.707.
Quat axisAngle(float ax, float ay, float az, float degrees) {
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {std::cos(half), ax * s, ay * s, az * s};
}
}  // namespace

Quat operator*(Quat a, Quat b) {
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat Quat::fromEuler(Vec3 d) {
  return axisAngle(0, 1, 0, d.y) * axisAngle(1, 0, 0, d.x) * axisAngle(0, 0, 1, d.z);
}

Vec3 Quat::rotate(Vec3 v) const {
  Quat p{0, v.x, v.y, v.z};
  Quat r = (*this) * p * inverse();
  return {r.x, r.y, r.z};
}

Vec3 Quat::toEuler() const {
  // Inverse of fromEuler (R = Ry * Rx * Rz).
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin would give NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // With x near 90 or -90, the y and z turns share an axis and cannot be told apart, so y takes
    // the whole turn: (90, 50, 20) comes back as about (90, 30, 0).
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // -90 has become 270 by now. A tiny negative from rounding lands just under 360 and is snapped
    // to 0, since GameObject compares the angles with exact zeros.
    if (deg >= 359.9995f) deg = 0;
    return deg;
  };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Affine Affine::trs(Vec3 translation, Quat q, Vec3 s) {
  Affine a;
  Vec3 cx = q.rotate({1, 0, 0}) * s.x;
  Vec3 cy = q.rotate({0, 1, 0}) * s.y;
  Vec3 cz = q.rotate({0, 0, 1}) * s.z;
  a.m[0][0] = cx.x, a.m[0][1] = cx.y, a.m[0][2] = cx.z;
  a.m[1][0] = cy.x, a.m[1][1] = cy.y, a.m[1][2] = cy.z;
  a.m[2][0] = cz.x, a.m[2][1] = cz.y, a.m[2][2] = cz.z;
  a.t = translation;
  return a;
}

Vec3 Affine::applyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Vec3 Affine::apply(Vec3 p) const {
  return applyVector(p) + t;
}

Affine operator*(const Affine& a, const Affine& b) {
  Affine r;
  for (int c = 0; c < 3; ++c) {
    // Each column of the product is a applied to that column of b, so b acts first.
    Vec3 col = a.applyVector(b.column(c));
    r.m[c][0] = col.x, r.m[c][1] = col.y, r.m[c][2] = col.z;
  }
  r.t = a.apply(b.t);
  return r;
}

Affine Affine::inverse() const {
  // m is column-major; write it as rows a..i of the usual 3x3 layout.
  float a = m[0][0], b = m[1][0], c = m[2][0];
  float d = m[0][1], e = m[1][1], f = m[2][1];
  float g = m[0][2], h = m[1][2], i = m[2][2];
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Affine r;
  if (std::fabs(det) < 1e-12f) {
    // A zero scale collapses the space; there is no inverse. Keep the translation part
    // meaningful so a child under a zero-scaled parent still gets a finite position.
    r.t = -t;
    // The linear part is still the identity, so applying this result just subtracts t.
    return r;
  }
  float inv = 1.0f / det;
  float rows[3][3] = {{(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv},
                      {(f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv},
                      {(d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) r.m[col][row] = rows[row][col];
  // Needs the linear part filled in first. For scale 2 and translation 10 it gives -5, so 14 maps
  // back to 2.
  r.t = -r.applyVector(t);
  return r;
}

}  // namespace engine
