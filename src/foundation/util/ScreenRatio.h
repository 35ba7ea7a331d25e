#pragma once

/// The screen's proportions as `Util::CalculateAspectRatio` last measured them; 0 before that.
struct ScreenRatio {
    static inline float RATIO_SCREEN_PORTRAIT = 0;  ///< Short side over long side.
    static inline float RATIO_SCREEN_LANDSCAPE = 0; ///< Long side over short side.
};
