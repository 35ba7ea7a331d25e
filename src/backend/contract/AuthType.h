#pragma once

#include <string_view>

/// How a player is logged in: FB is Facebook, DE the device and AP Apple.
enum class AUTH_TYPE { FB = 1, DE = 2, NA = 3, OF = 5, AP = 6 };

/// The text that travels as "authType".
constexpr std::string_view ToString(AUTH_TYPE type) {
    switch (type) {
    case AUTH_TYPE::FB: return "FB";
    case AUTH_TYPE::DE: return "DE";
    case AUTH_TYPE::OF: return "OF";
    case AUTH_TYPE::AP: return "AP";
    case AUTH_TYPE::NA: break;
    }
    return "NA";
}
