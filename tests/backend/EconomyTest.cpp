/*
 * Plays matches, collects rewards and buys products through the backend, then compares balances in
 * the server account with those on the device. A test raises an event or calls Data(), and Settle
 * hands back the lines noted by the answers. EconomyTest supplies the balance helpers, and
 * PlayTest runs the normal course of play over three kinds of backend. The remaining tests send
 * unearned requests, lose an answer or forge one, and check which balance moves and by how much.
 */
#include "backend/BackendTest.h"

#include "backend/contract/components/BackendHandlers.h"
#include "backend/contract/records/StatisticsPlayer.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/io/Files.h"
#include "foundation/player/CGlobals.h"
#include "platform/cloud/TestCredentials.h"
#include "support/ServerProcess.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

struct Balance {
    int coins = 0;
    int gems = 0;

    // Both currencies take part in the comparison, so a prize paid in the wrong one fails a test
    // even if its amount is right.
    bool operator==(const Balance&) const = default;
    // GoogleTest prints a failed comparison through this operator, so the message shows amounts
    // instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Balance& balance) {
        return out << balance.coins << " coins, " << balance.gems << " gems";
    }
};

// Reads the app's settings without asking the backend. Tests with forged answers need this side,
// because what counts there is what the app made of the answer.
Balance OnDevice() {
    return {GlobalsManager::Settings().Currency1(), GlobalsManager::Settings().Currency2()};
}

// The receipt text is made from the same two ids that travel beside it. Calling this twice with
// the same ids describes the same purchase again, which the lost-answer test relies on.
PurchaseReceipt Receipt(const std::string& productId, const std::string& transactionId) {
    return {productId, transactionId, platform::TestReceipt(productId, transactionId)};
}

class EconomyTest : public BackendTest {
protected:
    Balance OnServer() {
        const AccountDetailsData account = Account();
        return {account.currency1, account.currency2};
    }

    /// The request pays exactly `prize`, and a second one is refused and pays nothing.
    void ExpectPaidOnce(const std::string& name, Balance prize, const Request& request) {
        SCOPED_TRACE(name);
        const Balance before = OnServer();
        // The target is fixed before the first request and serves both rounds. With 500 coins and
        // a prize of 1000, the server must show 1500 after the paid request and still 1500 after
        // the refused one.
        const Balance after{before.coins + prize.coins, before.gems + prize.gems};
        for (const char* outcome : {" yes", " no"}) {
            request();
            EXPECT_THAT(Settle(), ElementsAre(name + outcome));
            EXPECT_EQ(OnServer(), after);
        }
    }

    /// Plays at the free table until the first premium one opens, and gives the last level-up.
    std::shared_ptr<LevelupData> UnlockFirstTable() {
        std::shared_ptr<LevelupData> levelUp;
        // Wins exactly unlockValue free matches, a number that the caller later compares with
        // totalGames. The result stays null if no match brought a new level, so callers assert it
        // before use.
        for (int match = 0; match < ConfigTables::GetTableData("premium1")->unlockValue; ++match) {
            if (const auto result = SaveWin("free"); result && result->newPlayerLevel > 0)
                levelUp = result;
        }
        return levelUp;
    }
};

enum class Road { Briscola, Scopa, Socket };

std::string RoadName(const testing::TestParamInfo<Road>& road) {
    // The enumerator's position picks the name, so this list has to keep the order of Road.
    // GoogleTest accepts only letters, digits and underscores in such names.
    constexpr const char* kNames[] = {"Briscola", "Scopa", "Socket"};
    return kNames[static_cast<int>(road.param)];
}

/// The same play in both editions inside the app, and against the server program.
class PlayTest : public EconomyTest, public testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The edition is chosen before Start, so that the backend and the login below already run
        // under it.
        if (GetParam() == Road::Scopa)
            Edition::SetCurrent(Edition(Edition::Game::Scopa));
        if (GetParam() == Road::Socket) {
            // The server program has to exist before the transport is made, because its Url comes
            // from the running object.
            program_.emplace(engine::Files::DataFolder() / "server", 0, kResultsAtOnce);
            Start(platform::MakeHttpTransport(program_->Url()));
        } else {
            Start();
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test plays on
        // without a login. The two answers are expected in this order.
        ASSERT_THAT(Ask(&IBackendLoginRequest::OnBackendLoginRequested), ElementsAre("online yes", "wheels yes"));
    }

private:
    // Filled only for Road::Socket. As a member it lives through the test body, and it ends with
    // the fixture.
    std::optional<ServerProcess> program_;
};

TEST_P(PlayTest, APlayerLevelsUpUnlocksATablePaysItsStakeAndWins) {
    EXPECT_TRUE(GlobalsManager::Globals().isNewPlayer);
    EXPECT_EQ(app.account->userLevel, 1);
    EXPECT_TRUE(GlobalsManager::Globals().GetFrame("frame_2"));
    EXPECT_THAT(Ask(&ITableCheckRequest::OnCheckTable, "free"), ElementsAre("free admitted"));
    EXPECT_THAT(Ask(&ITableCheckRequest::OnCheckTable, "premium1"), ElementsAre("premium1 locked"));

    const auto levelUp = UnlockFirstTable();
    ASSERT_TRUE(levelUp && levelUp->prizeWheelData);
    // The level-up names its prize twice, as an amount and as a position on the wheel, and the two
    // must agree.
    EXPECT_EQ(levelUp->prize, levelUp->prizeWheelData->at(levelUp->wheelPrizeIndex));
    const DataTables table = *ConfigTables::GetTableData("premium1");
    EXPECT_TRUE(table.isUnlocked);

    // Read before the table check below takes the stake, so it is the starting point for both
    // later sums.
    const AccountDetailsData before = Account();
    EXPECT_EQ(before.userLevel, levelUp->newPlayerLevel);
    // A new player has no earlier matches, so the total is just the number of wins that
    // UnlockFirstTable played.
    EXPECT_EQ(before.statistics.totalGames, table.unlockValue);
    EXPECT_THAT(Ask(&ITableCheckRequest::OnCheckTable, "premium1"), ElementsAre("premium1 admitted"));
    EXPECT_EQ(OnDevice().coins, before.currency1 - table.bet);

    int prize = 0;
    // The draw fixes what the next win at this table pays. It is written to prize by reference and
    // read only after SaveWin.
    Data().GetRewardSelector(
        [&prize](ResponseType, const std::shared_ptr<EventResponseData>& draw) {
            prize = draw->data.GetObject("rewardSelector").value().GetInt("spinResult").value();
        },
        "premium1");
    ASSERT_TRUE(SaveWin("premium1"));
    EXPECT_GE(prize, table.win);
    // With 20000 coins at first, a stake of 5000 and a draw of 9000, the server must end on 24000.
    // The drawn amount replaces the table's plain win and is not added to it.
    EXPECT_EQ(OnServer().coins, before.currency1 - table.bet + prize);
}

TEST_P(PlayTest, EachKindOfRewardIsPaidOnce) {
    const auto levelUp = UnlockFirstTable();
    ASSERT_TRUE(levelUp);
    // Each level brought a wheel of its own, which the app learns of with the match, and a spin pays the oldest.
    const std::vector<UserGlobals::LevelBonusWheel> owed = GlobalsManager::Globals().levelBonusesOwed;
    ASSERT_FALSE(owed.empty());
    EXPECT_EQ(levelUp->prize, owed.front().prizes.at(static_cast<std::size_t>(owed.front().sector)));
    const auto spin = [] { EventSystem::Raise(&ILevelUpBonusRequestCallbacks::OnRedeemRequest); };
    // Stops one short of the end. With three wheels owed, wheels 0 and 1 are spun here and the
    // last is left to ExpectPaidOnce, whose second request has to find nothing more to pay.
    for (std::size_t wheel = 0; wheel + 1 < owed.size(); ++wheel) {
        const Balance before = OnServer();
        spin();
        EXPECT_THAT(Settle(), ElementsAre("level bonus yes"));
        EXPECT_EQ(OnServer().coins - before.coins, owed[wheel].prizes.at(static_cast<std::size_t>(owed[wheel].sector)));
    }
    ExpectPaidOnce("level bonus", {owed.back().prizes.at(static_cast<std::size_t>(owed.back().sector))}, spin);
    ExpectPaidOnce("multiplier", {100}, [this] { Data().MultipliedReward(NoteValue("multiplier"), 0, 100); });

    const DataTables table = *ConfigTables::GetTableData("premium1");
    // This reward can pay both currencies at once; the gems fall back to 0 if the table names no
    // extra reward.
    ExpectPaidOnce("table reward", {table.unlockReward, table.GetExtraUnlockReward("currency2", 0)},
                   [&table] { EventSystem::Raise(&ITableRewardRequest::OnTableRewardRedeemRequest, table); });

    // The calendar is fetched first because the app redeems the daily prize from the calendar it
    // holds.
    EXPECT_THAT(Ask(&IDailyRewardsRequestCallbacks::OnDataRequest), ElementsAre("calendar yes"));
    ExpectPaidOnce("daily prize", {1000}, [] { EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnRedeemRequest); });

    EXPECT_THAT(Ask(&IFreeProductRequest::OnDataRequest), ElementsAre("free product yes"));
    ExpectPaidOnce("free gems", {0, 5}, [this] { Data().RedeemFreeItem(NoteResult("free gems")); });
    ExpectPaidOnce("welcome", {150000}, [this] { Data().ClaimWelcomeGift(NoteResult("welcome")); });

    const auto expectSpinPaidOnce = [this](const std::string& key) {
        const LuckyWheelData::RewardData& wheel = app.wheels->data.at(key);
        // Takes the last entry of the coin list and of the gem list, so the claimed prize is one
        // that the wheel really offers. The flag is set for the wheel "1P" only.
        const LuckyWheelRewardData spin(1, wheel.rewardsList.back(), wheel.rewardListCurrency2.back(), key == "1P");
        ExpectPaidOnce("spin", {spin.reward, spin.rewardCurrency2},
                       [&spin] { EventSystem::Raise(&ILuckyWheelRequestCallbacks::OnRedeemRequest, spin); });
    };
    expectSpinPaidOnce("1");
    EXPECT_THAT(Ask(&IBackendRequestPushWin::RequestPushWinData), ElementsAre("wheel state yes"));
    EXPECT_GT(GlobalsManager::Globals().PushWinWheelCountdown, 0);
    // The "1P" spin is paid only after this purchase; without one, the same kind of spin is
    // refused in the next test. The product id ends in the edition's name, so it has to follow the
    // edition under test.
    Data().VerifyPurchase(Receipt("wheel_fortune_premium_" + Edition::Current().Name(), "t1"), {});
    expectSpinPaidOnce("1P");
}

INSTANTIATE_TEST_SUITE_P(Roads, PlayTest, testing::Values(Road::Briscola, Road::Scopa, Road::Socket), RoadName);

TEST_F(EconomyTest, ForgedNegativeAndUnearnedRequestsChangeNoBalance) {
    StartOnline();
    const Balance before = OnServer();
    // Calling the handlers directly lets the test choose amounts itself instead of taking them
    // from the tables.
    auto& tables = *FindBackendComponent<BackendTableHandler>();
    auto& wheel = *FindBackendComponent<BackendLuckyWheelHandler>();

    // Subtracting a stake of -20000 would add 20000 coins, so the sign has to be checked before
    // the balance is touched.
    tables.CheckFunds("friendlyMatch", -20000, 0, NoteResult("negative stake"));
    tables.CheckFunds("friendlyMatch", 1, 0, NoteResult("cheap stake"));
    tables.CheckFunds("premium1", 5000, 0, NoteResult("locked table"));
    Data().SaveGame(NoteValue("win at a locked table"), {.tableType = "premium3", .won = 1});
    Data().SaveGame(NoteValue("unpaid friendly win"), {.difficultyLevel = 4, .won = 1, .friendlyMatch = 1});
    Data().MultipliedReward(NoteValue("multiplier without a match"), 10, 1000);
    wheel.RedeemLuckyWheel({1, 999999, 0, false}, NoteResult("invented prize"));
    wheel.RedeemLuckyWheel({1, 20000, 0, true}, NoteResult("unpaid gold spin"));
    Data().VerifyPurchase({"coins_pack_1", "t1", "made up"}, NoteResult("forged receipt"));
    Data().RedeemReferralReward(NoteResult("referral without a friend"), true, "");
    Data().RedeemOneTimeReward("upgradeTo4orLater", NoteResult("upgrade gift for a new player"));
    EventSystem::Raise(&ILevelUpBonusRequestCallbacks::OnRedeemRequest);
    EventSystem::Raise(&ITableRewardRequest::OnTableRewardRedeemRequest, *ConfigTables::GetTableData("premium1"));

    const Lines answers = Settle();
    // Each also accepts an empty list, so the count comes first: thirteen requests went out, and
    // each must have been answered.
    EXPECT_EQ(answers.size(), 13U);
    EXPECT_THAT(answers, Each(EndsWith(" no")));
    EXPECT_EQ(OnServer(), before);
}

TEST_F(EconomyTest, APurchaseWhoseAnswerWasLostIsReportedAgainAndCreditedOnce) {
    StartOnline();
    std::shared_ptr<ProductsData> shop;
    Data().GetProducts([&shop](ResponseType, auto products) { shop = products; });
    const Balance before = OnServer();
    ASSERT_TRUE(shop);
    const ShopProduct product = shop->catalogue.front();

    std::vector<ResponseType> results;
    platform::CloudLink& link = platform::Cloud().Link();
    // The next call is the first VerifyPurchase below, so nothing may be sent between this line
    // and the loop.
    link.Spoil(link.LastCallNumber() + 1, platform::CallFault::EveryAnswerLost);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Data().VerifyPurchase(Receipt(product.platformId, "t1"),
                              [&](ResponseType result, auto) { results.push_back(result); });
        Settle();
    }

    EXPECT_THAT(results, ElementsAre(ResponseType::NetworkError, ResponseType::Success));
    // Both attempts carry transaction "t1", so the coins are added once, whichever attempt booked
    // them.
    EXPECT_EQ(OnServer().coins, before.coins + product.currency);
}

TEST_F(EconomyTest, OnlyAPlainPaymentAdmitsThePlayerAndMinusOneIsNoBalance) {
    StartOnline();
    // A locked table would be answered with "locked" before any payment answer is looked at.
    ConfigTables::GetTableData("premium3")->isUnlocked = true;
    const Balance before = OnDevice();
    // Lack of funds is recognised as a flag or as a reason, and it outweighs the newValue beside
    // it. An error text, a newValue that is no number and an absent scriptData count as network
    // errors. Only the empty scriptData admits the player.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"scriptData":{"INSUFFICIENT_FUNDS":true,"newValue":1}})", "too poor"},
        {R"({"scriptData":{"reason":"INSUFFICIENT_FUNDS"}})", "too poor"},
        {R"({"scriptData":{},"error":"a text"})", "network error"},
        {R"({"scriptData":{"newValue":"many"}})", "network error"},
        {"{}", "network error"},
        {R"({"scriptData":{}})", "admitted"}};
    for (const auto& [response, verdict] : cases) {
        forgedAnswers["USE_CURRENCY"] = R"({"status":200,"data":{"response":)" + response + "}}";
        EXPECT_THAT(Ask(&ITableCheckRequest::OnCheckTable, "premium3"), ElementsAre("premium3 " + verdict)) << response;
        // The balance stays put even for the admitting answer, which carries no newValue.
        EXPECT_EQ(OnDevice(), before);
    }
    EXPECT_THAT(sent.back(), testing::HasSubstr(R"("reason":"Table premium3","qty":40000,"qty2":5)"));
}

TEST_F(EconomyTest, TheDailyPrizeIsCreditedOnlyFromASoundCalendar) {
    StartOnline();
    const Balance before = OnDevice();
    // Forges the calendar, lets the app load it and then redeems. The result is the calendar's
    // line followed by the first line of the redemption.
    const auto redeemFrom = [this](const std::string& calendar) {
        forgedAnswers["GET_DAILY_REWARD"] = R"({"status":200,"data":{"response":{"scriptData":)" + calendar + "}}}";
        EventSystem::Raise(&IDailyRewardsRequestCallbacks::OnDataRequest);
        Lines lines = Settle();
        lines.push_back(Ask(&IDailyRewardsRequestCallbacks::OnRedeemRequest).at(0));
        return lines;
    };
    // The closing brace is left off so that each case can append its own step before closing the
    // object.
    const std::string days = R"({"dailyRewardConf":[{"currency1":100},{"currency2":7}])";

    EXPECT_THAT(redeemFrom("{}"), ElementsAre("calendar no", "daily prize no"));
    EXPECT_THAT(redeemFrom(days + "}"), ElementsAre("calendar yes", "daily prize no"));
    // Steps count from zero. Step 2 lies past the two days listed, while step 1 picks the second
    // day and its 7 gems.
    EXPECT_THAT(redeemFrom(days + R"(,"dailyRewardStep":2})"), ElementsAre("calendar yes", "daily prize no"));
    EXPECT_THAT(redeemFrom(days + R"(,"dailyRewardStep":1})"), ElementsAre("calendar yes", "daily prize yes"));
    EXPECT_EQ(OnDevice(), (Balance{before.coins, before.gems + 7}));
}

TEST_F(EconomyTest, OnlyMatchesAgainstTheComputerAdaptItsLevel) {
    StartOnline();
    CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT = "110";
    CGlobalsScopa::FOEID = AddPlayer("Rival");
    const int completed = StatisticsPlayer::GAME_COMPLETED_MULTIPLAYER;
    const Balance before = OnServer();

    // No match has been hosted yet, so this win pays no coins. It still counts as completed, which
    // is why the counter rises by two in the end.
    Data().SaveGame({}, {.tableType = "free", .difficultyLevel = CGlobalsScopa::kOnlineLevel, .won = 1});
    EXPECT_EQ(OnServer().coins, before.coins) << "no match was hosted";
    HostMatchWith("Rival");
    Data().SaveGame({}, {.tableType = "free", .difficultyLevel = CGlobalsScopa::kOnlineLevel, .won = 1});
    EXPECT_EQ(OnServer().coins, before.coins + CGlobals::MULTIPLAYER_WIN_RANDOM);
    EXPECT_EQ(StatisticsPlayer::GAME_COMPLETED_MULTIPLAYER, completed + 2);
    EXPECT_EQ(CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT, "110");

    SaveWin("free");
    // The newest result goes in front and the oldest drops off the end: "1" before "110" leaves
    // "111". Appending it would have given "101".
    EXPECT_EQ(CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT, "111");
    EXPECT_EQ(GameManager::AI_LEVEL, 10);
    // FOEID still names the rival from the online matches, yet a match against the computer must
    // be sent without an opponent.
    EXPECT_THAT(sent.back(), testing::HasSubstr(R"("OPP_ID":"")"));
}

} // namespace
