#pragma once

#include "foundation/player/UserGlobals.h"
#include "foundation/records/BackendData.h"
#include "foundation/records/StatisticsData.h"

#include <string>
#include <vector>

/// The player's whole profile in this edition, as the backend keeps it. Choices are given by their server names, and
/// are empty where the backend has none.
struct AccountDetailsData : BackendData {
    std::string username;
    int userExperience = 0;
    int userExperienceMissing = 0;      ///< Points still missing to the next level.
    int userExperienceNextLevel = 0;    ///< The experience at which the next level starts.
    int userExperienceCurrentLevel = 0; ///< The experience at which this level started.
    std::string userId;
    std::vector<std::string> authType; ///< The `AUTH_TYPE` names of the linked identities.
    int userLevel = 0;
    int currency1 = 0; ///< Coins.
    int currency2 = 0; ///< Gems.
    bool hasUserLeveledUp = false;

    std::string favouriteDeck;
    std::string gameRules;
    std::string pointsType;
    bool isOnlineChatEnabled = false;
    UserGlobals::TableDataMap tablesData;
    std::string avatarName;
    std::string frameName;
    int maxFavouriteOpponents = 0;
    int maxBlockedOpponents = 0;
    StatisticsData statistics;

    int PushWinWheelStep = 0;
    int PushWinWheelCountdown = 0;
    int PushWinWheelUtcNow = 0;

    bool NoAdsEnabled = false; ///< The player owns the ad removal.
    std::string NoAdsShortcode;
    int NoAdsForceRemove = 0; ///< Not zero: the backend switches adverts off for this player.

    int UsernameChanged = 0; ///< How often the nickname has been changed.
    /// The backend changes the nickname for nothing this many times; the first naming is one of them.
    static constexpr int kFreeNameChanges = 2;
    bool IsNameChangeFree() const { return UsernameChanged < kFreeNameChanges; }
    std::string email;
    bool has_rated_android = false;
    bool has_rated_ios = false;
    int currentVersion = 0;
    int lastVersion = 0;
    bool isVersionChanged = false;
    bool referralRedeemed = false;
};
