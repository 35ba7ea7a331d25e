#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The shapes of screen that layouts tell apart, as width by height.
enum class AspectRatioType {
    NotFound = -1,
    _21x9,
    _20x9,
    _195x9,
    _19x9,
    _185x9,
    _18x9,
    _16x9,
    _4x3,
    _9x21,
    _9x20,
    _9x19,
    _9x18,
    _9x16,
    _3x4,
    _9x185,
};

/// Named numbers for one shape of screen.
struct AspectRatioValues {
    /// The key's case does not matter.
    float GetValue(std::string_view key, float defaultValue) const;

    std::vector<std::pair<std::string, float>> value;
};

struct IAspectRatioValuesChanged {
    virtual ~IAspectRatioValuesChanged() = default;
    virtual void OnAspectRatioValuesChanged(AspectRatioType type, const AspectRatioValues& values) = 0;
};

struct AspectRatioUtils {
    /// The screen's width over its height.
    static float ScreenRatio();
    /// The first shape that is close to the ratio, else the nearest. It is also kept in `currentAspectRatio`.
    static AspectRatioType GetCurrentAspectRatio(float ratio = ScreenRatio());
    /// `_9x21` when no candidate is a shape.
    static AspectRatioType GetNearestAspectRatio(const std::vector<AspectRatioType>& candidates,
                                                 float ratio = ScreenRatio());
    static std::string_view Name(AspectRatioType type);

    static inline AspectRatioType currentAspectRatio = AspectRatioType::NotFound;
};
