/*
 * Turns a width-over-height ratio into a named shape through one fixed table, whose row numbers
 * double as the values of `AspectRatioType`. Classifying a screen searches the whole table and
 * leaves the result in the shared static `currentAspectRatio`. Picking among a layout's own
 * candidates looks at their rows alone and leaves that static untouched.
 */
#include "ui/layout/AspectRatioUtils.h"

#include "engine/core/Text.h"
#include "engine/system/Screen.h"
#include "foundation/log/CLog.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct Shape {
    std::string_view name;
    float ratio;
};

/// In the order of `AspectRatioType`.
constexpr std::array<Shape, 15> kShapes{{
    {"_21x9", 2.33F},
    {"_20x9", 2.22F},
    {"_195x9", 2.16F},
    {"_19x9", 2.11F},
    {"_185x9", 2.05F},
    {"_18x9", 2.0F},
    {"_16x9", 1.77F},
    {"_4x3", 1.33F},
    {"_9x21", 0.42F},
    {"_9x20", 0.45F},
    {"_9x19", 0.47F},
    {"_9x18", 0.5F},
    {"_9x16", 0.56F},
    {"_3x4", 0.75F},
    {"_9x185", 0.48F},
}};

constexpr float kTolerance = 0.028F;

// `NotFound` is -1, which wraps to a huge index when cast, so the one upper bound check turns it
// into null as well.
const Shape* ShapeOf(AspectRatioType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kShapes.size() ? &kShapes[index] : nullptr;
}

} // namespace

float AspectRatioValues::GetValue(std::string_view key, float defaultValue) const {
    for (const auto& [name, number] : value)
        if (!name.empty() && engine::Text::EqualsIgnoringCase(name, key))
            return number;
    return defaultValue;
}

// A height of 0 counts as 1, which keeps the division finite.
float AspectRatioUtils::ScreenRatio() {
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(std::max(engine::Screen::Height(), 1));
}

AspectRatioType AspectRatioUtils::GetCurrentAspectRatio(float ratio) {
    const auto distance = [ratio](const Shape& shape) { return std::abs(ratio - shape.ratio); };
    // Table order decides where tolerances overlap: 0.462 is within 0.028 of both `_9x20` (0.45)
    // and `_9x19` (0.47), and gives `_9x20`.
    const auto* shape = std::ranges::find_if(kShapes, [&](const Shape& it) { return distance(it) < kTolerance; });
    if (shape == kShapes.end()) {
        // A ratio of 1.6 lands here: it is 0.17 from `_16x9` and 0.27 from `_4x3`, so it becomes
        // `_16x9`.
        shape = std::ranges::min_element(kShapes, {}, distance);
        CLog::Log("Game", fmt::format("Device Current Ratio is not supported {}, aspect ratio will be set to {}\n",
                                      ratio, shape->name));
    }
    currentAspectRatio = static_cast<AspectRatioType>(shape - kShapes.begin());
    return currentAspectRatio;
}

AspectRatioType AspectRatioUtils::GetNearestAspectRatio(const std::vector<AspectRatioType>& candidates, float ratio) {
    const auto distance = [ratio](const Shape* shape) { return std::abs(ratio - shape->ratio); };
    const Shape* nearest = nullptr;
    // Candidates without a row are skipped, and the strict comparison keeps the earlier of two
    // equally near ones.
    for (const AspectRatioType candidate : candidates)
        if (const Shape* shape = ShapeOf(candidate); shape && (!nearest || distance(shape) < distance(nearest)))
            nearest = shape;
    if (nearest)
        return static_cast<AspectRatioType>(nearest - kShapes.data());

    CLog::Log("Game",
              fmt::format("Device Current Ratio ({}) is not configured, aspect ratio will be set to _9x21\n", ratio));
    return AspectRatioType::_9x21;
}

std::string_view AspectRatioUtils::Name(AspectRatioType type) {
    const Shape* shape = ShapeOf(type);
    return shape ? shape->name : "NotFound";
}
