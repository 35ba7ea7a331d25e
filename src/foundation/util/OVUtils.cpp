/*
 * Reports facts from the engine and from stored preferences; `CheckDeviceIdBraincloud` is the one
 * function here that also writes a preference.
 */
#include "foundation/util/OVUtils.h"

#include "engine/io/Preferences.h"
#include "engine/system/Device.h"

std::string OVUtils::GetPlatform() {
    return "AND";
}

std::string OVUtils::GetDeviceOS() {
    using engine::Device::Platform;
    switch (engine::Device::GetPlatform()) {
    case Platform::Windows:
    // macOS shares the Windows answer, while Linux has its own.
    case Platform::MacOS: return "WINDOWS";
    case Platform::IOS: return "IOS";
    case Platform::Android: return "ANDROID";
    case Platform::Linux: return "LINUX";
    // With each platform listed and no `default`, compilers can warn when a new one lacks a case.
    case Platform::Other: break;
    }
    return "UNKNOWN";
}

std::string OVUtils::CheckDeviceIdBraincloud() {
    constexpr std::string_view kKey = "braincloud.deviceid";
    constexpr std::size_t kLongestId = 128;
    // The backend would refuse a damaged id at every start.
    if (const std::string id = engine::Preferences::GetString(kKey); id.empty() || id.size() > kLongestId) {
        // A stored id of 1 to 128 bytes is never overwritten, which keeps the login id stable.
        engine::Preferences::SetString(kKey, engine::Device::UniqueId());
    }
    return engine::Preferences::GetString(kKey);
}

bool OVUtils::HasUserPlayedOldVersion() {
    return engine::Preferences::GetInt("Is_Logged") != 0;
}

std::string OVUtils::GetLegacyPlayerId() {
    return engine::Preferences::GetString("legacy.userid");
}
