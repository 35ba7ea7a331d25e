#pragma once

#include "foundation/log/CLog.h"

/// A line under the tag of purchases.
template <class... Arguments>
void LogShop(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    CLog::Log("In App Purchase", fmt::format(format, std::forward<Arguments>(arguments)...));
}
