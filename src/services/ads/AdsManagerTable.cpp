/*
 * Builds the table of advert units from three app settings and finds an id by its exact name, case
 * included, so callers must spell the names as they stand here.
 */
#include "services/ads/AdsManagerTable.h"

#include "engine/io/Resources.h"

#include <algorithm>

AdsManagerTable AdsManagerTable::BuiltIn() {
    using engine::Resources::Setting;
    return {{{"Banner", Setting("ADS_UNIT_BANNER")},
             {"Interstitial", Setting("ADS_UNIT_INTERSTITIAL")},
             {"Rewarded", Setting("ADS_UNIT_REWARDED")}}};
}

std::string AdsManagerTable::GetAdUnitId(std::string_view name) const {
    const auto unit = std::ranges::find(AdUnitsAndroid, name, &AdsManagerUnit::unitName);
    return unit == AdUnitsAndroid.end() ? "" : unit->unitId;
}
