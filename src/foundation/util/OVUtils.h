#pragma once

#include <string>

/// Facts about this device and installation.
namespace OVUtils {

/// The platform code that backend requests carry.
std::string GetPlatform();
/// The operating system's name in capitals.
std::string GetDeviceOS();

/// The id for device login. It is stored at first use, so it outlasts a change of the platform's identifier.
std::string CheckDeviceIdBraincloud();

/// The previous version of the app was played on this device.
bool HasUserPlayedOldVersion();
/// The player's id on the former backend; empty without one.
std::string GetLegacyPlayerId();

} // namespace OVUtils
