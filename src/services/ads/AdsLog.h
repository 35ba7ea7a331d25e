#pragma once

#include "foundation/log/CLog.h"

/// A line under the tag "Ads".
template <class... Arguments>
void LogAds(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    CLog::Log("Ads", fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// A flag as the log spells it.
inline const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}
