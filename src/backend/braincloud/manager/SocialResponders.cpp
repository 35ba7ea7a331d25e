/*
 * Turns requests about other players, leaderboards and messages into calls on
 * BackendDataManipulator, and adapts each answer to the caller's callback. The small adapters at
 * the top settle what a missing record means: an unchanged list, false or an empty board. Opponent
 * lists land in the shared UserGlobals, from where the rest of the program reads them, while
 * search results and leaderboards go straight to the caller. Invitations and the question about a
 * running match go out to other players.
 */
#include "backend/braincloud/manager/SocialResponders.h"

#include "backend/contract/StoredLobby.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/contract/links/PopupLinks.h"
#include "foundation/events/EventSystem.h"
#include "foundation/events/ShareEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "platform/cloud/CloudClient.h"

#include <fmt/format.h>

namespace {

/// Replaces one of the player's lists when it has arrived, and calls `then` in any case.
template <class Group>
ResultCallback<Group> Storing(std::shared_ptr<Group> UserGlobals::*list, const char* logLine, DoneCallback then = {}) {
    // Captures the bare `logLine` pointer, so the text must outlive the request, as string
    // literals do. The globals are looked up when the answer arrives, not when it is requested. A
    // null group leaves the previous list in place.
    return [list, logLine, then](ResponseType, std::shared_ptr<Group> group) {
        if (group) {
            GlobalsManager::Globals().*list = std::move(group);
            CLog::Log("Braincloud", logLine);
        }
        // Runs after the store, so `then` already sees the new list.
        CallIfSet(then);
    };
}

// The response type is ignored: true needs a status record that is not over the limit, and a null
// record counts as false.
ResultCallback<OpponentNewStatusData> WhetherAdded(std::function<void(bool)> onResult) {
    return [onResult](ResponseType, const std::shared_ptr<OpponentNewStatusData>& status) {
        CallIfSet(onResult, status && !status->isOverLimit);
    };
}

// Removal has no limit to check, so the flag passes through unchanged.
BackendDataManipulator::RemovalCallback WhetherRemoved(std::function<void(bool)> onResult) {
    return [onResult](ResponseType, bool isRemoved) { CallIfSet(onResult, isRemoved); };
}

// Puts a default-constructed board in place of a null one, so `onResult` need not test for null,
// but cannot tell a failed request from an empty board either.
template <class Board>
ResultCallback<Board> OrEmptyBoard(RecordCallback<Board> onResult) {
    return [onResult](ResponseType, std::shared_ptr<Board> board) {
        CallIfSet(onResult, board ? board : std::make_shared<Board>());
    };
}

// Also serves as the failure callback of IssueReferralCode. Without a popup provider the error is
// just logged.
void ReportReferralError(const BCGSData& answer) {
    CLog::Log("Game", "Referral code issue error: " + answer.JSON());
    if (auto* popups = IBackendPopups::Current())
        popups->ShowNetworkError();
}

// The blank line keeps the translated text apart from the link, and the picture is a
// default-constructed one.
void ShareInvitation(const std::string& link) {
    CLog::Log("Game", "Invite friend: " + link);
    EventSystem::Raise(&IShareContent::ShareReferral, Lang::_L("invite_friends_private_message_bri") + "\n\n", link,
                       engine::Picture());
}

} // namespace

// Two requests fill three lists. `onFinished` is tied to the blocked list alone, so it may run
// before the recent opponents have arrived.
void OpponentResponder::GetOpponentsData(DoneCallback onFinished) {
    auto& data = Use<BackendDataManipulator>();
    data.GetRecentOpponents(Storing(&UserGlobals::recentOpponents, "Recent Opponents Data recovered!"));
    data.GetFriendsOpponents(
        Storing(&UserGlobals::favouriteOpponents, "Favourite opponents Data recovered!"),
        Storing(&UserGlobals::blockedOpponents, "Blocked opponents Data recovered!", std::move(onFinished)));
}

void OpponentResponder::SearchUserData(const std::string& searchString, SearchCallback onFinished) {
    Use<BackendDataManipulator>().SearchOpponents(
        searchString, [onFinished](ResponseType, const std::shared_ptr<OpponentGroupData>& players) {
            // No record gives nullopt, which lets the caller tell a failed search from one that
            // found nobody.
            if (!players)
                return CallIfSet(onFinished, std::nullopt);
            CLog::Log("Braincloud", "Players list data recovered!");
            CallIfSet(onFinished, players->data);
        });
}

void OpponentResponder::SendFriendship(const std::string& profileId, const std::string& userName,
                                       std::function<void(const std::string&)> onFinished) {
    // `userName` is copied into the callback because the answer can come after this call has
    // returned.
    Use<BackendDataManipulator>().SendFriendship(profileId, [userName, onFinished](ResponseType result, const auto&) {
        if (result != ResponseType::Success)
            return CallIfSet(onFinished, "");
        CLog::Log("Braincloud", "Firendship sended to " + userName);
        CallIfSet(onFinished, userName);
    });
}

// The result is false both when the list is full and when no answer record came.
void OpponentResponder::SetFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) {
    Use<BackendDataManipulator>().SetFavouriteOpponent(opponent, WhetherAdded(std::move(onResult)));
}

void OpponentResponder::SetBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) {
    Use<BackendDataManipulator>().SetBlockedOpponent(opponent, WhetherAdded(std::move(onResult)));
}

void OpponentResponder::RemoveFavouriteOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) {
    Use<BackendDataManipulator>().RemoveFavouriteOpponent(opponent, WhetherRemoved(std::move(onResult)));
}

void OpponentResponder::RemoveBlockedOpponent(const OpponentData& opponent, std::function<void(bool)> onResult) {
    Use<BackendDataManipulator>().RemoveBlockedOpponent(opponent, WhetherRemoved(std::move(onResult)));
}

void LeaderboardResponder::RequestData(RecordCallback<LeaderboardData> onResult) {
    Use<BackendDataManipulator>().GetMultiplayerLeaderboard(OrEmptyBoard(std::move(onResult)));
}

void LeaderboardResponder::RequestData(RecordCallback<UserLeaderboardData> onResult) {
    Use<BackendDataManipulator>().GetUserLeaderboardPosition(OrEmptyBoard(std::move(onResult)));
}

// The two fetches are independent, and the filters apply to the second alone.
void MessageResponder::OnCheckMessages(const std::string& commandFilter, const std::string& categoryFilter) {
    auto& data = Use<BackendDataManipulator>();
    data.GetRemoteMessages();
    data.GetRemoteBCMessages(commandFilter, categoryFilter);
}

void MessageResponder::InviteFriend() {
    // Without a link provider there is no code to issue, so the failure is reported at once with
    // an empty answer.
    const IDeepLinks* links = IDeepLinks::Current();
    if (!links)
        return ReportReferralError({});
    const IDeepLinks::Referral referral = links->GenerateDeepLink("RR");
    // The link is shared only after the server confirms `created`; a missing field counts as
    // false. Sharing earlier could hand out a link whose code was not registered.
    const auto onIssued = [link = referral.link](const BCGSData& answer) {
        if (answer.GetBoolean("created").value_or(false))
            ShareInvitation(link);
        else
            ReportReferralError(answer);
    };
    Use<BackendDataManipulator>().IssueReferralCode(referral.code, onIssued, ReportReferralError);
}

// Does nothing without a stored lobby or a cloud. The opponent's reply is not handled here: it
// arrives as a real-time message, which BraincloudManager::DefaultMessageCallback checks against
// the same stored lobby.
void MessageResponder::OnCheckGameInProgress() {
    const std::optional<StoredLobby> stored = StoredLobby::Load();
    if (!stored || !platform::HasCloud())
        return;
    // Carries the player's own id, so the receiver knows who asks, and the lobby id, so both sides
    // mean the same match.
    const BCGSData question(BCGSDictionary{{"command", "GAME_IN_PROGRESS"},
                                           {"profileId", GlobalsManager::Settings().ProfileId},
                                           {"lobbyId", stored->lobbyId}});
    // This reply tells whether the message was sent, not whether the match still runs, so it is
    // just logged.
    platform::Cloud().Messaging().SendMessage(
        {stored->opponentId}, question.JSON(), [](const platform::CloudReply& reply) {
            CLog::Log("Multiplayer", reply.Ok() ? "Success | " + reply.text
                                                : fmt::format("Failed check game in progress | {}  {}  {}",
                                                              reply.status, reply.reasonCode, reply.text));
        });
}
