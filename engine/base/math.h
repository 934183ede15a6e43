/*
 * Plane geometry and colour arithmetic on plain values that share no state. Angles are given in
 * degrees and turn anticlockwise from the x axis. `Affine` builds on the vector and rectangle
 * helpers to place, combine and undo transformations.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
inline float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
inline float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }
inline Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
inline Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// The unit vector at an angle, anticlockwise from the x axis.
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Starts and ends with no speed: 0.25 gives about 0.16, 0.5 gives 0.5.
inline float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// `t` is not clamped: from 10 to 20, 1.5 gives 25.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// `min` is expected to be the lower corner on both axes, but nothing enforces it.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    /// The point at a fraction of each side.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // The edges count as inside, so a rectangle of no width, though empty, still contains the
    // points on its line.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 Nearest(Vec2 p) const { return Min(Max(p, min), max); }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    // Rectangles that lie apart give a `max` below `min`: 0 to 2 and 5 to 6 give 5 to 2, which
    // `IsEmpty` reports.
    Rect Intersection(const Rect& other) const { return {Max(min, other.min), Min(max, other.max)}; }
    // An empty rectangle is not ignored: a default one stretches the result to the origin.
    Rect Union(const Rect& other) const { return {Min(min, other.min), Max(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the present alpha where `WithAlpha` replaces it: 0.5 faded by 0.5 is 0.25.
    Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

// `Color` has no addition or subtraction for the template above to use, so each channel is blended
// by itself.
inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A map from one plane to another: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    // Scales first, then turns, then moves. At 90 degrees with scale {2, 3}, the x axis lands on
    // {0, 2} and the y axis on {-3, 0}.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 operator()(Vec2 point) const { return origin + Vector(point); }
    // Leaves the origin out, as suits directions and offsets, which do not move with the plane.
    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    // The product applies `inner` first, so a parent's map goes on the left of its child's.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), (*this)(inner.origin)}; }
    // Lengths lose the sign of a mirrored axis; a negative `Determinant` shows that the map
    // mirrors.
    Vec2 Scale() const { return {Length(x), Length(y)}; }
    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// A flattened map has no inverse; it then sends everything to the origin.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        // The inverse has to bring the old origin back to zero, and its axes must be set before
        // they can say where that is. For scale 2 and origin {6, 0}, the axes halve and the origin
        // becomes {-3, 0}.
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The upright rectangle around a mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        // Absolute values make both sides add to the extent whichever way they point. A 2 by 2
        // square turned by 45 degrees gets bounds of about 2.83 by 2.83.
        const Vec2 extent{std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                          std::abs(x.y) * size.x + std::abs(y.y) * size.y};
        return Rect::Around((*this)(rect.Center()), extent);
    }
};

}  // namespace engine
