/*
 * Declares the object through which the game reads and changes the player's data on the server.
 * Its methods return nothing; those that report an outcome do so through callbacks, sometimes
 * before the call returns, as when a check fails or a kept record is at hand. Account changes
 * funnel into `EditAccountDetails`, and scripts called by name into `EventRequest`, directly or
 * through the login check of `PlayerEventRequest`. Of its own the object keeps just the coin
 * rewards, so that they need not be fetched again.
 */
#pragma once

#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/records/LevelupData.h"
#include "backend/contract/records/MatchReport.h"

/// The player-data operations, each as one cloud script. Its source files group them by concern.
class BraincloudDataManipulator : public BackendDataManipulator {
public:
    /// Reports a finished match and answers with what it earned, or with null when it was not saved. A match against
    /// the computer first updates the adaptive difficulty; an online one takes its opponent from `CGlobalsScopa`.
    void SaveGame(RecordCallback<LevelupData> onResponse, const MatchReport& match);
    /// Claims the online match that `match` reports, as `SaveGame` does, and answers with the server's whole reply:
    /// what it paid, or why it paid nothing.
    void ClaimOnlineMatch(std::function<void(const BCGSTypedResponse&)> onReply, const MatchReport& match);
    /// Claims the video multiplier for the last match; null means that it was not granted.
    void MultipliedReward(RecordCallback<LevelupData> onResponse, int experience, int coins);

    // Answers with `Success` or `Fail`, and passes the converted reply in both cases. It does not
    // check the login.
    void EventRequest(const std::string& eventKey, const EventAttributes& attributes, EventCallback onResult) override;

    // Null when the service is unavailable, told before the call returns.
    void GetAccountDetails(RecordCallback<AccountDetailsData> onDataReceived) override;
    // `newDetails` must already carry its `type` and, for a change to this edition alone, its
    // segments; they are sent as given. One of the two callbacks runs for a reply, depending on
    // whether it has errors.
    void EditAccountDetails(const BCGSData& newDetails, DoneCallback onSuccess, DoneCallback onFailed) override;
    // Both callbacks receive the data of the reply, so a refusal can be explained to the player.
    void SetProfileUsername(const std::string& username, bool forFree, bool firstName, ReplyCallback onSuccess,
                            ReplyCallback onFailed) override;
    // Fails at once, without a request, unless the player is logged in and the `migrationConsent`
    // preference exists.
    void SetUserMigrationConsent(DoneCallback onSuccess, DoneCallback onFailed) override;
    // Leaves the local `has_rated_android` setting alone, in contrast to `SaveRatingOnServer`.
    void SetRating(int rating, DoneCallback onSuccess, DoneCallback onFailed) override;
    void SetGameRules(const std::string& gameStyle, const std::string& gameLength, DoneCallback onSuccess,
                      DoneCallback onFailed) override;
    // `name` is stored under the key `table`, and `bundleNameTable` under its own name.
    void SetTableSettings(const std::string& name, const std::string& bundleNameTable, DoneCallback onSuccess,
                          DoneCallback onFailed) override;
    void SetFavouriteDeck(const std::string& deck, DoneCallback onSuccess, DoneCallback onFailed) override;
    void SetProfileAvatar(const std::string& avatar, DoneCallback onSuccess, DoneCallback onFailed) override;
    void SetProfileFrame(const std::string& frame, DoneCallback onSuccess, DoneCallback onFailed) override;
    void SetChatSettings(bool isEnabled, DoneCallback onSuccess, DoneCallback onFailed) override;
    void RemoveFacebook(DoneCallback onSuccess, DoneCallback onFailed) override;
    // Sends an update with no changes in it, just the segments of this edition.
    void SetGameSegment(DoneCallback onSuccess, DoneCallback onFailed) override;
    // Tells the caller nothing: the outcome goes to the log, and a success also sets
    // `has_rated_android` in the settings.
    void SaveRatingOnServer(int value) override;
    void SendMailRating(int value, const std::string& feedback) override;

    // Once the record is loaded, later calls are answered from it at once and send nothing.
    void GetCoinsRewardConfiguration(ResultCallback<CoinsRewardData> onResult) override;
    void GetExperienceRewardConfiguration(ResultCallback<ExperienceRewardData> onResult) override;
    // Yields the name and the address of the content; downloading it is left to the caller.
    void RequestDownloadableContent(const std::string& contentName, RecordCallback<DownloadableContentData> onSuccess,
                                    DoneCallback onFail) override;
    // Reads from the platform's cloud client, not through an event script. Without a cloud, or
    // after a failed read, the answer is `NetworkError` with null.
    void GetAchievementsList(ResultCallback<EventResponseData> onResult) override;
    // The verdict comes as text. An unavailable service or a reply with errors gives "false", so
    // the caller cannot tell a failed check from a game that is up to date.
    void CheckForNewVersion(VersionCallback onResult) override;
    // `ServiceUnavailable` means that nothing was sent, `NetworkError` that the reply had errors;
    // the record is null in both cases.
    void GetGlobalEntities(const std::string& entityType, ResultCallback<LogEventResponse> onResult) override;
    // Has no callback: the messages go to the current inbox, and are dropped when there is none.
    void GetRemoteMessages() override;
    // As `GetRemoteMessages`, but it also has the inbox show the messages after parsing them.
    void GetRemoteBCMessages(const std::string& commandFilter, const std::string& categoryFilter) override;

    void GetLobbies(ResultCallback<LobbyListData> onResult) override;
    void GetRecentOpponents(ResultCallback<RecentOpponentsData> onResult) override;
    void SearchOpponents(const std::string& searchString, ResultCallback<OpponentGroupData> onResult) override;
    void SendFriendship(const std::string& profileId,
                        std::function<void(ResponseType, const std::string&)> onResult) override;
    void GetFriendsOpponents(ResultCallback<OpponentGroupData> onFriends,
                             ResultCallback<OpponentGroupData> onBlocked) override;
    void SetFavouriteOpponent(const OpponentData& opponent, ResultCallback<OpponentNewStatusData> onResult) override;
    void SetBlockedOpponent(const OpponentData& opponent, ResultCallback<OpponentNewStatusData> onResult) override;
    void RemoveFavouriteOpponent(const OpponentData& opponent, RemovalCallback onResult) override;
    void RemoveBlockedOpponent(const OpponentData& opponent, RemovalCallback onResult) override;
    void GetMultiplayerLeaderboard(ResultCallback<LeaderboardData> onResult) override;
    void GetUserLeaderboardPosition(ResultCallback<UserLeaderboardData> onResult) override;

    void GetProducts(ResultCallback<ProductsData> onResult) override;
    void VerifyPurchase(const PurchaseReceipt& receipt, EventCallback onResult) override;
    void GetPushWinData(ResultCallback<PushWinData> onResult) override;
    void IssueReferralCode(const std::string& code, ReplyCallback onSuccess, ReplyCallback onFailed) override;
    void RedeemReferralReward(EventCallback onResponse, bool issuer, const std::string& deepLinkCode) override;
    void RedeemFreeItem(EventCallback onResponse) override;
    void GetFreeItemData(EventCallback onResponse) override;
    void GetRewardSelector(EventCallback onResponse, const std::string& table) override;
    void RedeemOneTimeReward(const std::string& entityIndexedId, EventCallback onResponse) override;
    void ClaimWelcomeGift(EventCallback onResponse) override;

private:
    /// `EventRequest`, for a script that needs a logged-in player.
    void PlayerEventRequest(const std::string& eventKey, const EventAttributes& attributes, EventCallback onResult);
    void AddToList(std::string_view list, const OpponentData& opponent, ResultCallback<OpponentNewStatusData> onResult);
    void RemoveFromList(std::string_view list, const OpponentData& opponent, RemovalCallback onResult);

    // Null until the coin rewards have been loaded. Later callers share this one record, which
    // lives at least as long as this object.
    std::shared_ptr<CoinsRewardData> coinsRewardDataLoaded_;
};
