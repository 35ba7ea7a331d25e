#pragma once

#include "backend/contract/BackendComponent.h"
#include "backend/contract/ResponseType.h"
#include "backend/contract/records/EventResponseData.h"
#include "backend/contract/records/ProductsData.h"
#include "backend/contract/records/RewardData.h"
#include "backend/contract/records/SocialData.h"
#include "backend/requests/Responses.h"
#include "foundation/records/OpponentGroup.h"

struct AccountDetailsData;
struct CoinsRewardData;
struct ExperienceRewardData;

/// The attributes of a script call, in order.
using EventAttributes = std::vector<std::pair<std::string, std::variant<std::string, bool, int>>>;

/// Reads and changes the player's data on the backend.
class BackendDataManipulator : public BackendComponent {
public:
    /// Receives what the script answered.
    using ReplyCallback = std::function<void(const BCGSData&)>;
    /// `Success` and `Fail` both carry the script's answer; `ServiceUnavailable` carries none.
    using EventCallback = ResultCallback<EventResponseData>;
    using RemovalCallback = std::function<void(ResponseType, bool isRemoved)>;
    using VersionCallback =
        std::function<void(const std::string& update, const std::string& message, const std::string& title)>;

    /// Runs any event script.
    virtual void EventRequest(const std::string& eventKey, const EventAttributes& attributes,
                              EventCallback onResult) = 0;

    // The account

    virtual void GetAccountDetails(RecordCallback<AccountDetailsData> onDataReceived) = 0;
    virtual void EditAccountDetails(const BCGSData& newDetails, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    /// `firstName` asks for the first start's name, which is no change.
    virtual void SetProfileUsername(const std::string& username, bool forFree, bool firstName, ReplyCallback onSuccess,
                                    ReplyCallback onFailed) = 0;
    /// Fails unless the preference "migrationConsent" exists and the player is logged in.
    virtual void SetUserMigrationConsent(DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetRating(int rating, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetGameRules(const std::string& gameStyle, const std::string& gameLength, DoneCallback onSuccess,
                              DoneCallback onFailed) = 0;
    virtual void SetTableSettings(const std::string& name, const std::string& bundleNameTable, DoneCallback onSuccess,
                                  DoneCallback onFailed) = 0;
    virtual void SetFavouriteDeck(const std::string& deck, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetProfileAvatar(const std::string& avatar, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetProfileFrame(const std::string& frame, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetChatSettings(bool isEnabled, DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void RemoveFacebook(DoneCallback onSuccess, DoneCallback onFailed) = 0;
    virtual void SetGameSegment(DoneCallback onSuccess, DoneCallback onFailed) = 0;
    /// Like `SetRating`, and remembers on success that the player has rated the app.
    virtual void SaveRatingOnServer(int value) = 0;
    virtual void SendMailRating(int value, const std::string& feedback) = 0;

    // Configuration and content

    /// Asks the backend once, and answers from memory afterwards.
    virtual void GetCoinsRewardConfiguration(ResultCallback<CoinsRewardData> onResult) = 0;
    virtual void GetExperienceRewardConfiguration(ResultCallback<ExperienceRewardData> onResult) = 0;
    virtual void RequestDownloadableContent(const std::string& contentName,
                                            RecordCallback<DownloadableContentData> onSuccess, DoneCallback onFail) = 0;
    /// The record holds the whole reply: the frames are under "data"."achievements".
    virtual void GetAchievementsList(ResultCallback<EventResponseData> onResult) = 0;
    /// `update` is "true" when there is a newer version; a failure answers "false".
    virtual void CheckForNewVersion(VersionCallback onResult) = 0;
    /// The entities are the reply's "entityList".
    virtual void GetGlobalEntities(const std::string& entityType, ResultCallback<LogEventResponse> onResult) = 0;
    /// These two hand what they fetch to the `IRemoteMessageInbox`.
    virtual void GetRemoteMessages() = 0;
    virtual void GetRemoteBCMessages(const std::string& commandFilter, const std::string& categoryFilter) = 0;

    // Other players

    virtual void GetLobbies(ResultCallback<LobbyListData> onResult) = 0;
    virtual void GetRecentOpponents(ResultCallback<RecentOpponentsData> onResult) = 0;
    virtual void SearchOpponents(const std::string& searchString, ResultCallback<OpponentGroupData> onResult) = 0;
    /// On success the text is the reply's JSON.
    virtual void SendFriendship(const std::string& profileId,
                                std::function<void(ResponseType, const std::string&)> onResult) = 0;
    /// Calls both callbacks, friends first.
    virtual void GetFriendsOpponents(ResultCallback<OpponentGroupData> onFriends,
                                     ResultCallback<OpponentGroupData> onBlocked) = 0;
    virtual void SetFavouriteOpponent(const OpponentData& opponent, ResultCallback<OpponentNewStatusData> onResult) = 0;
    virtual void SetBlockedOpponent(const OpponentData& opponent, ResultCallback<OpponentNewStatusData> onResult) = 0;
    virtual void RemoveFavouriteOpponent(const OpponentData& opponent, RemovalCallback onResult) = 0;
    virtual void RemoveBlockedOpponent(const OpponentData& opponent, RemovalCallback onResult) = 0;
    virtual void GetMultiplayerLeaderboard(ResultCallback<LeaderboardData> onResult) = 0;
    virtual void GetUserLeaderboardPosition(ResultCallback<UserLeaderboardData> onResult) = 0;

    // The shop and rewards

    virtual void GetProducts(ResultCallback<ProductsData> onResult) = 0;
    /// Has the backend check a store purchase and credit it, once for each transaction however often it is reported.
    /// `Fail` is a refusal. After `NetworkError` or `ServiceUnavailable` the purchase must be reported again later.
    virtual void VerifyPurchase(const PurchaseReceipt& receipt, EventCallback onResult) = 0;
    virtual void GetPushWinData(ResultCallback<PushWinData> onResult) = 0;
    virtual void IssueReferralCode(const std::string& code, ReplyCallback onSuccess, ReplyCallback onFailed) = 0;
    /// Only a success carries a record.
    virtual void RedeemReferralReward(EventCallback onResponse, bool issuer, const std::string& deepLinkCode) = 0;
    virtual void RedeemFreeItem(EventCallback onResponse) = 0;
    virtual void GetFreeItemData(EventCallback onResponse) = 0;
    virtual void GetRewardSelector(EventCallback onResponse, const std::string& table) = 0;
    virtual void RedeemOneTimeReward(const std::string& entityIndexedId, EventCallback onResponse) = 0;
    /// Credits the coins and the frame that welcome a player of the previous version, once for each account.
    virtual void ClaimWelcomeGift(EventCallback onResponse) = 0;
};
