#pragma once

#include <chrono>
#include <optional>
#include <string_view>

/// Reads "2025-03-01T12:30:00", with optional decimals (dropped) and then "Z" or an offset such as "+01:00". Without
/// either it is the device's local time. Nothing for any other text, or for a date that the clock cannot hold.
std::optional<std::chrono::system_clock::time_point> ParseIsoTime(std::string_view text);
