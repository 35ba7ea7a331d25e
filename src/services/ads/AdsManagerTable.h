#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The advert network's ids for the units "Banner", "Interstitial" and "Rewarded".
struct AdsManagerTable {
    struct AdsManagerUnit {
        std::string unitName;
        std::string unitId;
    };

    std::vector<AdsManagerUnit> AdUnitsAndroid;

    /// From the app's settings.
    static AdsManagerTable BuiltIn();

    /// Empty for an unknown name.
    std::string GetAdUnitId(std::string_view name) const;
};
