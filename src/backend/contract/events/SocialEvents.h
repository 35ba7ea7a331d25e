#pragma once

#include "backend/contract/ResponseType.h"
#include "backend/contract/records/SocialData.h"
#include "backend/requests/json/BCGSData.h"
#include "foundation/events/IGlobalEvent.h"
#include "foundation/records/OpponentData.h"

#include <optional>

// Each callback is called exactly once, also on failure, and may be empty.

struct IGetOpponentsDataCallback : virtual IGlobalEvent {
    using SearchCallback = std::function<void(const std::optional<std::vector<OpponentData>>&)>;

    /// Refreshes the recent, favourite and blocked lists of `UserGlobals`; a list that fails to load stays as it was.
    virtual void GetOpponentsData(DoneCallback onFinished) = 0;
    /// Gives the players found, or nothing when the search could not be made.
    virtual void SearchUserData(const std::string& searchString, SearchCallback onFinished) = 0;
    /// Answers with `userName`, or with the empty text on failure.
    virtual void SendFriendship(const std::string& profileId, const std::string& userName,
                                std::function<void(const std::string&)> onFinished) = 0;
};

/// Changes the favourites or the blocked list on the backend. The answer is false on failure and for a full list.
struct ISetOpponentStatus : virtual IGlobalEvent {
    virtual void SetFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) = 0;
    virtual void SetBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) = 0;
    virtual void RemoveFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) = 0;
    virtual void RemoveBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) = 0;
};

/// Asks for this month's online leaderboard. On failure the record has no entries; it is never null.
struct ILeaderboardMpRequest : virtual IGlobalEvent {
    virtual void RequestData(RecordCallback<LeaderboardData> onResult) = 0;
};

/// Asks for the player's own leaderboard rows. On failure the record has no entries; it is never null.
struct IUserLeaderboardDataRequest : virtual IGlobalEvent {
    virtual void RequestData(RecordCallback<UserLeaderboardData> onResult) = 0;
};

/// Registers the player's referral code and shares its link, or shows the network-error popup.
struct IBackendInviteFriends : virtual IGlobalEvent {
    virtual void InviteFriend() = 0;
};

/// Asks the opponent of the stored online match whether it is still going on.
struct ICheckMultiplayerRequestCallbacks : virtual IGlobalEvent {
    virtual void OnCheckGameInProgress() = 0;
};

/// The opponent of the stored online match is waiting for the player to come back.
struct ICheckMultiplayerResponseCallbacks : virtual IGlobalEvent {
    virtual void OnGameInProgress(const std::string& lobbyId) = 0;
};

/// The server has paid an online game that the player did not see paid at its table: `OnlineClaims::TakeTold` holds
/// it until it is told.
struct IOnlineGamePaidCallbacks : virtual IGlobalEvent {
    virtual void OnOnlineGamePaid() = 0;
};

/// Fetches the player's messages into the `IRemoteMessageInbox`.
struct ICheckMessagesCallbacks : virtual IGlobalEvent {
    virtual void OnCheckMessages(const std::string& commandFilter, const std::string& categoryFilter) = 0;
};
