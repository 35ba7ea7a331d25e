/*
 * Reads lobbies, opponents, friends and leaderboards, and changes the player's favourite and
 * blocked lists through the backend. The four methods that add or remove an opponent end in
 * AddToList or RemoveFromList, which both build their request with ListChange but answer
 * differently. The reads use AnswerWithRecord, which turns a reply, or a named part of it, into
 * the caller's record. Some methods test the service before they send and others send at once, so
 * check each one before relying on an early answer.
 */
#include "backend/braincloud/data/BraincloudDataManipulator.h"

#include "backend/braincloud/BackendDates.h"
#include "backend/braincloud/ScriptCalls.h"
#include "engine/core/Console.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"

namespace {

// The script's names for the two lists. Adding and removing share them, so both must keep using
// the same word for a list.
constexpr std::string_view kFavourites = "pref";
constexpr std::string_view kBlocked = "block";

// Builds the request for one change but leaves sending to the caller, who picks the way to answer.
// The opponent travels as a whole record and not just as an id, for a removal as well as for an
// addition.
LogEventRequest ListChange(std::string_view change, std::string_view list, const OpponentData& opponent) {
    const BCGSDictionary player{{"playerId", opponent.id},       {"userName", opponent.username},
                                {"avatarName", opponent.avatar}, {"frameName", opponent.frame},
                                {"userLevel", opponent.level},   {"facebookId", opponent.facebookId}};
    return EventScript("ADD_REMOVE_FROM_LIST_NEW")
        .SetEventAttribute("type", change)
        .SetEventAttribute("list", list)
        .SetEventAttribute("playerObj", BCGSValue(player))
        .SetEventAttribute("GAME", GameSegment());
}

} // namespace

void BraincloudDataManipulator::GetLobbies(ResultCallback<LobbyListData> onResult) {
    EventScript("GET_LOBBIES")
        .SetEventAttribute("GAME", GameSegment())
        .SetEventAttribute("lobbyType", "1v1")
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}

void BraincloudDataManipulator::GetRecentOpponents(ResultCallback<RecentOpponentsData> onResult) {
    EventScript("GET_LAST_GAMES_NEW")
        .SetEventAttribute("GAME", GameSegment())
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}

void BraincloudDataManipulator::SearchOpponents(const std::string& searchString,
                                                ResultCallback<OpponentGroupData> onResult) {
    // The search text is sent as it is, even when empty. The opponents are read from the "players"
    // part of the reply.
    EventScript("SEARCH_USER")
        .SetEventAttribute("text", searchString)
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError, "players"));
}

void BraincloudDataManipulator::SendFriendship(const std::string& profileId,
                                               std::function<void(ResponseType, const std::string&)> onResult) {
    const UserSettings& player = GlobalsManager::Settings();
    EventScript("SEND_FRIENDSHIP")
        .SetEventAttribute("toProfileId", profileId)
        .SetEventAttribute("profileId", player.ProfileId)
        .SetEventAttribute("userName", player.ProfileId)
        .SetEventAttribute("userLevel", player.UserLevel)
        .SetEventAttribute("avatarName", GlobalsManager::Globals().ProfilePictureServerName())
        .SetEventAttribute("frameName", GlobalsManager::Globals().ProfileFrameServerName())
        .SetEventAttribute("facebookId", GlobalsManager::Settings().LogData.idFacebook)
        .Send(Guard([onResult](const LogEventResponse& reply) {
            // Any error in the reply, a refusal by the script included, arrives as NetworkError
            // with an empty text. On success the caller gets the whole reply as JSON text, not a
            // converted record as from the reads.
            if (reply.HasErrors())
                return CallIfSet(onResult, ResponseType::NetworkError, "");
            CallIfSet(onResult, ResponseType::Success, reply.JSONString());
        }));
}

void BraincloudDataManipulator::GetFriendsOpponents(ResultCallback<OpponentGroupData> onFriends,
                                                    ResultCallback<OpponentGroupData> onBlocked) {
    // One reply holds both lists. Each of the two answers reads its own part, "friends" or
    // "blocked", so a single request serves both callbacks, and a failed reply is passed to both
    // as well.
    auto answerFriends = AnswerWithRecord(Service(), onFriends, ResponseType::NetworkError, "friends");
    auto answerBlocked = AnswerWithRecord(Service(), onBlocked, ResponseType::NetworkError, "blocked");
    EventScript("GET_FRIENDS")
        .SetEventAttribute("game", GameSegment())
        .Send([answerFriends, answerBlocked](const LogEventResponse& reply) mutable {
            // The friends are answered through Shielded, so that trouble in their callback does
            // not keep the blocked list from being answered.
            engine::Shielded([&] { answerFriends(reply); });
            answerBlocked(reply);
        });
}

void BraincloudDataManipulator::SetFavouriteOpponent(const OpponentData& opponent,
                                                     ResultCallback<OpponentNewStatusData> onResult) {
    AddToList(kFavourites, opponent, std::move(onResult));
}

void BraincloudDataManipulator::SetBlockedOpponent(const OpponentData& opponent,
                                                   ResultCallback<OpponentNewStatusData> onResult) {
    AddToList(kBlocked, opponent, std::move(onResult));
}

void BraincloudDataManipulator::RemoveFavouriteOpponent(const OpponentData& opponent, RemovalCallback onResult) {
    RemoveFromList(kFavourites, opponent, std::move(onResult));
}

void BraincloudDataManipulator::RemoveBlockedOpponent(const OpponentData& opponent, RemovalCallback onResult) {
    RemoveFromList(kBlocked, opponent, std::move(onResult));
}

void BraincloudDataManipulator::AddToList(std::string_view list, const OpponentData& opponent,
                                          ResultCallback<OpponentNewStatusData> onResult) {
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    ListChange("add", list, opponent).Send(Guard([onResult](const LogEventResponse& reply) {
        if (reply.HasErrors())
            return CallIfSet(onResult, ResponseType::NetworkError, nullptr);
        // A full list is no failure here: if the reply has no errors but mentions
        // LIST_IS_OVER_MAX_SIZE, the result is still Success. Callers must look at isOverLimit
        // before they treat the opponent as added.
        auto status = std::make_shared<OpponentNewStatusData>();
        status->isOverLimit = reply.Mentions("LIST_IS_OVER_MAX_SIZE");
        CallIfSet(onResult, ResponseType::Success, status);
    }));
}

void BraincloudDataManipulator::RemoveFromList(std::string_view list, const OpponentData& opponent,
                                               RemovalCallback onResult) {
    // An unavailable service gives NetworkError and false here, while AddToList gives
    // ServiceUnavailable and null.
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::NetworkError, false);
    // RemovalCallback takes a flag beside the result. The flag is derived from the result, so the
    // two cannot contradict each other.
    const auto answer = [onResult](ResponseType result) {
        CallIfSet(onResult, result, result == ResponseType::Success);
    };
    ListChange("remove", list, opponent).Send(AnswerWithStatus(Service(), answer, ResponseType::Fail));
}

void BraincloudDataManipulator::GetMultiplayerLeaderboard(ResultCallback<LeaderboardData> onResult) {
    // Used for both the entry count and the rows from the top, with none from the bottom, so the
    // request asks for the first 100 places.
    constexpr int kRows = 100;
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    LeaderboardDataRequest()
        .SetDontErrorOnNotSocial(false)
        .SetEntryCount(kRows)
        .SetIncludeFirst(kRows)
        .SetIncludeLast(0)
        .SetInverseSocial(false)
        .SetLeaderboardShortCode(ThisMonthsBoardId(MonthlyBoard::Online))
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}

void BraincloudDataManipulator::GetUserLeaderboardPosition(ResultCallback<UserLeaderboardData> onResult) {
    if (!Service().IsAvailable())
        return CallIfSet(onResult, ResponseType::ServiceUnavailable, nullptr);
    // One request covers three boards: the edition's global one and this month's single-player and
    // online ones. The monthly ids are worked out at each call and not stored.
    GetLeaderboardEntriesRequest()
        .SetLeaderboards({Edition::Current().GlobalLeaderboardId(), ThisMonthsBoardId(MonthlyBoard::SinglePlayer),
                          ThisMonthsBoardId(MonthlyBoard::Online)})
        .Send(AnswerWithRecord(Service(), onResult, ResponseType::NetworkError));
}
