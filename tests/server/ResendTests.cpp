/*
 * Runs a table of payment calls against the server, each with a player of its own, and compares
 * the wallet after the sendings with the wallet before the first. A row's prepare step brings the
 * player to where the payment is due and returns the call's body with the change expected of it.
 * The test sends that body, repeats the call, sends the body as a new call and, where the row
 * names another payment, sends a changed body. Preparation has to end before the wallet is first
 * read, because in some rows it moves money itself.
 */
#include "server/ServerTest.h"

#include <functional>

namespace {

/// A call that moves money, and the same call sent again: as a repeat under its number, as a new call for the same
/// payment, and as another payment.
class Resends : public ServerTest {
protected:
    struct Prepared {
        Json body;
        // The wallet after the call minus the wallet before it: coins first, then gems, negative
        // where the player pays.
        Balance moves;
    };

    struct Payment {
        const char* what;
        const char* script;
        /// Makes the payment due for the player, whose device has that id, and gives the call's body.
        std::function<Prepared(Resends&, Device&, const std::string&)> prepare;
        /// What to change in the body to make it another payment, and what that one moves; null for a call that
        /// names no payment of its own.
        Json anotherPayment = nullptr;
        // Added to the first payment's change, not compared alone. It stays empty for the stake,
        // whose second payment must take nothing.
        Balance anotherMoves = {};
    };

    static Json Stake(const char* paymentId) {
        return {{"reason", "Table premium1"}, {"qty", 5000}, {"qty2", 0}, {"paymentId", paymentId}};
    }
    // The receipt repeats the product and the transaction, so another purchase has to replace all
    // these fields together, not the transaction alone.
    static Json Purchase(const std::string& product, const std::string& transaction) {
        return {{"productId", product},
                {"transactionId", transaction},
                {"receipt", "test-receipt:" + product + ":" + transaction}};
    }
    // The premium flag travels as the text "true" or "false", not as a JSON boolean.
    static Json Spin(int coins, int gems, bool gold) {
        return {{"step", 1}, {"premium", gold ? "true" : "false"}, {"reward", coins}, {"rewardCurrency2", gems}};
    }
    static void UnlockFirstPremiumTable(Device& player) {
        for (int match = 0; match < 4; ++match)
            player.Score({{"WON", 0}});
    }
    /// With enough coins left for a second stake, so that only the rules keep it from being taken.
    static void SitAtTheFirstPremiumTable(Device& player) {
        UnlockFirstPremiumTable(player);
        // The gift is 150000 coins, as its own row below expects, against 10000 for two stakes.
        player.Event("REDEEM_ONE_TIME_REWARD", {{"entityIndexedId", "welcomeGift"}});
    }
    /// The player's invitation code, once a friend has come in by it.
    std::string InvitedBy(Device& issuer, const std::string& friendsDevice) {
        // Taken from the issuer's id, so that issuers whose ids differ in their first eight
        // characters get different codes.
        const std::string code = "RR" + issuer.id.substr(0, 8);
        issuer.Event("ISSUE_REFERRAL_CODE", {{"code", code}});
        // The temporary device is there only for its construction, which brings the friend in with
        // the code in the deep link.
        Device(*this, friendsDevice, "BRISCOLA", {{"scriptData", {{"deepLink", code + "|Issuer"}}}});
        return code;
    }

    static std::vector<Payment> Payments() {
        // Wraps a body and a change that are known beforehand. The optional step runs first, and
        // an empty function means that the player needs no preparation.
        const auto fixed = [](Json body, Balance moves, std::function<void(Resends&, Device&)> before = {}) {
            // Captures by copy, because the returned function is called after the arguments of
            // this one are gone.
            return [=](Resends& test, Device& player, const std::string&) {
                if (before)
                    before(test, player);
                return Prepared{body, moves};
            };
        };
        return {
            {"a stake",
             "USE_CURRENCY",
             fixed(Stake("first"), {-5000}, [](Resends&, Device& player) { SitAtTheFirstPremiumTable(player); }),
             {{"paymentId", "second"}},
             {}},
            {"a prize", "SCORE",
             fixed(Device::ScoreBody(), {3200},
                   [](Resends& test, Device& player) {
                       player.Event("REWARD_SELECTOR", {{"table", "free"}});
                       // A result is refused unless the selector opened its match and enough time
                       // has passed since, so both steps come before the score.
                       test.Wait(kShortestMatch);
                   })},
            {"a prize doubled", "MULTIPLIER",
             fixed({{"COINS", 3200}, {"EXPERIENCE", 130}}, {3200},
                   [](Resends&, Device& player) {
                       player.Score({{"SCORE_EXPERIENCE", 130}});
                   })},
            {"a level's wheel", "REDEEM_REWARD",
             [](Resends&, Device& player, const std::string&) {
                 const Json levelUp = player.Score({{"SCORE_EXPERIENCE", 240}});
                 // The server's answer says which wheel value was won, so the expected prize is
                 // read from it. Without a level-up the lookup throws instead of expecting a wrong
                 // sum.
                 const int prize = levelUp.at("wheelValues").at(levelUp.at("wheelPrizeIdx").get<std::size_t>());
                 return Prepared{{{"type", "LUCKY_WHEEL"}}, {prize}};
             }},
            {"a table's unlocking", "REDEEM_REWARD",
             fixed({{"type", "TABLE_UNLOCK"}, {"shortCode", "premium1"}}, {5000, 5},
                   [](Resends&, Device& player) { UnlockFirstPremiumTable(player); })},
            {"the free product", "REDEEM_REWARD", fixed({{"type", "REDEEM_FREEPRODUCT"}}, {0, 5})},
            {"the daily prize", "REDEEM_DAILY_REWARD", fixed(Json::object(), {1000})},
            {"a light wheel", "SET_LUCKY_LIGHTS_STEP", fixed(Spin(8000, 2, false), {8000, 2})},
            {"a bought gold wheel", "SET_LUCKY_LIGHTS_STEP",
             fixed(Spin(70000, 10, true), {70000, 10},
                   [](Resends&, Device& player) {
                       // The wheel's purchase belongs to the preparation, so whatever it does to
                       // the wallet is not counted as the spin's.
                       player.Event("VERIFY_PURCHASE", Purchase("wheel_fortune_premium_briscola", "wheel"));
                   })},
            {"a purchase",
             "VERIFY_PURCHASE",
             fixed(Purchase("coins_pack_mistery", "first"), {110000}),
             Purchase("coins_pack_mistery", "second"),
             {110000}},
            {"the welcome gift", "REDEEM_ONE_TIME_REWARD", fixed({{"entityIndexedId", "welcomeGift"}}, {150000})},
            {"the upgrade gift", "REDEEM_ONE_TIME_REWARD",
             fixed({{"entityIndexedId", "upgradeTo4orLater"}, {"upgrade", true}}, {0, 50},
                   [](Resends&, Device& player) {
                       player.Account(410);
                       player.Account(415);
                   })},
            {"a friend's invitation taken up", "REDEEM_REWARD",
             [](Resends& test, Device&, const std::string& device) {
                 Device issuer(test, device + " issuer");
                 // The tested player is the friend here: the same device id comes in again, now by
                 // the issuer's code.
                 const std::string code = test.InvitedBy(issuer, device);
                 return Prepared{{{"type", "REDEEM_REFERRAL"}, {"issuer", false}, {"code", code}}, {0, 50}};
             }},
            {"an invitation's reward", "REDEEM_REWARD",
             [](Resends& test, Device& player, const std::string& device) {
                 // The roles are turned round: the player issues the code, and a second device has
                 // to take it up before the player claims the reward.
                 const std::string code = test.InvitedBy(player, device + " friend");
                 Device(test, device + " friend")
                     .Event("REDEEM_REWARD", {{"type", "REDEEM_REFERRAL"}, {"issuer", false}, {"code", code}});
                 return Prepared{{{"type", "REDEEM_REFERRAL"}, {"issuer", true}, {"code", ""}}, {0, 50}};
             }},
            {"a change of nickname",
             "CHANGE_NAME",
             fixed({{"newName", "Anna Bruni"}}, {-1500}),
             {{"newName", "Anna Rossi"}},
             {-1500}},
        };
    }
};

TEST_F(Resends, EveryPaymentMovesMoneyOnceHoweverOftenItIsSentAndAnotherOneAgain) {
    int player = 0;
    for (const Payment& payment : Payments()) {
        SCOPED_TRACE(payment.what);
        // A new id for each row, such as "player 1", keeps gifts and stakes of one row from
        // affecting the next.
        const std::string deviceId = "player " + std::to_string(++player);
        Device device(*this, deviceId);
        const auto [body, moves] = payment.prepare(*this, device, deviceId);
        const std::string script = std::string("events/") + payment.script;

        const Balance before = device.Wallet();
        const Json first = device.Call("script/run", {{"name", script}, {"body", body}});
        ASSERT_FALSE(first["data"]["response"].contains("error")) << first;
        EXPECT_EQ(device.Repeat(), first) << "the same call under its number";
        EXPECT_EQ(device.Wallet() - before, moves);

        // The answer is only printed on failure, since a refusal and a quiet repeat are equally
        // good as long as the wallet stays put.
        const Json resent = device.Run(script, body);
        EXPECT_EQ(device.Wallet() - before, moves) << "the same payment as a new call: " << resent;
        if (payment.anotherPayment.is_null())
            continue;
        Json another = body;
        // Replaces only the named fields: the second stake keeps its quantity of 5000 and differs
        // in its paymentId.
        another.update(payment.anotherPayment);
        device.Event(payment.script, another);
        // Measured from before the first call, so two purchases of 110000 must give 220000, and
        // two changes of nickname -3000.
        EXPECT_EQ(device.Wallet() - before, moves + payment.anotherMoves) << "another payment";
    }
}

} // namespace
