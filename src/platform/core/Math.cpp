/*
 * Builds, multiplies and inverts affine matrices, and damps values toward a target over time. The
 * builders start from the identity that a default Mat4 holds and write only the cells that differ.
 * Matrices act on column vectors, so in a product the right-hand factor applies first.
 */
#include "platform/core/Math.h"

#include <limits>

namespace Quorvel::Engine {

Mat4 Mat4::Translation(Vec3 t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::Scale(Vec3 s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

namespace {
// Column 1 is the image of the y axis, so a positive angle turns +y toward +z: at 90 degrees (0,
// 1, 0) becomes (0, 0, 1).
Mat4 RotX(float rad) {
    Mat4 r;
    float c = std::cos(rad), s = std::sin(rad);
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    return r;
}
Mat4 RotY(float rad) {
    Mat4 r;
    float c = std::cos(rad), s = std::sin(rad);
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    return r;
}
Mat4 RotZ(float rad) {
    Mat4 r;
    float c = std::cos(rad), s = std::sin(rad);
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}
}  // namespace

Mat4 Mat4::RotationEuler(Vec3 d) {
    // With x and y zero the other two factors are the identity, so a turn about z alone skips two
    // matrix products.
    if (d.x == 0.0f && d.y == 0.0f) return RotZ(d.z * Deg2Rad);
    return RotY(d.y * Deg2Rad) * RotX(d.x * Deg2Rad) * RotZ(d.z * Deg2Rad);
}

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    // A point is scaled, then turned, then moved. With t = (5, 0, 0), no turn and s = (2, 2, 2),
    // the point (1, 0, 0) ends at (7, 0, 0).
    return Translation(t) * RotationEuler(e) * Scale(s);
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out column 3, so translation has no effect on directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Invert the 3x3 linear part, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    // The determinant shrinks with the cube of a uniform scale: 0.00005 gives 1.25e-13, which
    // already counts as singular.
    if (std::fabs(det) < 1e-12f) return Identity();
    const float inv = 1.0f / det;
    Mat4 r;
    r.m[0][0] = A * inv;
    r.m[1][0] = -(b * i - c * h) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = B * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = -(a * f - c * d) * inv;
    r.m[0][2] = C * inv;
    r.m[1][2] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // If p' = L*p + t, then p = inv(L)*p' - inv(L)*t. The nine linear cells of r must therefore be
    // filled before this call.
    Vec3 t = r.MultiplyVector(GetTranslation());
    r.m[3][0] = -t.x;
    r.m[3][1] = -t.y;
    r.m[3][2] = -t.z;
    return r;
}

namespace Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x: 1 at x = 0 and falling toward 0 as the step grows, so a long frame does
    // not blow up.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer. With smoothTime 0.5 and maxSpeed 10 the limit is
    // 5, so going from 0 to 100 this step aims at 5.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // The comparison covers both directions: rising, it holds when output is above the target;
        // falling, when output is at or below it. Landing also zeroes the velocity.
        output = originalTarget;
        velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
    }
    return output;
}

// Each axis is damped on its own, so maxSpeed limits the axes separately and not the length of the
// motion.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
}

}  // namespace Mathf
}  // namespace Quorvel::Engine
