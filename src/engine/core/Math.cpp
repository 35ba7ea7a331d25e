/*
 * Implements vector lengths, rotations as quaternions and the reading of hex colours. Angles come
 * in and go out in degrees and are turned into radians only inside. The rotation code expects
 * quaternions of length 1, which `Euler` builds and `Slerp` restores after blending.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Quat AboutAxis(Vec3 axis, float degrees) {
    // A quaternion holds the sine and cosine of half the angle, because turning a vector applies
    // it twice.
    const float half = degrees * kRadiansPerDegree / 2;
    const Vec3 part = axis * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

float PositiveDegrees(float radians) {
    constexpr float kNearlyZero = 1e-3F;
    const float degrees = radians / kRadiansPerDegree;
    // -90 becomes 270, but a rounding error such as -0.0005 becomes 0 instead of jumping to almost
    // 360.
    return degrees < -kNearlyZero ? degrees + 360 : std::max(degrees, 0.0F);
}

} // namespace

float Vec2::Length() const {
    return std::hypot(x, y);
}

float Vec3::Length() const {
    return std::hypot(x, y, z);
}

Quat Quat::Euler(float aroundX, float aroundY, float aroundZ) {
    // The rightmost factor acts first, so swapping these changes the result.
    return AboutAxis({0, 1, 0}, aroundY) * AboutAxis({1, 0, 0}, aroundX) * AboutAxis({0, 0, 1}, aroundZ);
}

Quat Quat::operator*(Quat other) const {
    return {
        w * other.x + x * other.w + y * other.z - z * other.y, w * other.y - x * other.z + y * other.w + z * other.x,
        w * other.z + x * other.y - y * other.x + z * other.w, w * other.w - x * other.x - y * other.y - z * other.z};
}

Vec3 Quat::operator*(Vec3 vector) const {
    // `Inverse` only flips the signs of x, y and z, which is the true inverse only at length 1.
    const Quat turned = *this * Quat{vector.x, vector.y, vector.z, 0} * Inverse();
    return {turned.x, turned.y, turned.z};
}

Vec3 Quat::EulerAngles() const {
    // Rounding can push the sine just past 1, where `asin` would return NaN, hence the clamp.
    return {PositiveDegrees(std::asin(std::clamp(2 * (w * x - y * z), -1.0F, 1.0F))),
            PositiveDegrees(std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
            PositiveDegrees(std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}

Quat Slerp(Quat from, Quat to, float t) {
    constexpr float kNearlyParallel = 0.9995F;
    const float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    float fromShare = 1 - t;
    float toShare = t;
    // For nearly equal rotations both sines would come close to 0, so the plain linear shares
    // stay. The usual division by the sine of the whole angle is left out, since the result is
    // scaled to length 1 below.
    if (std::abs(dot) < kNearlyParallel) {
        const float angle = std::acos(std::abs(dot));
        fromShare = std::sin(fromShare * angle);
        toShare = std::sin(toShare * angle);
    }
    // A quaternion and its negative are the same rotation; flipping one end picks the shorter way.
    if (dot < 0)
        toShare = -toShare;

    const Quat sum{from.x * fromShare + to.x * toShare, from.y * fromShare + to.y * toShare,
                   from.z * fromShare + to.z * toShare, from.w * fromShare + to.w * toShare};
    const float length = std::sqrt(sum.x * sum.x + sum.y * sum.y + sum.z * sum.z + sum.w * sum.w);
    return length > 0 ? Quat{sum.x / length, sum.y / length, sum.z / length, sum.w / length} : to;
}

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#'))
        return std::nullopt;
    html.remove_prefix(1);
    if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8)
        return std::nullopt;

    const std::size_t digits = html.size() > 4 ? 2 : 1;
    // Alpha stays 1 when the text gives only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index * digits < html.size(); ++index) {
        const char* begin = html.data() + index * digits;
        unsigned level = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(begin, begin + digits, level, 16).ptr != begin + digits)
            return std::nullopt;
        // A single digit is divided by 15, so "#F80" equals "#FF8800": 8 / 15 and 136 / 255 are
        // both about 0.533.
        channels[index] = static_cast<float>(level) / (digits == 2 ? 255.0F : 15.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
