#pragma once

#include "platform/StandIn.h"
#include "platform/adverts/AdNetwork.h"

#include <set>

namespace platform {

/// Stands in for the advert network with short adverts for the game itself. It must outlive the ads that it makes.
class HouseAdverts : public AdNetwork, public StandIn {
public:
    HouseAdverts() : StandIn("adverts") {}

    void Initialise(const std::string& appKey, bool consent, std::function<void(bool)> onAnswer) override;
    std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId) override;
    bool IsCapped(const std::string& placement) const override { return cappedPlacements.contains(placement); }
    void SetPaused(bool paused) override { pausedChanged_.Emit(paused); }

    std::set<std::string> cappedPlacements;
    /// So many of the next showings fail although their adverts have loaded.
    int failingDisplays = 0;

private:
    class HouseAd;

    engine::Signal<bool> pausedChanged_;
    /// The adverts take turns.
    int shown_ = 0;
};

} // namespace platform
