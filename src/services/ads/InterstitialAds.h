#pragma once

#include "platform/adverts/AdNetwork.h"

#include <optional>

/// Keeps an interstitial loaded for `AdsManager`, and tells the bus when one opens and closes.
class InterstitialAds {
public:
    InterstitialAds(platform::AdNetwork& network, const std::string& unitId);

    /// Now if one is ready, else as soon as one has loaded.
    void Show(const std::string& placement);
    void LoadAndShow(const std::string& placement);
    /// Drops a showing that is waiting for its advert.
    void Load();

private:
    void OnLoaded();
    void OnFailed(const char* event, const platform::AdError& error);

    platform::AdNetwork& network_;
    std::unique_ptr<platform::Ad> ad_;
    std::optional<std::string> waitingPlacement_;
};
