#include "backend/braincloud/data/OnlineClaims.h"

#include "backend/contract/events/SocialEvents.h"
#include "backend/requests/BCGSInstance.h"
#include "engine/io/Preferences.h"
#include "foundation/events/EventSystem.h"
#include "foundation/log/CLog.h"
#include "platform/cloud/CloudReply.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <set>

namespace OnlineClaims {
namespace {

using Json = nlohmann::ordered_json;
using platform::CloudReply;

constexpr const char* kPreference = "onlineClaims";
constexpr const char* kScript = "events/SCORE";

std::deque<PaidGame>& Told() {
    static std::deque<PaidGame> games;
    return games;
}

/// The matches whose games have been told, or wait to be, in this run.
std::set<std::string>& Heard() {
    static std::set<std::string> matches;
    return matches;
}

/// The matches whose claims are on their way in this run.
std::set<std::string>& UnderWay() {
    static std::set<std::string> matches;
    return matches;
}

/// Each claim as {"matchId", "opponent", "body"}, oldest first.
Json Kept() {
    Json kept = Json::parse(engine::Preferences::GetString(kPreference, "[]"), nullptr, false);
    return kept.is_array() ? kept : Json::array();
}

void Keep(const Json& claims) {
    engine::Preferences::SetString(kPreference, claims.dump());
    // A kill right after the last card must not lose the claim.
    engine::Preferences::Save();
}

void Remember(const std::string& matchId, const std::string& opponentName, const std::string& bodyJson) {
    Json claims = Kept();
    for (const Json& claim : claims)
        if (claim.value("matchId", "") == matchId)
            return;
    claims.push_back({{"matchId", matchId}, {"opponent", opponentName}, {"body", bodyJson}});
    Keep(claims);
}

/// False when the claim was no longer kept: its answer has been heard before.
bool Forget(const std::string& matchId) {
    Json claims = Kept();
    const auto before = claims.size();
    claims.erase(std::remove_if(claims.begin(), claims.end(),
                                [&](const Json& claim) { return claim.value("matchId", "") == matchId; }),
                 claims.end());
    if (claims.size() == before)
        return false;
    Keep(claims);
    return true;
}

/// The status of a call that failed, or 0 for an answer of the script's.
int FailureOf(const BCGSTypedResponse& reply) {
    return reply.IsCallFailure() ? reply.Errors().value_or(BCGSData()).GetInt("status").value_or(0) : 0;
}

/// The server could not be reached: nobody knows whether the claim was carried out, and a repeat is not paid twice.
bool IsUnanswered(const BCGSTypedResponse& reply) {
    return FailureOf(reply) == CloudReply::kNetworkFailure;
}

/// The login is gone, or the server failed to carry the claim out (its disk is full, say): the claim waits for the
/// next login, and the server pays the game by itself meanwhile if it can, and says so.
bool WaitsForTheNextLogin(const BCGSTypedResponse& reply) {
    constexpr int kLoginLost = 403;
    constexpr int kFirstServerFault = 500;
    const int status = FailureOf(reply);
    return status == kLoginLost || status >= kFirstServerFault;
}

/// What the answer tells the player who no longer waits for it: a game paid now, or saved before.
void TellLate(const std::string& matchId, const LogEventResponse& reply, const std::string& opponentName) {
    const BCGSData told = reply.ScriptData().value_or(BCGSData());
    if (!reply.HasErrors())
        Tell({matchId, told, opponentName, true});
    else if (reply.Mentions("ALREADY_SAVED"))
        Tell({matchId, told, opponentName, false});
    else
        CLog::Log("Game", "A late claim was refused | " + reply.JSONString());
}

void SendUntilAnswered(std::string matchId, std::string opponentName, std::string bodyJson,
                       FirstOutcome onFirstOutcome) {
    UnderWay().insert(matchId);
    BCGSInstance::Instance().SendScriptUntilAnswered(
        kScript, bodyJson,
        [matchId, opponentName, bodyJson, onFirstOutcome = std::move(onFirstOutcome)](const BCGSObject& answer) {
            const LogEventResponse reply(answer);
            if (IsUnanswered(reply)) {
                CLog::Log("Game", "The server has not answered the claim of match " + matchId + ": sending it again");
                if (onFirstOutcome)
                    onFirstOutcome(nullptr);
                SendUntilAnswered(matchId, opponentName, bodyJson, nullptr);
                return;
            }
            UnderWay().erase(matchId);
            if (WaitsForTheNextLogin(reply)) {
                if (onFirstOutcome)
                    onFirstOutcome(nullptr);
                return;
            }
            const bool heardBefore = !Forget(matchId);
            if (onFirstOutcome)
                onFirstOutcome(&reply);
            else if (!heardBefore)
                TellLate(matchId, reply, opponentName);
        });
}

} // namespace

void Send(const std::string& matchId, const std::string& opponentName, const std::string& bodyJson,
          FirstOutcome onFirstOutcome) {
    if (!matchId.empty())
        Remember(matchId, opponentName, bodyJson);
    SendUntilAnswered(matchId, opponentName, bodyJson, std::move(onFirstOutcome));
}

void SendKept() {
    for (const Json& claim : Kept()) {
        const std::string matchId = claim.value("matchId", "");
        if (matchId.empty() || UnderWay().contains(matchId))
            continue;
        CLog::Log("Game", "Claiming again the match " + matchId + ", which the server had not answered");
        SendUntilAnswered(matchId, claim.value("opponent", ""), claim.value("body", "{}"), nullptr);
    }
}

void Settled(const std::string& matchId) {
    Forget(matchId);
}

void Tell(PaidGame game) {
    if (!Heard().insert(game.matchId).second) {
        const auto waiting = std::ranges::find(Told(), game.matchId, &PaidGame::matchId);
        if (waiting != Told().end() && game.paidNow)
            *waiting = std::move(game);
        return;
    }
    Told().push_back(std::move(game));
    EventSystem::Raise(&IOnlineGamePaidCallbacks::OnOnlineGamePaid);
}

std::optional<PaidGame> TakeTold() {
    if (Told().empty())
        return std::nullopt;
    PaidGame game = std::move(Told().front());
    Told().pop_front();
    return game;
}

bool HasTold() {
    return !Told().empty();
}

} // namespace OnlineClaims
