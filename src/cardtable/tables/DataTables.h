#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// One table of the single-player game: its stake, its prizes, how it unlocks and the player's progress at it.
struct DataTables {
    /// Extra stakes or rewards, unpacked from a text such as "currency2=20|cookie=1".
    using Extras = std::map<std::string, std::string, std::less<>>;

    DataTables(std::string shortCode, int unlockValue, int bet, int win, int unlockReward,
               std::string unlockRewardExtra, int currency, std::string rewardExtra, std::string betExtra, int maxPrize,
               int winSelector);

    /// The number after "premium" in the short code; -1 for any other table.
    int PremiumIndex() const;
    /// The text key of the table's name, for labels that follow the language.
    std::string NameKey() const;
    bool hasReward() const;

    Extras GetExtraUnlockRewards() const { return Unpack(unlockRewardExtra); }
    Extras getExtraRewards() const { return Unpack(rewardExtra); }
    Extras getExtraBets() const { return Unpack(betExtra); }
    /// `fallback` when the key is absent or its value is no integer.
    int GetExtraUnlockReward(std::string_view key, int fallback) const;
    int getExtraBet(std::string_view key, int fallback) const;

    /// Of a repeated key, the first value counts.
    static Extras Unpack(std::string_view packed);

    std::string shortCode;
    int unlockValue; ///< The matches to play before it unlocks.
    int bet;
    int win;
    int winSelector; ///< The reward selector's default prize.
    int unlockReward;
    std::string unlockRewardExtra;
    bool unlockRewardRedeem = false;
    bool isUnlocked;
    int gamePlayed = 0;
    std::string nameTable;
    int currency; ///< Of the stake and the prize: 1 coins, 2 gems.
    std::string rewardExtra;
    std::string betExtra;
    int maxPrize;
};
