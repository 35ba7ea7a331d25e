/*
 * Links players through invitation codes and pays both sides in gems. A player issues a code,
 * another redeems it, which records a referral for the issuer, and the issuer then collects for
 * each recorded friend in a separate call.
 */
#include "server/social/Referrals.h"

#include "server/core/Text.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

// Takes the text before the first "|", or all of it where there is none: "RRab12|x" looks up
// "rrab12". A player's own code finds nobody.
std::optional<std::string> InviterOf(Database& database, const std::string& link, const std::string& playerId) {
    const auto row = database.First("SELECT issuer FROM referral_codes WHERE code = ? AND issuer != ?",
                                    {AsciiLower(link.substr(0, link.find('|'))), playerId});
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void AcceptInvitation(Request& request) {
    Profile& profile = request.MyProfile();
    const auto inviter = InviterOf(request.database, request.data.Text("code"), request.playerId);
    RefuseUnless(inviter.has_value(), "UNKNOWN_CODE");
    RefuseUnless(!profile.referralRedeemed, "ALREADY_REDEEMED");
    profile.referralRedeemed = true;
    profile.invitation.clear();
    // The limit counts the issuer's referrals, paid or not. Once it is reached no row is added,
    // but the invited player still gets the gems.
    request.database.Run("INSERT INTO referrals (issuer, friend_name) SELECT ?1, ?2 "
                         "WHERE (SELECT count(*) FROM referrals WHERE issuer = ?1) < ?3",
                         {*inviter, profile.name, request.config.maxReferrals});
}

// Settles one referral a call, the newest, as the list is ordered by rising id.
void CollectForFriend(Request& request) {
    const std::vector<UnpaidReferral> unpaid = UnpaidReferrals(request);
    RefuseUnless(!unpaid.empty(), "NOT_EARNED");
    request.database.Run("UPDATE referrals SET paid = 1 WHERE id = ?", {unpaid.back().id});
}

} // namespace

bool IsInvitation(Database& database, const std::string& link, const std::string& playerId) {
    return InviterOf(database, link, playerId).has_value();
}

std::vector<UnpaidReferral> UnpaidReferrals(Request& request) {
    std::vector<UnpaidReferral> unpaid;
    for (const Row& row : request.database.Query(
             "SELECT id, friend_name FROM referrals WHERE issuer = ? AND NOT paid ORDER BY id", {request.playerId}))
        unpaid.push_back({row.Number(0), row.Text(1)});
    return unpaid;
}

Json IssueReferralCode(Request& request) {
    const std::string code = AsciiLower(request.data.Text("code"));
    // The code is "rr" and the id up to its first hyphen: an id "3fa9-77" gives "rr3fa9".
    RefuseUnless(code == "rr" + request.playerId.substr(0, request.playerId.find('-')), "NOT_YOUR_CODE");
    // Issuing the same code again changes nothing and still answers that it is created, since it
    // belongs to the caller.
    request.database.Run("INSERT OR IGNORE INTO referral_codes VALUES (?, ?)", {code, request.playerId});
    // Two ids can begin alike, and the code then stays with the player who came first.
    return ScriptData({{"created", !IsInvitation(request.database, code, request.playerId)}});
}

Json RedeemReferral(Request& request) {
    if (request.data.Flag("issuer"))
        CollectForFriend(request);
    else
        AcceptInvitation(request);
    // Both branches refuse first when nothing is due, so the credit comes only after the
    // redemption or the payment is marked.
    request.wallet.Credit({.gems = request.config.referralGems}, "Referral");
    return ScriptData({{"currency2", request.config.referralGems}});
}

} // namespace server
