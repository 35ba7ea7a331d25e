/*
 * Plays the app's reward calls against the server core and checks what they pay, when they open
 * again and what is refused. The tests move the virtual clock with Wait, send events through a
 * Device and compare its wallet. Their sums build on the 5000 coins and 10 gems that a new account
 * holds by default. Refusals go through Device::Refusal, which also checks that the balance did
 * not move.
 */
#include "server/ServerTest.h"

namespace {

class Rewards : public ServerTest {
protected:
    static Json Spin(int step, int coins, int gems = 0, bool gold = false) {
        return {{"step", step}, {"premium", gold ? "true" : "false"}, {"reward", coins}, {"rewardCurrency2", gems}};
    }

    static Json Purchase(const std::string& product, const std::string& transaction) {
        // The receipt names both product and transaction, as in test-receipt:coins_pack_1:t2, so
        // changing productId afterwards leaves a receipt for another product.
        return {{"productId", product},
                {"transactionId", transaction},
                {"receipt", "test-receipt:" + product + ":" + transaction}};
    }

    Json Wheel() { return anna.Event("GET_PUSHWIN_DATA")["luckyLights_BRISCOLA"]; }

    // The base constructor has already started the server when this member is built, so the login
    // in Device's constructor can be answered.
    Device anna{*this, "anna"};
};

TEST_F(Rewards, TheCalendarPaysOnceADayAndStartsAgainAfterItsEndOrAMissedDay) {
    // Each pair is the days waited and the step then expected. The 2 skips a day, so the calendar
    // falls back to step 0; the last visit comes after step 6, the end of the round, and gives 0
    // too.
    const std::pair<int, int> visits[] = {{0, 0}, {1, 1}, {2, 0}, {1, 1}, {1, 2},
                                          {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 0}};
    for (const auto& visit : visits) {
        Wait(visit.first * 24h);
        const Json state = anna.Event("GET_DAILY_REWARD_DATA_GLOBAL_ENTITY");
        ASSERT_EQ(state["dailyRewardStep"], visit.second);
        EXPECT_EQ(state["dailyRewardRedeemed"], false);

        const Json prize = state["dailyRewardConf"].at(state["dailyRewardStep"].get<std::size_t>());
        const Balance before = anna.Wallet();
        anna.Event("REDEEM_DAILY_REWARD");
        EXPECT_EQ(anna.Wallet() - before, (Balance{prize.value("currency1", 0), prize.value("currency2", 0)}));
        EXPECT_EQ(anna.Refusal("REDEEM_DAILY_REWARD", Json::object()), "ALREADY_REDEEMED");
    }
}

TEST_F(Rewards, TheFreeProductOpensAgainAfterItsCooldown) {
    const Json redeem = {{"type", "REDEEM_FREEPRODUCT"}};
    EXPECT_EQ(anna.Event("REDEEM_REWARD", redeem),
              Json({{"rewardCurrency2", 5}, {"unlockTime", "2026-03-14T16:00:00Z"}}));
    // Redeemed at noon, the product is still refused at 15:59:59 and pays again at 16:00:00
    // itself, which makes 10 + 5 + 5 gems.
    Wait(4h - 1s);
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", redeem), "TOO_EARLY");
    Wait(1s);
    anna.Event("REDEEM_REWARD", redeem);
    EXPECT_EQ(anna.Wallet().gems, 20);
}

TEST_F(Rewards, ABalanceStopsAtTheMostThatTheAppCanHold) {
    constexpr int kMost = 2'000'000'000;
    // The 5 free gems would overshoot the limit by 3, and the win has to bring at least the 1000
    // coins still lacking. It takes a device made after the restart, since anna's account was
    // created with the default balance.
    Restart({{"startingBalance", {{"coins", kMost - 1000}, {"gems", kMost - 2}}}});
    Device rich(*this, "rich");
    rich.Score();
    rich.Event("REDEEM_REWARD", {{"type", "REDEEM_FREEPRODUCT"}});
    EXPECT_EQ(rich.Wallet(), (Balance{kMost, kMost}));
}

TEST_F(Rewards, TheLightWheelPaysOnlyPrizesOfAReachedStepAndRestsBetweenSpins) {
    // Any reason will do here: Refusal gives an empty text when the answer holds no error message.
    // The forgeries must not use up the turn either, because the spin after the loop has to be
    // accepted.
    for (const Json& forged : {Spin(1, 501), Spin(1, 500, 2), Spin(1, -500), Spin(0, 500), Spin(2, 1200), Spin(9, 500),
                               Spin(1, 20000), Spin(1, 20000, 0, true)})
        EXPECT_NE(anna.Refusal("SET_LUCKY_LIGHTS_STEP", forged), "");

    const Json redeemed = anna.Event("SET_LUCKY_LIGHTS_STEP", Spin(1, 8000, 2));
    const long long offerEnds = redeemed["utcNow"].get<long long>() + 600;
    EXPECT_EQ(redeemed["countdown"], offerEnds);
    EXPECT_EQ(anna.Wallet(), (Balance{13000, 12}));
    Wait(599s);
    EXPECT_EQ(Wheel(), Json({{"step", 1}, {"countdown", offerEnds}}));
    EXPECT_EQ(anna.Refusal("SET_LUCKY_LIGHTS_STEP", Spin(1, 500)), "TOO_EARLY");

    const Json tables = anna.Event("GET_VIDEO_REWARD_CONF")["videoRewardConf"];
    // Step 1 has just been spun, so the following hours bring 2, 3 and 4, and then 1 again.
    for (const int step : {2, 3, 4, 1}) {
        Wait(1h);
        ASSERT_EQ(Wheel()["step"], step);
        const Json& table = tables[std::to_string(step)];
        anna.Event("SET_LUCKY_LIGHTS_STEP", Spin(step, table["rewards"][0], table["rewards_currency2"][0]));
    }
    // The loop ended with a spin at step 1, so step 2 would be due an hour later. After 25 hours
    // the wheel has gone back to 1 instead.
    Wait(25h);
    EXPECT_EQ(Wheel()["step"], 1);
}

TEST_F(Rewards, ABoughtGoldSpinStaysOwedUntilItIsSpun) {
    anna.Event("VERIFY_PURCHASE", Purchase("wheel_fortune_premium_briscola", "t1"));
    // Neither two days nor a restart on the same folder may lose the spin. The device goes on with
    // the token of its first login, so that has to outlast both too.
    Wait(48h);
    Restart();
    EXPECT_EQ(anna.Account()["scriptData"]["goldSpinsOwed"], 1);
    anna.Event("SET_LUCKY_LIGHTS_STEP", Spin(1, 70000, 10, true));
    EXPECT_EQ(anna.Wallet(), (Balance{75000, 20}));
    EXPECT_EQ(anna.Refusal("SET_LUCKY_LIGHTS_STEP", Spin(1, 70000, 10, true)), "NOT_EARNED");
}

TEST_F(Rewards, APurchaseIsCreditedOnceForEachTransactionAndOnlyWithItsReceipt) {
    const Json chest = Purchase("coins_pack_mistery", "t1");
    EXPECT_EQ(anna.Event("VERIFY_PURCHASE", chest)["alreadyCredited"], false);
    EXPECT_EQ(anna.Event("VERIFY_PURCHASE", chest)["alreadyCredited"], true);
    EXPECT_EQ(anna.Wallet().coins, 5000 + 110000);

    Json forged = Purchase("coins_pack_1", "t2");
    forged["productId"] = "coins_pack_6";
    EXPECT_EQ(anna.Refusal("VERIFY_PURCHASE", forged), "INVALID_RECEIPT");
    EXPECT_EQ(anna.Refusal("VERIFY_PURCHASE", Purchase("coins_pack_6", "t1")), "RECEIPT_ALREADY_USED");
    EXPECT_EQ(Device(*this, "bruno").Refusal("VERIFY_PURCHASE", chest), "RECEIPT_ALREADY_USED");
    // The second argument turns the sandbox off, and a test receipt is then refused even for a
    // transaction not used before.
    Restart(Json::object(), false);
    EXPECT_EQ(anna.Refusal("VERIFY_PURCHASE", Purchase("coins_pack_1", "t3")), "TEST_RECEIPTS_REFUSED");
}

TEST_F(Rewards, AdvertsStayAwayForAsLongAsWasBought) {
    const auto enabled = [&] { return Device(*this, "anna").Account()["scriptData"]["removeAdsBRISCOLA"]["enabled"]; };
    anna.Event("VERIFY_PURCHASE", Purchase("remove_ads_month", "t1"));
    anna.Event("VERIFY_PURCHASE", Purchase("remove_ads_month", "t2"));
    // Two months bought together add up to 60 days: the adverts are still away after 59 and back
    // after exactly 60.
    Wait(59 * 24h);
    EXPECT_EQ(enabled(), true);
    Wait(24h);
    EXPECT_EQ(enabled(), false);
}

TEST_F(Rewards, OneTimeGiftsComeOnceForEachAccountAndTheUpgradeOnlyAfterOne) {
    const Json welcome = {{"entityIndexedId", "welcomeGift"}};
    const Json upgrade = {{"entityIndexedId", "upgradeTo4orLater"}, {"upgrade", true}};
    anna.Event("REDEEM_ONE_TIME_REWARD", welcome);
    EXPECT_EQ(anna.Call("achievements/read")["data"]["achievements"][4]["status"], "AWARDED");
    EXPECT_EQ(Device(*this, "anna", "SCOPA").Refusal("REDEEM_ONE_TIME_REWARD", welcome), "ALREADY_REDEEMED");

    EXPECT_EQ(anna.Account(410)["scriptData"]["versionChanged"], false);
    EXPECT_EQ(anna.Refusal("REDEEM_ONE_TIME_REWARD", upgrade), "NOT_EARNED");
    anna.Account(415);
    // Asked a second time on purpose: the flag has to stay set after the first report of the new
    // version.
    EXPECT_EQ(anna.Account(415)["scriptData"]["versionChanged"], true);
    EXPECT_EQ(anna.Event("REDEEM_ONE_TIME_REWARD", upgrade)["currency2"], 50);
    EXPECT_EQ(anna.Refusal("REDEEM_ONE_TIME_REWARD", upgrade), "ALREADY_REDEEMED");
    EXPECT_EQ(anna.Wallet(), (Balance{155000, 60}));
}

TEST_F(Rewards, AReferralPaysTheFriendAndThenTheInviterOnceEach) {
    const std::string code = "RR" + anna.id.substr(0, 8);
    const Json accept = {{"type", "REDEEM_REFERRAL"}, {"issuer", false}, {"code", code}};
    const Json collect = {{"type", "REDEEM_REFERRAL"}, {"issuer", true}, {"code", ""}};
    EXPECT_EQ(anna.Refusal("ISSUE_REFERRAL_CODE", {{"code", "RR00000000"}}), "NOT_YOUR_CODE");
    EXPECT_EQ(anna.Event("ISSUE_REFERRAL_CODE", {{"code", code}})["created"], true);
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", accept), "UNKNOWN_CODE");
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", collect), "NOT_EARNED");

    // The first login creates the account with the deep link and the second sends none, so finding
    // it there shows that the server kept it.
    Device(*this, "bruno", "BRISCOLA", {{"scriptData", {{"deepLink", code + "|Anna"}}}});
    Device bruno(*this, "bruno");
    EXPECT_EQ(bruno.login["scriptData"]["customData"]["deepLink"], code + "|Anna");
    bruno.Event("REDEEM_REWARD", accept);
    EXPECT_EQ(bruno.Refusal("REDEEM_REWARD", accept), "ALREADY_REDEEMED");

    Json message = anna.Event("GET_MESSAGES")["items"].at(0)["data"];
    EXPECT_EQ(message["type"], "REFERRAL_REWARD");
    EXPECT_EQ(message["sender"], bruno.Account()["displayName"]);
    anna.Event("REDEEM_REWARD", collect);
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", collect), "NOT_EARNED");
    EXPECT_TRUE(anna.Event("GET_MESSAGES")["items"].empty());
    EXPECT_EQ(anna.Wallet().gems, 60);
    EXPECT_EQ(bruno.Wallet().gems, 60);
}

} // namespace
