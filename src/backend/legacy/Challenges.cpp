/*
 * Sends two scripts whose replies are only logged, and filters a list of player ids by their form.
 */
#include "backend/legacy/Challenges.h"

#include "backend/requests/BCGSRequest.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"

namespace {

void SendAndLog(std::string_view type) {
    // One handler is passed for both outcomes, so a failed call leaves its reply in the log like
    // any other.
    const auto log = [](const BCGSObject& reply) { CLog::Log("Braincloud", reply.JSON()); };
    BCGSRequest request(type);
    request.MaxResponseTimeInMillis = Constants::TIMEOUT_REQUEST_GS;
    request.Send(log, log);
}

/// Empty when the id is sound.
std::string_view FlawOf(std::string_view id) {
    constexpr std::size_t kLength = 36;
    if (id.size() != kLength)
        return "Incorrect length";
    // Tests only the dashes of the 8-4-4-4-12 form; the other characters can be anything. The
    // length test must come first, since it makes index 23 valid.
    return id[8] == '-' && id[13] == '-' && id[18] == '-' && id[23] == '-' ? "" : "Incorrect format";
}

} // namespace

void PlayerConnect() {
    SendAndLog("GS_PLAYER_CONNECT");
}

void PlayerDisconnect() {
    SendAndLog("GS_PLAYER_DISCONNECT");
}

std::vector<std::string> formatUsersToChallenge(const std::string& userIds) {
    std::vector<std::string> kept;
    for (const std::string& id : engine::Text::Split(userIds, ',')) {
        const std::string trimmed = engine::Text::Trim(id);
        if (const std::string flaw(FlawOf(trimmed)); flaw.empty())
            kept.push_back(id);
        else
            CLog::Log("Braincloud", "BCGSUI: UsersToChallenge - removing invalid userId " + trimmed + ": " + flaw);
    }
    return kept;
}
