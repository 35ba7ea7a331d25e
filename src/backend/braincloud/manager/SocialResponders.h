/*
 * Declares the responders that answer interface requests about opponents, leaderboards and
 * messages. Results come back through callbacks, stored globals or events rather than return
 * values.
 */
#pragma once

#include "backend/braincloud/manager/BackendResponder.h"
#include "backend/contract/events/SocialEvents.h"

/// Reads and changes the lists of other players.
class OpponentResponder : public BackendResponder, public IGetOpponentsDataCallback, public ISetOpponentStatus {
public:
    using BackendResponder::BackendResponder;

    // Refreshes the recent, favourite and blocked lists in UserGlobals; `onFinished` runs even
    // when the blocked list did not arrive.
    void GetOpponentsData(DoneCallback onFinished) override;
    void SearchUserData(const std::string& searchString, SearchCallback onFinished) override;
    void SendFriendship(const std::string& profileId, const std::string& userName,
                        std::function<void(const std::string&)> onFinished) override;
    // Passes true when the opponent was added, false when over the limit or unanswered.
    void SetFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) override;
    void SetBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) override;
    // Passes on the server's word on whether the entry was removed.
    void RemoveFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) override;
    void RemoveBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) override;
};

// The two requests share a name, and the record type of the callback picks the board. Both answer
// a failure with an empty board.
class LeaderboardResponder : public BackendResponder, public ILeaderboardMpRequest, public IUserLeaderboardDataRequest {
public:
    using BackendResponder::BackendResponder;

    void RequestData(RecordCallback<LeaderboardData> onResult) override;
    void RequestData(RecordCallback<UserLeaderboardData> onResult) override;
};

/// Fetches the inbox, invites friends and asks after an interrupted match.
class MessageResponder : public BackendResponder,
                         public ICheckMessagesCallbacks,
                         public IBackendInviteFriends,
                         public ICheckMultiplayerRequestCallbacks {
public:
    using BackendResponder::BackendResponder;

    void OnCheckMessages(const std::string& commandFilter, const std::string& categoryFilter) override;
    // Opens the share step once the server has accepted the referral code.
    void InviteFriend() override;
    // Sends the question only; a positive answer surfaces later as `OnGameInProgress`.
    void OnCheckGameInProgress() override;
};
