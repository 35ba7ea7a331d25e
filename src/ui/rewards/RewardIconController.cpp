/*
 * Finds the text, colour and icon of a reward by its code. An entry lists the codes it answers to
 * and may hold a source of icons: a fixed row of piles for the currencies, the current frames
 * table for frames. The built-in set is made once and shared, while texts and icons are fetched on
 * each request.
 */
#include "ui/rewards/RewardIconController.h"

#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"

#include <algorithm>

namespace {

// Must match the number of pictures of each currency, which are numbered from 1.
constexpr int kPileSizes = 7;
constexpr engine::Color kGold{1, 0.85F, 0.45F, 1};
constexpr engine::Color kSky{0.56F, 0.85F, 1, 1};

/// The frames table is rebuilt at each login, so it is looked up at each use.
struct CurrentFrames : IVisualsRetriever {
    engine::Picture GetVisuals(const KeyValue<std::string, int>& reward, int index) const override {
        return GlobalsManager::Globals().GetFrames().GetVisuals(reward, index);
    }
};

// For "coins" the names run from "piles/coins_1" to "piles/coins_7". Index 0 therefore picks the
// picture that ends in 1.
std::shared_ptr<const IVisualsRetriever> Piles(std::string_view currency) {
    std::vector<std::string> icons;
    for (int size = 1; size <= kPileSizes; ++size)
        icons.push_back(fmt::format("piles/{}_{}", currency, size));
    return std::make_shared<DailyRewardIconsContainer>(std::move(icons));
}

} // namespace

engine::Picture DailyRewardIconsContainer::GetVisuals(const KeyValue<std::string, int>& /*reward*/, int index) const {
    // An index outside the list is not moved to the nearest picture: it is logged, and the result
    // is an empty picture.
    if (index >= 0 && index < std::ssize(icons_))
        return engine::Picture::Load(icons_[static_cast<std::size_t>(index)]);
    CLog::Log("Daily Rewards", fmt::format("Unable to get Reward Icon at index {}!", index));
    return {};
}

const RewardIconController& RewardIconController::BuiltIn() {
    // Built on the first call and kept until the program ends, so the reference may be held.
    static const RewardIconController builtIn({
        {{"coins", "currency1"}, "Reward_Coins", kGold, Piles("coins")},
        {{"currencyPremium", "currency2", "gems"}, "Reward_Gems", kSky, Piles("gems")},
        {{"frame"}, "Reward_Frame", engine::Color(), std::make_shared<CurrentFrames>()},
    });
    return builtIn;
}

RewardIconController::Data RewardIconController::GetData(const std::string& code, int amount, int index) const {
    const RewardVisuals* visuals = GetRewardVisuals(code);
    if (!visuals)
        return {};
    // The amount only travels along to the source of icons; the piles ignore it and go by the
    // index alone.
    return {Lang::_L(visuals->flavourTextKey), visuals->color,
            visuals->iconsContainer ? visuals->iconsContainer->GetVisuals({code, amount}, index) : engine::Picture()};
}

engine::Color RewardIconController::GetTextColor(const std::string& code) const {
    const RewardVisuals* visuals = GetRewardVisuals(code);
    return visuals ? visuals->color : engine::Color();
}

// Searches the entries in order, and gives null for an unknown code, which both callers check. The
// pointer leads into this controller's own list and must not outlive it.
const RewardIconController::RewardVisuals* RewardIconController::GetRewardVisuals(const std::string& code) const {
    const auto found = std::ranges::find_if(
        rewardVisuals_, [&](const RewardVisuals& visuals) { return std::ranges::count(visuals.codes, code) > 0; });
    return found == rewardVisuals_.end() ? nullptr : &*found;
}
