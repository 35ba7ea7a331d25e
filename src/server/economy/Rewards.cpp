/*
 * Shows and pays the rewards that a player collects outside of matches. The redeem calls pick the
 * reward by a text in the request, while the state calls only read, so the app may ask for them at
 * any time. Claims settled here are recorded in the player's progress or profile before the wallet
 * is credited, and it is that record that a second claim meets.
 */
#include "server/economy/Rewards.h"

#include "server/economy/Levels.h"
#include "server/economy/Tables.h"
#include "server/social/Referrals.h"

#include <nlohmann/json.hpp>

namespace server {
namespace {

struct CalendarDay {
    int step = 0;
    bool taken = false;
};

/// Days are UTC days. The calendar starts again after its last day, and after a day that was missed.
CalendarDay Today(Request& request) {
    const Progress& progress = request.MyProgress();
    const std::int64_t daysSince = DayNumber(request.now) - progress.dailyPrizeDay;
    const auto length = static_cast<int>(request.config.dailyPrizes.size());
    // Zero days since the last prize means that today's is taken, and a clock that was set back
    // counts the same.
    if (daysSince <= 0)
        return {progress.dailyPrizeStep % length, true};
    // With 7 prizes, step 6 taken yesterday wraps to (6 + 1) % 7 = 0 and step 2 leads to 3; a gap
    // of two days or more gives 0.
    return {daysSince == 1 ? (progress.dailyPrizeStep + 1) % length : 0, false};
}

// An entry names one currency, gems first: coins appear only for a prize without gems.
Json CalendarEntry(const Amount& prize) {
    return prize.gems > 0 ? Json{{"currency2", prize.gems}} : Json{{"currency1", prize.coins}};
}

Json RedeemFreeProduct(Request& request) {
    Time& opensAt = request.MyProgress().freeProductAt;
    RefuseUnless(request.now >= opensAt, "TOO_EARLY");
    // The next wait runs from this claim, not from the old opening time, so periods left unclaimed
    // do not add up.
    opensAt = request.now + request.config.freeProductCooldown;
    request.wallet.Credit({.gems = request.config.freeProductGems}, "Free product");
    return FreeProductState(request);
}

/// Only the device knows that it ran the previous version, so the claim is believed, once for each account.
Json RedeemWelcomeGift(Request& request) {
    request.wallet.Credit({request.config.welcomeCoins}, "Welcome gift");
    request.MyProfile().frames.insert(request.config.welcomeFrame);
    return ScriptData({{"currency1", request.config.welcomeCoins}, {"frame", request.config.welcomeFrame}});
}

Json RedeemUpgradeGift(Request& request) {
    const Progress& progress = request.MyProgress();
    // With upgradeFromVersion 3, a move from 3 to 4 earns the gift, while 2 to 4 or 4 to 4 does
    // not.
    RefuseUnless(progress.previousVersion >= request.config.upgradeFromVersion &&
                     progress.version > progress.previousVersion,
                 "NOT_EARNED");
    request.wallet.Credit({.gems = request.config.upgradeGems}, "Upgrade gift");
    return ScriptData({{"currency2", request.config.upgradeGems}});
}

} // namespace

Json RedeemReward(Request& request) {
    const std::string type = request.data.Text("type");
    if (type == "LUCKY_WHEEL")
        return RedeemLevelBonus(request);
    if (type == "TABLE_UNLOCK")
        return RedeemTableUnlock(request);
    if (type == "REDEEM_REFERRAL")
        return RedeemReferral(request);
    RefuseUnless(type == "REDEEM_FREEPRODUCT", "UNKNOWN_REWARD");
    return RedeemFreeProduct(request);
}

Json RedeemOneTimeReward(Request& request) {
    const std::string gift = request.data.Text("entityIndexedId");
    // The insertion tells whether the name was new, so one step both tests and records the claim.
    RefuseUnless(request.MyProfile().gifts.insert(gift).second, "ALREADY_REDEEMED");
    if (gift == "welcomeGift")
        return RedeemWelcomeGift(request);
    RefuseUnless(gift == "upgradeTo4orLater", "UNKNOWN_REWARD");
    return RedeemUpgradeGift(request);
}

Json FreeProductState(Request& request) {
    return ScriptData({{"rewardCurrency2", request.config.freeProductGems},
                       {"unlockTime", IsoTime(request.MyProgress().freeProductAt)}});
}

Json DailyPrizeState(Request& request) {
    Json calendar = Json::array();
    for (const Amount& prize : request.config.dailyPrizes)
        calendar.push_back(CalendarEntry(prize));
    const CalendarDay today = Today(request);
    return ScriptData({{"dailyRewardConf", std::move(calendar)},
                       {"dailyRewardStep", today.step},
                       {"dailyRewardRedeemed", today.taken}});
}

Json RedeemDailyPrize(Request& request) {
    // Must come before the two writes below: once dailyPrizeDay is today, Today answers that the
    // prize is taken.
    const CalendarDay today = Today(request);
    RefuseUnless(!today.taken, "ALREADY_REDEEMED");
    request.MyProgress().dailyPrizeDay = DayNumber(request.now);
    request.MyProgress().dailyPrizeStep = today.step;
    const Amount& prize = request.config.dailyPrizes.at(static_cast<std::size_t>(today.step));
    request.wallet.Credit(prize, "Daily prize");
    return ScriptData(CalendarEntry(prize));
}

} // namespace server
