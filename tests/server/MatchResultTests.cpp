#include "server/ServerTest.h"

#include "cardrules/briscola/MatchState.h"
#include "cardrules/cards/SeededRandom.h"
#include "server/store/Database.h"

namespace {

class MatchResults : public ServerTest {
protected:
    static Json Stake(const std::string& table, int coins, int gems = 0) {
        return {{"reason", "Table " + table}, {"qty", coins}, {"qty2", gems}};
    }

    void UnlockFirstPremiumTable() {
        for (int match = 0; match < 4; ++match)
            anna.Score({{"WON", 0}});
    }

    Device anna{*this, "anna"};
};

TEST_F(MatchResults, ANewPlayerLevelsUpWithinTwoNarrowWinsAndSitsAtAPremiumTableWithinFiveLosses) {
    const std::pair<const char*, int> narrowestWins[] = {{"BRISCOLA", 20 * 61 / 10}, {"SCOPA", 20 * 2}};
    for (const auto& edition : narrowestWins) {
        Device winner(*this, std::string("winner") + edition.first, edition.first);
        winner.Score({{"SCORE_EXPERIENCE", edition.second}});
        EXPECT_EQ(winner.Score({{"SCORE_EXPERIENCE", edition.second}})["newStatus"], 2) << edition.first;
    }
    int matches = 1;
    while (matches < 6 && !anna.Score({{"WON", 0}}).contains("TABLE_UNLOCKED"))
        ++matches;
    EXPECT_LE(matches, 5);
    const Json table = anna.Event("GET_LIST_COINS")["tableConf"][1];
    anna.Event("USE_CURRENCY", Stake(table["shortCode"], table["bet"]));
}

TEST_F(MatchResults, AStakeNeedsAnUnlockedTableItsTruePriceAndTheFunds) {
    EXPECT_EQ(anna.Refusal("USE_CURRENCY", Stake("premium1", 5000)), "TABLE_LOCKED");
    UnlockFirstPremiumTable();
    for (const Json& forged : {Stake("premium1", 1), Stake("premium1", -5000), Stake("premium1", 5000, -1),
                               Stake("premium9", 0), Stake("free", -1), Json::object()}) {
        EXPECT_NE(anna.Refusal("USE_CURRENCY", forged), "");
        EXPECT_TRUE(anna.Run("events/USE_CURRENCY", forged).contains("scriptData"));
    }
    EXPECT_EQ(anna.Event("USE_CURRENCY", Stake("premium1", 5000)), Json({{"newValue", 0}, {"newValue2", 10}}));
    Wait(kShortestMatch);
    anna.Event("SCORE", Device::ScoreBody({{"TABLE_TYPE", "premium1"}, {"WON", 0}}));
    EXPECT_EQ(anna.Run("events/USE_CURRENCY", Stake("premium1", 5000))["scriptData"],
              Json({{"newValue", 0}, {"newValue2", 10}, {"INSUFFICIENT_FUNDS", true}}));
}

TEST_F(MatchResults, AStakedTablePaysOnceForEachStake) {
    UnlockFirstPremiumTable();
    const Json win = Device::ScoreBody({{"TABLE_TYPE", "premium1"}});
    anna.Event("REWARD_SELECTOR", {{"table", "premium1"}});
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", win), "STAKE_NOT_PAID");
    anna.Event("USE_CURRENCY", Stake("premium1", 5000));
    Wait(kShortestMatch);
    anna.Event("SCORE", win);
    EXPECT_EQ(anna.Wallet().coins, 10000);
    EXPECT_EQ(anna.Refusal("SCORE", win), "MATCH_NOT_OPENED");
    EXPECT_EQ(anna.Account()["scriptData"]["tablesStatsBRISCOLA"]["premium1"]["tot"], 1);
}

TEST_F(MatchResults, AStakeForAMatchThatNeverEndedStandsForTheNextMatchAtItsTableOnce) {
    UnlockFirstPremiumTable();
    const auto stake = [](const char* paymentId) {
        Json body = Stake("premium1", 5000);
        body["paymentId"] = paymentId;
        return body;
    };
    const Json win = Device::ScoreBody({{"TABLE_TYPE", "premium1"}});
    const Balance before = anna.Wallet();
    EXPECT_FALSE(anna.Event("USE_CURRENCY", stake("first")).contains("stakeStood"));
    anna.Event("REWARD_SELECTOR", {{"table", "premium1"}});
    // The app is closed mid-match; the player sits at the table again, and so does a second login of the account.
    Device secondLogin(*this, "anna");
    EXPECT_EQ(anna.Event("USE_CURRENCY", stake("after the restart"))["stakeStood"], true);
    EXPECT_EQ(secondLogin.Event("USE_CURRENCY", stake("on the other device"))["stakeStood"], true);
    EXPECT_EQ(anna.Wallet(), before - Balance{5000});

    Wait(kShortestMatch);
    anna.Event("SCORE", win);
    EXPECT_EQ(secondLogin.Refusal("SCORE", win), "MATCH_NOT_OPENED");
    EXPECT_FALSE(anna.Event("USE_CURRENCY", stake("next match")).contains("stakeStood"));
    EXPECT_EQ(anna.Wallet(), before - Balance{5000} + Balance{10000} - Balance{5000});
}

TEST_F(MatchResults, OneMatchAgainstTheComputerIsOpenAtATimeInEitherGame) {
    UnlockFirstPremiumTable();
    Device scopa(*this, "anna", "SCOPA");
    const Json freeWin = Device::ScoreBody();
    const Json premiumWin = Device::ScoreBody({{"TABLE_TYPE", "premium1"}});

    // Every table of both games opened, and each claimed once a match could have ended: only the last one pays.
    anna.Event("REWARD_SELECTOR", {{"table", "free"}});
    scopa.Event("REWARD_SELECTOR", {{"table", "free"}});
    anna.Event("USE_CURRENCY", Stake("premium1", 5000));
    anna.Event("REWARD_SELECTOR", {{"table", "premium1"}});
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", freeWin), "MATCH_NOT_OPENED");
    EXPECT_EQ(scopa.Refusal("SCORE", freeWin), "MATCH_NOT_OPENED");
    anna.Event("SCORE", premiumWin);
    EXPECT_EQ(anna.Refusal("SCORE", premiumWin), "MATCH_NOT_OPENED");

    // Walking over to another table, in either game, abandons the match: its stake is spent and it pays nothing.
    for (Device* elsewhere : {&anna, &scopa}) {
        const Balance before = anna.Wallet();
        anna.Event("USE_CURRENCY", Stake("premium1", 5000));
        anna.Event("REWARD_SELECTOR", {{"table", "premium1"}});
        elsewhere->Event("REWARD_SELECTOR", {{"table", "free"}});
        Wait(kShortestMatch);
        EXPECT_EQ(anna.Refusal("SCORE", premiumWin), "MATCH_NOT_OPENED");
        elsewhere->Event("SCORE", Device::ScoreBody({{"WON", 0}}));
        EXPECT_EQ(anna.Wallet(), before - Balance{5000}) << elsewhere->segment;
    }
}

TEST_F(MatchResults, ADrawAtAStakedTableGivesTheStakeBackAndAsMuchExperienceAsALossAndAnyDrawShowsAsOne) {
    UnlockFirstPremiumTable();
    const Json draw = {{"TABLE_TYPE", "premium1"}, {"WON", 0},   {"PLY_SCORE", 60},
                       {"OPP_SCORE", 60},          {"SCORE", 0}, {"SCORE_EXPERIENCE", 0}};
    const Balance before = anna.Wallet();
    anna.Event("USE_CURRENCY", Stake("premium1", 5000));
    EXPECT_EQ(anna.Score(draw)["experience"], 5 * 60 / 10);
    EXPECT_EQ(anna.Wallet(), before);

    anna.Event("USE_CURRENCY", Stake("premium1", 5000));
    anna.Score(
        {{"TABLE_TYPE", "premium1"}, {"WON", 0}, {"PLY_SCORE", 58}, {"OPP_SCORE", 62}, {"SCORE_EXPERIENCE", 29}});
    EXPECT_EQ(anna.Wallet(), before - Balance{5000});

    Device bruno(*this, "bruno");
    HostMatch(anna, bruno);
    anna.Score(
        {{"LEV", 4}, {"TABLE_TYPE", "old"}, {"OPP_ID", bruno.id}, {"WON", 0}, {"PLY_SCORE", 60}, {"OPP_SCORE", 60}});
    Json stats = anna.Account()["scriptData"]["userStats"];
    EXPECT_EQ(stats["last5"], Json::parse("[false, false, false, false, false]"));
    EXPECT_EQ(stats["last5Drawn"], Json::parse("[false, false, true, false, true]"));
}

TEST_F(MatchResults, TheTopTableTakesGemsAndGivesACookie) {
    Restart({{"tables", Json::parse(R"([{"code": "premium3", "matchesToUnlock": 0, "stake": {"coins": 100, "gems": 6},
                                        "prize": {"coins": 300, "gems": 1}, "fortuneCookie": true}])")}});
    const Json table = anna.Event("GET_LIST_COINS")["tableConf"][0];
    EXPECT_EQ(table["betExtra"], "currency2=6");
    EXPECT_EQ(table["rewardExtra"], "currency2=1|cookie=1");
    anna.Event("USE_CURRENCY", Stake("premium3", 100, 6));
    EXPECT_TRUE(anna.Score({{"TABLE_TYPE", "premium3"}})["cookie"].contains("esp"));
    EXPECT_EQ(anna.Wallet(), (Balance{5200, 5}));
    EXPECT_EQ(anna.Refusal("USE_CURRENCY", Stake("premium3", 100, 6)), "INSUFFICIENT_FUNDS");
}

TEST_F(MatchResults, AResultClosesTheMatchThatItsTableOpenedOnceAndNotSoonerThanItCanBePlayed) {
    const Json win = Device::ScoreBody();
    anna.Event("REWARD_SELECTOR", {{"table", "free"}});
    Wait(kShortestMatch - 1s);
    EXPECT_EQ(anna.Refusal("SCORE", win), "MATCH_TOO_SHORT");
    EXPECT_EQ(anna.Refusal("SCORE", Device::ScoreBody({{"TABLE_TYPE", "premium1"}})), "TABLE_LOCKED");
    Wait(1s);
    anna.Event("SCORE", win);
    EXPECT_EQ(anna.Refusal("SCORE", win), "MATCH_NOT_OPENED");
}

TEST_F(MatchResults, AWinPaysTheOneDrawThatStandsForItsMatch) {
    drawHighest = true;
    const Json drawn = anna.Event("REWARD_SELECTOR", {{"table", "free"}})["rewardSelector"];
    EXPECT_EQ(drawn, Json({{"randomIndex", 4}, {"spinResult", 9600}}));
    drawHighest = false;
    EXPECT_EQ(anna.Event("REWARD_SELECTOR", {{"table", "free"}})["rewardSelector"], drawn);
    anna.Score();
    EXPECT_EQ(anna.Wallet().coins, 5000 + 9600);
    anna.Score();
    anna.Score({{"WON", 0}});
    EXPECT_EQ(anna.Wallet().coins, 5000 + 9600 + 3200);
}

TEST_F(MatchResults, OnlineWinsPayTheRandomPrizeOrTheFriendlyOneAfterAStakePaidBeforeTheFirstThrow) {
    Device bruno(*this, "bruno");
    const Json friendly =
        Device::ScoreBody({{"LEV", 4}, {"TABLE_TYPE", "old"}, {"FRIENDLYMATCH", 1}, {"OPP_ID", bruno.id}});
    const auto throwEach = [&](const std::string& matchId) {
        for (Device* member : {&bruno, &anna})
            member->Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", "d7"}}}});
    };
    for (int win = 0; win < 3; ++win) {
        HostMatch(anna, bruno);
        anna.Score({{"LEV", 4}, {"TABLE_TYPE", "old"}, {"OPP_ID", bruno.id}});
    }
    throwEach(HostMatch(bruno, anna, {{"seed", 7}}, true));
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");
    // A stake paid after the first throw, once the result could be known, buys no prize in that match.
    EXPECT_EQ(anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000))["newValue"], 0);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");

    // However long it takes the server to hear of it, a stake that came before the first throw stakes the match.
    throwEach(HostMatch(bruno, anna, {{"seed", 7}}, true));
    Wait(kShortestMatch * 10);
    anna.Event("SCORE", friendly);
    EXPECT_EQ(anna.Wallet().coins, 33750);

    // A stake that no throw used, as when the other left before one's first throw, stakes the next match: paying for
    // that one again charges nothing.
    anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000));
    HostMatch(bruno, anna, {{"seed", 7}}, true);
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");
    EXPECT_EQ(anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000))["newValue"], 13750);
    throwEach(HostMatch(bruno, anna, {{"seed", 7}}, true));
    Wait(kShortestMatch);
    anna.Event("SCORE", friendly);
    EXPECT_EQ(anna.Wallet().coins, 13750 + 33750);
}

TEST_F(MatchResults, APlayerWhoHoldsBackTheirThrowCannotClaimTheWinButTheOneKeptWaitingCan) {
    Device bruno(*this, "bruno");
    Cards deck = OrderedDeck();
    SeededShuffle(deck, 7);
    std::string text;
    for (const Card card : deck)
        text += (text.empty() ? "" : "|") + std::string(1, SuitWord(card.suit).front()) + std::to_string(card.value);
    const std::string matchId = HostMatch(anna, bruno, {{"seed", 7}, {"deck", text}});
    briscola::MatchState match = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
    for (int thrown = 0; thrown < 11; ++thrown) {
        const Card card = match.hands[match.turn].front();
        (match.turn == Side::Player ? anna : bruno)
            .Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", card.Name()}}}});
        match.Throw(card);
    }
    Device& holding = match.turn == Side::Player ? anna : bruno;
    Device& waiting = match.turn == Side::Player ? bruno : anna;
    Wait(kShortestMatch);
    const auto win = [](const Device& opponent) { return Device::ScoreBody({{"LEV", 4}, {"OPP_ID", opponent.id}}); };
    EXPECT_EQ(holding.Refusal("SCORE", win(waiting)), "MATCH_NOT_OVER");
    EXPECT_EQ(waiting.Event("SCORE", win(holding))["currency1"], 5000);
    EXPECT_EQ(holding.Event("SCORE", win(waiting))["currency1"], 0);
}

TEST_F(MatchResults, ExperienceIsBoundedAndStatisticsBelongToTheEdition) {
    EXPECT_NE(anna.Refusal("SCORE", Device::ScoreBody({{"SCORE_EXPERIENCE", -5}})), "");
    anna.Score({{"WON", 0}, {"SCORE_EXPERIENCE", 1'000'000}, {"PLY_SCORE", 40}, {"SETTEBELLO", 1}});
    Wait(24h);
    anna.Score({{"SCORE_EXPERIENCE", 1'000'000}, {"PLY_SCORE", 90}, {"SCOPATAKEN", 30}, {"SCOPARECEIVED", 1000}});
    anna.Score();

    Json details = anna.Account()["scriptData"];
    EXPECT_EQ(details["scoreExperience"], 60 + 240 + 10);
    EXPECT_EQ(details["currentLevelMinPoints"], 240);
    EXPECT_EQ(details["nextLevelMissingPoints"], 560 - 310);
    EXPECT_EQ(details["playerData"]["gameData"]["BRISCOLA"]["won_perc"], 67);
    EXPECT_EQ(details["userStats"],
              Json::parse(R"({"scopeTaken": 30, "scopeReceived": 120, "last5": [false, true, true],
                                 "last5Drawn": [false, false, false], "settebello": 33, "days": 2, "maxPoints": 90})"));
    details = Device(*this, "anna", "SCOPA").Account()["scriptData"];
    EXPECT_EQ(details["scoreExperience"], 0);
    EXPECT_EQ(details["tablesStatsSCOPA"]["free"]["unlock"], true);
}

TEST_F(MatchResults, ALevelUpDrawsABonusThatIsPaidOnceAndAwardsFrames) {
    const Json spin = {{"type", "LUCKY_WHEEL"}};
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", spin), "NOT_EARNED");
    EXPECT_TRUE(anna.Call("achievements/award", {{"achievements", {"frame_2"}}})["data"]["achievements"].empty());
    anna.Score({{"SCORE_EXPERIENCE", 240}});
    anna.Event("REDEEM_REWARD", spin);
    EXPECT_EQ(anna.Score({{"SCORE_EXPERIENCE", 240}}).dump().find("newStatus"), std::string::npos);

    drawHighest = true;
    const Json levelUp = anna.Score({{"SCORE_EXPERIENCE", 240}});
    EXPECT_EQ(levelUp["newStatus"], 3);
    EXPECT_EQ(levelUp["newFrame"], "frame_2");
    EXPECT_EQ(anna.Call("achievements/read")["data"]["achievements"][1]["status"], "AWARDED");
    const int prize = levelUp["wheelValues"].at(levelUp["wheelPrizeIdx"].get<std::size_t>());
    for (const char* text : {"text_en", "text_it", "text_es"})
        EXPECT_TRUE(levelUp[text].get<std::string>().ends_with(" " + std::to_string(prize)));

    const Balance before = anna.Wallet();
    anna.Event("REDEEM_REWARD", spin);
    EXPECT_EQ(anna.Wallet() - before, Balance{prize});
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", spin), "NOT_EARNED");
}

TEST_F(MatchResults, EveryLevelOfAMatchOwesItsOwnWheelUntilItIsSpunOldestFirst) {
    Device carla(*this, "carla", "SCOPA");
    const auto owed = [&] { return carla.Account()["scriptData"]["playerData"]["gameData"]["SCOPA"]; };
    const Json twoLevels = carla.Score({{"SCORE_EXPERIENCE", 240}});
    EXPECT_EQ(twoLevels["newStatus"], 3);
    ASSERT_EQ(twoLevels.at("levelBonuses").size(), 2U);
    EXPECT_EQ(twoLevels["levelBonuses"][0]["level"], 2);
    EXPECT_EQ(twoLevels["levelBonuses"][1]["level"], 3);
    EXPECT_EQ(owed()["levelBonuses"], twoLevels["levelBonuses"]);
    EXPECT_EQ(owed()["newStatus"], true);

    // A wheel left unspun stays owed when the next level draws another.
    carla.Score({{"SCORE_EXPERIENCE", 480 - 240}});
    std::vector<int> prizes;
    const Json game = owed();
    for (const Json& bonus : game["levelBonuses"])
        prizes.push_back(bonus["wheelValues"].at(bonus["wheelPrizeIdx"].get<std::size_t>()));
    ASSERT_EQ(prizes.size(), 3U);
    for (const int prize : prizes) {
        const Balance before = carla.Wallet();
        carla.Event("REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}});
        EXPECT_EQ(carla.Wallet() - before, Balance{prize});
    }
    EXPECT_EQ(carla.Refusal("REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}}), "NOT_EARNED");
    EXPECT_EQ(owed()["newStatus"], false);
}

TEST_F(MatchResults, ABonusThatAnOlderRecordKeptAsCoinsIsOwedAsAWheelThatLandsOnThem) {
    anna.Score({{"SCORE_EXPERIENCE", 60}});
    server.reset();
    server::Database(folder.Path())
        .Run("UPDATE progress SET state = json_set(state, '$.levelBonus', 5000, '$.levelBonuses', json('[]')) "
             "WHERE player = ?",
             {anna.id});
    Restart();
    const Json owed = anna.Account()["scriptData"]["playerData"]["gameData"]["BRISCOLA"]["levelBonuses"];
    ASSERT_EQ(owed.size(), 1U);
    EXPECT_EQ(owed[0]["wheelValues"].at(owed[0]["wheelPrizeIdx"].get<std::size_t>()), 5000);
    const Balance before = anna.Wallet();
    anna.Event("REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}});
    EXPECT_EQ(anna.Wallet() - before, Balance{5000});
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}}), "NOT_EARNED");
}

TEST_F(MatchResults, TheMultiplierAppliesOnceToTheLastMatchIfItWasWon) {
    const Json doubling = {{"COINS", 3200}, {"EXPERIENCE", 130}};
    anna.Score({{"SCORE_EXPERIENCE", 0}});
    anna.Score({{"WON", 0}, {"SCORE_EXPERIENCE", 0}});
    EXPECT_EQ(anna.Refusal("MULTIPLIER", {{"COINS", 3200}, {"EXPERIENCE", 0}}), "NOT_EARNED");

    anna.Score({{"SCORE_EXPERIENCE", 130}});
    EXPECT_EQ(anna.Refusal("MULTIPLIER", {{"COINS", 3201}, {"EXPERIENCE", 130}}), "WRONG_AMOUNT");
    EXPECT_EQ(anna.Refusal("MULTIPLIER", {{"COINS", 3200}, {"EXPERIENCE", 131}}), "WRONG_AMOUNT");
    EXPECT_EQ(anna.Event("MULTIPLIER", doubling)["newStatus"], 2);
    EXPECT_EQ(anna.Wallet().coins, 5000 + 3 * 3200);
    EXPECT_EQ(anna.Refusal("MULTIPLIER", doubling), "NOT_EARNED");
}

TEST_F(MatchResults, AnUnlockRewardIsPaidOnceAfterTheUnlocking) {
    const Json reward = {{"type", "TABLE_UNLOCK"}, {"shortCode", "premium1"}};
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", reward), "TABLE_LOCKED");
    UnlockFirstPremiumTable();
    anna.Event("REDEEM_REWARD", reward);
    EXPECT_EQ(anna.Wallet(), (Balance{10000, 15}));
    EXPECT_EQ(anna.Refusal("REDEEM_REWARD", reward), "ALREADY_REDEEMED");
    EXPECT_EQ(anna.Account()["scriptData"]["tablesStatsBRISCOLA"]["premium1"]["unlockRewardRedeem"], true);
}

} // namespace
