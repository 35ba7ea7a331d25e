#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The state behind `Time`. Internal to the engine.
struct Clock {
    /// Sums of frame lengths fall a hair short of round numbers.
    static constexpr double kTolerance = 1e-6;

    void BeginFrame(double seconds);
    /// Counts the two halves of each frame: its updates, and its end.
    long long Pass() const { return frame * 2 + (endOfFrame ? 1 : 0); }

    double now = 0;
    double unscaled = 0;
    double delta = 0;
    double unscaledDelta = 0;
    float scale = 1;
    long long frame = 0;
    bool endOfFrame = false;
    /// Set when the date is virtual too.
    std::optional<std::chrono::system_clock::time_point> startDate;
    /// With a virtual date, the device's distance from UTC.
    std::chrono::seconds utcOffset{0};
};

} // namespace engine
