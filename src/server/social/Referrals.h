#pragma once

#include "server/core/Request.h"

namespace server {

struct UnpaidReferral {
    std::int64_t id = 0;
    std::string friendName;
};

Json IssueReferralCode(Request& request);
/// Pays the invited player, once; or, for the "issuer", one friend who has accepted an invitation.
Json RedeemReferral(Request& request);

std::vector<UnpaidReferral> UnpaidReferrals(Request& request);
/// True when the text, up to a "|", is the code of another player.
bool IsInvitation(Database& database, const std::string& link, const std::string& playerId);

} // namespace server
