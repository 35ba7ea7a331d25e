#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    float Length() const;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static Vec3 One() { return {1, 1, 1}; }

    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    Vec2 XY() const { return {x, y}; }
    float Length() const;
};

/// A rotation.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    /// Angles in degrees, applied about z, then x, then y.
    static Quat Euler(float aroundX, float aroundY, float aroundZ);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    bool operator==(const Quat&) const = default;
    Quat operator*(Quat other) const;
    Vec3 operator*(Vec3 vector) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    /// Each angle from 0 up to 360.
    Vec3 EulerAngles() const;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
};

/// Channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view html);

    bool operator==(const Color&) const = default;
};

/// Blends without clamping `t`, so that an overshooting ease shows.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

/// Turns the short way round.
Quat Slerp(Quat from, Quat to, float t);

} // namespace engine
