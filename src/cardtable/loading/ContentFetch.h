#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <optional>
#include <string>

/// Receives what was asked for, or nothing when it could not be had.
using FetchCallback = std::function<void(std::optional<std::string>)>;

/// Gets the bytes at an address and calls back on a later frame, unless the owner is gone by then.
using ContentFetcher = std::function<void(const engine::Owner& owner, const std::string& address, FetchCallback done)>;

/// Whether the backend may send us to this address: http, https or one of its own "/files/".
bool IsDownloadAddress(std::string_view address);

/// The app's `ContentFetcher`. Any address that is no download address fails.
void FetchContent(const engine::Owner& owner, const std::string& address, FetchCallback done);
