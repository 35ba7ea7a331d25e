#pragma once

/// The app's version, and the same with the build number.
struct CurrentBundleVersion {
    static constexpr const char* version = "4.1.5";
    static constexpr const char* bundleVersion = "4.1.5.207";
};
