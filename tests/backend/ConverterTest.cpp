/*
 * Feeds JSON texts to BraincloudDataConverter and compares the records that come back. The
 * fixture's helpers wrap a text in a response type and cast the result to the record asked for; a
 * null result means that the answer was rejected, which the cases with damaged input count on.
 * Conversion also acts outside its result: messages go to an inbox, and some values land in the
 * global settings or in Constants, so the cases check those places separately.
 */
#include "backend/braincloud/convert/BraincloudDataConverter.h"
#include "backend/contract/links/MessageLinks.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "backend/contract/records/ConfigurationData.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using engine::Text::Replace;
using testing::ElementsAre;
using testing::Key;

namespace {

class ConverterTest : public EngineTest {
protected:
    template <class Record>
    std::shared_ptr<Record> FromResponse(const std::string& json, std::string_view property = "") {
        // The empty record goes in beside the response. The cast gives null for a null result and
        // also for a record of another type.
        return std::dynamic_pointer_cast<Record>(
            converter_.Convert(LogEventResponse(BCGSData(json)), std::make_shared<Record>(), property));
    }

    template <class Record>
    std::shared_ptr<Record> FromScriptData(const std::string& json, std::string_view property = "") {
        // Puts the text one level down: {"lobbies":[]} becomes {"scriptData":{"lobbies":[]}}.
        return FromResponse<Record>(R"({"scriptData":)" + json + "}", property);
    }

    // Here the response's own type selects the conversion, so no empty record is passed.
    template <class Record, class Response>
    std::shared_ptr<Record> From(const std::string& json) {
        return std::dynamic_pointer_cast<Record>(converter_.Convert(Response(BCGSData(json))));
    }

private:
    FreshPlayerState player_;
    BraincloudDataConverter converter_;
};

// Counts the messages that arrive through ParseMessages() and ignores the other ways in. It is
// never handed to the converter: a case only has to keep one alive while it converts.
struct CountingInbox : IRemoteMessageInbox {
    void ParseMessages(const std::vector<BCGSData>& messages) override { received += messages.size(); }
    void ParseMessagesNew(const std::vector<BCGSData>&) override {}
    void ParseBCMessages(const std::vector<BCGSData>&) override {}
    void RealtimeMessage(const BCGSData&, const std::string&) override {}
    void ShowMessages() override {}

    std::size_t received = 0;
};

// Makes one line per row, so that a failed comparison shows whole rows. The position is printed as
// it stands, and is "NC" for a row without a rank.
std::vector<std::string> Describe(const std::vector<LeaderboardEntryData>& rows) {
    std::vector<std::string> lines;
    for (const LeaderboardEntryData& row : rows)
        lines.push_back(fmt::format("#{} level {} points {} trend {}", row.position, row.level, row.points, row.trend));
    return lines;
}

// The case with damaged accounts replaces pieces of this text by exact match. If a piece is
// respaced or reordered here, its replacement finds nothing, the account stays sound and that case
// fails.
const std::string kAccount = R"({"displayName":"Ada","userId":"u1","currency1":700,"currency2":8,"scriptData":{
    "scoreExperience":1200,"nextLevelMissingPoints":300,"customData":{"version":415},"messages":[{},{}],
    "luckyLights_BRISCOLA":{"countdown":90},"removeAdsBRISCOLA":{"enabled":true},
    "tablesStatsBRISCOLA":{"premium2":{"tot":7}},
    "userStats":{"scopeTaken":1,"scopeReceived":2,"settebello":3,"days":4,"maxPoints":5,"last5":[true,false],
                 "last5Drawn":[false,true]},
    "playerData":{"gameData":{"BRISCOLA":{"status":6,"ratedAndroid":false,"prevRanks":{"MLDRBRD-4":15}}}}}})";

TEST_F(ConverterTest, ReadsAnAccountAndFillsInWhatIsOptional) {
    CountingInbox inbox;
    const auto account = From<AccountDetailsData, AccountDetailsResponse>(kAccount);

    ASSERT_TRUE(account);
    // The points reached plus those still missing: 1200 + 300.
    EXPECT_EQ(account->userExperienceNextLevel, 1500);
    // The text has a countdown but no step, so the step falls back to 1.
    EXPECT_EQ(account->PushWinWheelStep, 1);
    EXPECT_EQ(account->PushWinWheelCountdown, 90);
    EXPECT_EQ(account->UsernameChanged, 1);
    EXPECT_TRUE(account->has_rated_android);
    EXPECT_FALSE(account->has_rated_ios);
    EXPECT_TRUE(account->NoAdsEnabled);
    EXPECT_EQ(account->tablesData.at("premium2").gamesPlayed, 7);
    // The table's entry holds nothing but a count of games, and without further word the table is
    // locked.
    EXPECT_FALSE(account->tablesData.at("premium2").isUnlocked);
    EXPECT_THAT(account->statistics.lastGamesStatus, ElementsAre(true, false));
    EXPECT_THAT(account->statistics.lastGamesDrawn, ElementsAre(false, true));
    // The previous rank, 15 under "MLDRBRD-4", goes to the global settings and not into the
    // record.
    EXPECT_EQ(GlobalsManager::Settings().previousRankMultiplayer, 15);
    EXPECT_EQ(inbox.received, 2U);
}

TEST_F(ConverterTest, RejectsADamagedAccountBeforeHandingOnItsMessages) {
    CountingInbox inbox;
    // Each pair spoils one thing: a statistic is missing, a number replaces a table's object, a
    // text replaces a flag, the game's own entry is gone, or a list of flags holds a number.
    const std::pair<const char*, const char*> damages[] = {{R"("days":4,)", ""},
                                                           {R"({"tot":7})", "3"},
                                                           {R"("enabled":true)", R"("enabled":"yes")"},
                                                           {R"("BRISCOLA":)", R"("SCOPA":)"},
                                                           {"[true,false]", "[1]"}};
    for (const auto& [sound, damaged] : damages)
        EXPECT_FALSE((From<AccountDetailsData, AccountDetailsResponse>(Replace(kAccount, sound, damaged)))) << sound;
    // One inbox lives through all the conversions, so a single message handed on too early in any
    // of them would show.
    EXPECT_EQ(inbox.received, 0U);
}

TEST_F(ConverterTest, TheLevelUpPrizeIsTheLastNumberOfItsText) {
    // The first text holds 7 and 1500, and the last one counts. A number too large for a 32-bit
    // int gives -1, just as a text without a number does.
    const std::pair<const char*, int> cases[] = {
        {"Level 7 gives 1500 coins!", 1500}, {"300", 300}, {"Well done", -1}, {"99999999999 coins", -1}, {"", -1}};
    for (const auto& [text, prize] : cases) {
        // Both languages get the same text, so the result does not depend on the current one.
        // Doubled braces are how the format string writes single ones.
        const auto result = FromScriptData<LevelupData>(
            fmt::format(R"({{"newStatus":7,"text_en":"{0}","text_it":"{0}","wheelValues":[1,2]}})", text));
        ASSERT_TRUE(result) << text;
        EXPECT_EQ(result->newPlayerLevel, 7);
        EXPECT_EQ(result->prize, prize) << text;
    }
    // Wheel values without a level still give a record, but one that has no prize wheel.
    EXPECT_FALSE(FromScriptData<LevelupData>(R"({"wheelValues":[1,2]})")->prizeWheelData);
}

TEST_F(ConverterTest, AnOnlineAnswerGivesTheGameAsTheServerCountedItAndWhatItPaid) {
    // The points are level at 0 to 0, so a win can only come from the "result" text and not from
    // comparing them.
    const auto paid = FromScriptData<LevelupData>(
        R"({"outcome":{"result":"won","points":0,"foePoints":0},"currency1":5000,"currency2":0,"experience":2})");
    ASSERT_TRUE(paid && paid->counted);
    EXPECT_EQ(paid->counted->result, GameResult::Win);
    EXPECT_EQ(paid->counted->playerPoints + paid->counted->foePoints, 0);
    EXPECT_EQ(paid->counted->coins, 5000);
    EXPECT_EQ(paid->counted->experience, 2);

    const auto drawn = FromScriptData<LevelupData>(R"({"outcome":{"result":"drawn","points":60,"foePoints":60}})");
    ASSERT_TRUE(drawn && drawn->counted);
    EXPECT_EQ(drawn->counted->result, GameResult::Tie);
    EXPECT_EQ(drawn->counted->foePoints, 60);
    // A table's answer, or an outcome that says nothing known, leaves the table's own figures.
    for (const char* answer : {R"({"currency1":9600,"experience":40})", R"({"outcome":{"result":"forfeit"}})"}) {
        const auto kept = FromScriptData<LevelupData>(answer);
        ASSERT_TRUE(kept) << answer;
        EXPECT_FALSE(kept->counted) << answer;
    }
}

TEST_F(ConverterTest, ATableListedTwiceKeepsItsPlaceAndTakesItsLastValues) {
    // Apart from the code only the bet varies, so it tells which of two rows with the same code
    // was used.
    const auto table = [](const char* code, int bet) {
        return fmt::format(R"({{"shortCode":"{}","unlockValue":1,"bet":{},"win":3,"winSelector":4,"unlockReward":5,
                                "currency":1,"maxPrize":7,"betExtra":"currency2=8"}})",
                           code, bet);
    };
    const auto tables = FromScriptData<CoinsRewardData>(
        fmt::format(R"({{"listConf":[{{"shortCode":"COINS_CHANGE_USERNAME","coins":500}}],"tableConf":[{},{},{}]}})",
                    table("premium1", 100), table("free", 0), table("premium1", 200)));

    // Three rows with two codes give two tables. "premium1" stays in front, where its first row
    // put it, but has the bet of 200 from its last.
    ASSERT_EQ(tables->data.size(), 2U);
    const DataTables& first = *tables->data.front();
    EXPECT_THAT((std::array{first.bet, first.win, first.winSelector, first.unlockReward, first.maxPrize}),
                ElementsAre(200, 3, 4, 5, 7));
    EXPECT_EQ(first.betExtra, "currency2=8");
    // The conversion has written the price of 500 to a static. The exchange checks it and leaves
    // 1500 behind, so that later cases do not meet the 500.
    EXPECT_EQ(std::exchange(Constants::PRICE_CHANGE_USERNAME, 1500), 500);
}

TEST_F(ConverterTest, TheLightWheelsStepsMustBeNumberedFromOne) {
    const std::string steps = R"({"videoRewardConf":{"1":{"timer":5},
        "2":{"timer":6,"rewards_premium":[9],"rewards_premium_currency2":[4]}}})";
    const auto wheels = FromScriptData<LuckyWheelData>(steps);
    // Each step gets a twin with a "P", even step 1, which lists no premium rewards.
    EXPECT_THAT(wheels->data, ElementsAre(Key("1"), Key("1P"), Key("2"), Key("2P")));
    EXPECT_THAT(wheels->data["2P"].rewardListCurrency2, ElementsAre(4));
    // Steps 1 and 3 leave a gap, and that rejects the whole answer.
    EXPECT_FALSE(FromScriptData<LuckyWheelData>(Replace(steps, R"("2":)", R"("3":)")));
}

TEST_F(ConverterTest, LeaderboardRowsShowHowEachPlayerMoved) {
    const auto board = From<LeaderboardData, LeaderboardDataResponse>(R"({"data":[
        {"userId":"up","rank":1,"SCORE":40,"STATUS":9},{"userId":"same","rank":2,"SCORE":30},
        {"userId":"down","rank":3,"SCORE":20},{"userId":"new","rank":4,"SCORE":10}],
        "scriptData":{"ldrbrdVar":{"up":8,"same":2,"down":1}}})");
    // The trend compares the rank with the one in "ldrbrdVar": from 8 to 1 is a rise, 2 to 2 is
    // level and 1 to 3 is a fall. A player without an earlier rank counts as risen, and a row
    // without "STATUS" has level 1.
    EXPECT_THAT(Describe(board->entries), ElementsAre("#1 level 9 points 40 trend 1", "#2 level 1 points 30 trend 0",
                                                      "#3 level 1 points 20 trend -1", "#4 level 1 points 10 trend 1"));
    EXPECT_FALSE((From<LeaderboardData, LeaderboardDataResponse>("{}")));
}

TEST_F(ConverterTest, OnlyTheOnlineRowOfThePlayerComparesWithThePreviousRank) {
    GlobalsManager::Settings().UserLevel = 3;
    GlobalsManager::Settings().previousRankMultiplayer = 10;
    const auto rows = [this](const std::string& boards) {
        return Describe(From<UserLeaderboardData, GetLeaderboardEntriesResponse>(boards)->entries);
    };

    // Even an empty answer gives two rows to show. Their level is the 3 from the global settings,
    // as the text has none.
    EXPECT_THAT(rows("{}"), ElementsAre("#NC level 3 points 0 trend 0", "#NC level 3 points 0 trend 0"));
    // Both online rows have rank 12, and the previous rank is 10. Only the LEV.4 row is compared
    // with it and so falls, while the LEV.0 row gets the 1 of a player without an earlier rank.
    EXPECT_THAT(
        rows(R"({"GLDRBRD.SEGMENT.BRISCOLA":{"SCORE_EXPERIENCE":5},
                         "MLDRBRD.LEV.0.SEGMENT.BRISCOLA.YEAR_MONTH.2026-03":{"rank":12,"SCORE":6},
                         "MLDRBRD.LEV.4.SEGMENT.BRISCOLA.YEAR_MONTH.2026-03":{"rank":12,"SCORE":7}})"),
        ElementsAre("#NC level 3 points 5 trend 0", "#12 level 3 points 6 trend 1", "#12 level 3 points 7 trend -1"));
}

TEST_F(ConverterTest, TheCatalogueSkipsVirtualGoodsAndPrefersCoins) {
    const auto products = FromResponse<ProductsData>(R"({"data":[{"category":"VGOOD"},
        {"priceData":{"id":"both"},"currency":{"system__currency1":10,"system__currency2":50},"items":{}},
        {"priceData":{"id":"gems"},"currency":{"system__currency2":50},"items":{
            "hat":{"consumable":true,"stackable":false,"buyPrice":{"system__currency2":3},"meta":{}}}}]})");

    ASSERT_EQ(products->catalogue.size(), 2U);
    // Priced in both currencies, the product takes the 10 of the first and not the 50 of the
    // second.
    EXPECT_EQ(products->GetProduct("both").currency, 10);
    EXPECT_EQ(products->GetProduct("gems").currencyType, ShopCurrencyType::Premium);
    EXPECT_EQ(products->GetProduct("gems").items.at(0).price, 3);
    // An unknown id gives a product with the title "Default" instead of a failure.
    EXPECT_EQ(products->GetProduct("unknown").title, "Default");
    // An ordinary entry that lacks its fields rejects the whole answer. The virtual good above
    // lacks them too, but its category has it skipped.
    EXPECT_FALSE(FromResponse<ProductsData>(R"({"data":[{"itemId":"no items"}]})"));
}

TEST_F(ConverterTest, LobbiesAreOptionalAndOnlyTheLastTenAreRecent) {
    std::string lobbies;
    for (int number = 1; number <= 12; ++number)
        lobbies += fmt::format(R"({{"id":"{}","userLevel":1,"chat":true}},)", number);

    const auto recent = FromScriptData<LobbyListData>(R"({"lobbies":[)" + lobbies + "]}")->GetRecentLobbies();
    ASSERT_EQ(recent.size(), 10U);
    // Of twelve lobbies the first two are dropped, and the rest keep their order, so the list
    // starts at "3".
    EXPECT_EQ(recent.front().id, "3");
    // No list at all counts as an empty one, but one lobby without an id rejects the answer.
    EXPECT_TRUE(FromScriptData<LobbyListData>("{}")->GetRecentLobbies().empty());
    EXPECT_FALSE(FromScriptData<LobbyListData>(R"({"lobbies":[{"userLevel":1}]})"));
}

} // namespace
