#pragma once

#include "backend/contract/BackendDataConverter.h"
#include "backend/contract/records/AuthenticationData.h"
#include "backend/contract/records/EventResponseData.h"
#include "backend/contract/records/LevelupData.h"
#include "backend/contract/records/ProductsData.h"
#include "backend/contract/records/RewardData.h"
#include "backend/contract/records/SocialData.h"
#include "backend/requests/Responses.h"
#include "foundation/records/OpponentGroup.h"
#include "foundation/records/TableCheckData.h"

struct AccountDetailsData;
struct CoinsRewardData;
struct ExperienceRewardData;

/// Knows the shape of every reply. The single conversions throw `BCGSDataError` for a reply of the wrong shape, which
/// `Convert` turns into null.
class BraincloudDataConverter : public BackendDataConverter {
public:
    std::shared_ptr<BackendData> Convert(const BCGSTypedResponse& response) const override;
    std::shared_ptr<BackendData> Convert(const BCGSTypedResponse& response, std::shared_ptr<BackendData> wanted,
                                         std::string_view propertyName) const override;

    /// Also hands pending messages to the inbox and stores the player's previous monthly rank.
    static AccountDetailsData ConvertAccountDetails(const AccountDetailsResponse& response);
    /// Also stores whether the player is new.
    static AuthenticationData ConvertAuthenticationDetails(const AuthenticationResponse& response);

    /// Also stores the coin rules: online prizes, the nickname price and the referral reward.
    static CoinsRewardData ConvertToCoinsRewardData(const LogEventResponse& response);
    static ExperienceRewardData ConverteToExperienceRewardData(const LogEventResponse& response);
    static LuckyWheelData ConvertToLuckyWheelData(const LogEventResponse& response);
    static DailyRewardsData ConvertToDailyRewardsData(const LogEventResponse& response);
    static ProductsData ConvertToProductsData(const LogEventResponse& response);

    static TableCheckData ConvertToTableCheckData(const LogEventResponse& response);
    /// Also unlocks the table that the match has earned.
    static LevelupData ConvertToLevelupData(const LogEventResponse& response);
    static PushWinData ConvertToPushWinData(const LogEventResponse& response);
    /// Takes the list of unspun bonus wheels that an answer carries as the player's, when it carries one.
    static void AdoptLevelBonuses(const BCGSData& holder);
    static EventResponseData ConvertToEventResponseData(const LogEventResponse& response);

    static LobbyListData ConvertToLobbyListData(const LogEventResponse& response);
    static RecentOpponentsData ConvertToRecentOpponentsData(const LogEventResponse& response);
    static OpponentGroupData ConvertToOpponentGroupData(const LogEventResponse& response, std::string_view listName);
    static LeaderboardData ConvertToLeaderboardData(const LeaderboardDataResponse& response);
    static UserLeaderboardData ConvertToLeaderBoardEntriesData(const GetLeaderboardEntriesResponse& response);

private:
    static std::shared_ptr<BackendData> ConvertByReplyClass(const BCGSTypedResponse& response);
    static std::shared_ptr<BackendData> ConvertByRecordType(const LogEventResponse& response, const BackendData& wanted,
                                                            std::string_view propertyName);
    /// The light wheel's state, from an object that holds "utcNow" and the edition's wheel.
    static PushWinData ReadLightWheel(const BCGSData& holder);
};
