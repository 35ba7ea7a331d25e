#pragma once

#include <chrono>

/// The one clock. It stands still within a frame, and tests replace it.
namespace engine::Time {

/// The step of `Component::FixedUpdate`, in scaled seconds.
inline constexpr float kFixedDelta = 0.02F;

/// Seconds of game time since the start; they follow the time scale.
double Now();
double Unscaled();
/// The length of this frame.
float Delta();
float UnscaledDelta();
long long Frame();

float Scale();
void SetScale(float scale);

std::chrono::system_clock::time_point UtcNow();
/// Milliseconds since 1970 at `UtcNow`.
long long EpochMilliseconds();
/// What to add to `UtcNow` to get the device's local time.
std::chrono::seconds UtcOffset();

} // namespace engine::Time
