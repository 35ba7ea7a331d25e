#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Receives what was asked for, or nothing when it could not be had.
using FetchCallback = std::function<void(std::optional<std::string>)>;
/// Told the share received so far, from 0 to 1. It may be empty.
using ProgressCallback = std::function<void(float)>;

/// Gets the bytes at an address and calls back on a later frame, unless the owner is gone by then.
using ContentFetcher = std::function<void(engine::Owner& owner, const std::string& address, ProgressCallback progress,
                                          FetchCallback done)>;

/// The app's `ContentFetcher`. It takes http, https and the backend's own "/files/"; any other address fails.
void FetchContent(engine::Owner& owner, const std::string& address, ProgressCallback progress, FetchCallback done);
