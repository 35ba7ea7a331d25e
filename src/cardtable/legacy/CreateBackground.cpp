/*
 * Classifies the screen by the ratio of its longer to its shorter side and, on waking, hands the
 * matching backdrop shape to the callback given at construction.
 */
#include "cardtable/legacy/CreateBackground.h"

#include "engine/system/Screen.h"
#include "foundation/util/Util.h"

#include <algorithm>
#include <cmath>

CreateBackground::Shape CreateBackground::Choose(int width, int height) {
    // The extra 1e-9 keeps a ratio that is off by 0.04 inside the tolerance despite rounding.
    // 1024x768 gives 1.333 and so 4:3, while 1024x640 gives 1.6 and the huge backdrop.
    constexpr double kTolerance = 0.04 + 1e-9;
    constexpr int kHugeSide = 1024;
    const double ratio = static_cast<double>(std::max(width, height)) / std::max(1, std::min(width, height));
    const auto isNear = [ratio](double shape) { return std::abs(ratio - shape) <= kTolerance; };
    if (isNear(1.33))
        return Shape::background4_3;
    if (isNear(1.6))
        return width == kHugeSide || height == kHugeSide ? Shape::backgroundHuge : Shape::background16_10;
    return isNear(1.5) ? Shape::background3_2 : Shape::background16_9;
}

void CreateBackground::Awake() {
    Util::CalculateAspectRatio();
    create_(Choose(engine::Screen::Width(), engine::Screen::Height()));
}
