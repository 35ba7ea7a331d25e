#pragma once

/// The two sides of a match as this device sees them.
enum class Side { Player, Foe };

constexpr Side Other(Side side) {
    return side == Side::Player ? Side::Foe : Side::Player;
}

/// One value for each side.
template <typename T>
struct PerSide {
    T player{};
    T foe{};

    T& operator[](Side side) { return side == Side::Player ? player : foe; }
    const T& operator[](Side side) const { return side == Side::Player ? player : foe; }

    bool operator==(const PerSide&) const = default;
};
