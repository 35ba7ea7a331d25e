#pragma once

#include "foundation/catalogues/IVisualsRetriever.h"

#include <memory>
#include <vector>

/// Icons in order of size; the position asked for picks one, whatever the reward.
class DailyRewardIconsContainer : public IVisualsRetriever {
public:
    /// Takes the names of built-in art.
    explicit DailyRewardIconsContainer(std::vector<std::string> icons) : icons_(std::move(icons)) {}

    engine::Picture GetVisuals(const KeyValue<std::string, int>& reward, int index) const override;

private:
    std::vector<std::string> icons_;
};

/// How each kind of reward looks, wherever it is shown.
class RewardIconController {
public:
    struct RewardVisuals {
        std::vector<std::string> codes;
        std::string flavourTextKey;
        engine::Color color;
        std::shared_ptr<const IVisualsRetriever> iconsContainer; ///< May be null.
    };

    struct Data {
        std::string flavourText;
        engine::Color textColor; ///< Made for a dark ground.
        engine::Picture icon;
    };

    /// Knows coins ("coins", "currency1"), gems ("currencyPremium", "currency2", "gems") and "frame". The icons of the
    /// two currencies are piles that grow with an index from 0 to 6.
    static const RewardIconController& BuiltIn();

    /// Of two entries with the same code, the first counts.
    explicit RewardIconController(std::vector<RewardVisuals> rewardVisuals)
        : rewardVisuals_(std::move(rewardVisuals)) {}

    /// An unknown code is white, and has neither text nor icon.
    Data GetData(const std::string& code, int amount, int index) const;
    engine::Color GetTextColor(const std::string& code) const;

private:
    const RewardVisuals* GetRewardVisuals(const std::string& code) const;

    std::vector<RewardVisuals> rewardVisuals_;
};
