#pragma once

#include "foundation/player/OnboardingData.h"
#include "foundation/player/SettingsData.h"
#include "foundation/player/UserLogData.h"
#include "foundation/records/StatisticsData.h"
#include "foundation/records/TableCheckData.h"

#include <optional>
#include <string>
#include <vector>

/// The signed-in player's profile: identity, level, balances, and the records kept on this device.
class UserSettings {
public:
    ::SettingsData SettingsData;
    StatisticsData Statistics;
    UserLogData LogData;
    ::OnboardingData OnboardingData;

    std::vector<std::string> AuthType; ///< The account's kinds of login.
    std::string ProfileId;             ///< Identifies the player to the backend and to other players.
    std::string DisplayName;
    std::string email;

    int UserLevel = 0;
    int UserExperience = 0;
    int UserExperienceNextLevel = 0;    ///< The total at which the next level starts.
    int UserExperienceCurrentLevel = 0; ///< The total at which this level started.
    bool HasUserLeveledUp = false;
    int previousRankMultiplayer = 0;

    bool has_rated_android = false;
    bool has_rated_ios = false;
    bool referralRedeemed = false;

    std::string dailyRewardIndexedId = "SCOPA"; ///< The backend's name for the calendar, in both editions.
    int timeoutRequest = 20000;                 ///< How long a backend request may take, in milliseconds.

    bool isUserPlaying = false;                  ///< A match view is open.
    std::optional<TableCheckData> lastTableData; ///< The last table check that let a match start.
    std::string lastTableGuid;                   ///< The current match's id.

    const std::string& UserName() const { return username_; }
    /// Raises `IUpdateUsernameCallback`.
    void SetUserName(std::string name);

    /// Coins.
    int Currency1() const { return currency1_; }
    /// Gems.
    int Currency2() const { return currency2_; }
    /// Each logs the change and raises `IUpdateBaseCurrencyCallback`, even for the same value.
    void SetCurrency1(int coins);
    void SetCurrency2(int gems);

    /// Never negative.
    int GetExperienceLeftToNextLevel() const;

private:
    std::string username_;
    int currency1_ = 0;
    int currency2_ = 0;
};
