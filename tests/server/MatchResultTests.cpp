#include "server/ServerTest.h"

#include "cardrules/briscola/Snapshot.h"
#include "cardrules/online/CompactCards.h"
#include "cardrules/scopa/Scoring.h"
#include "cardrules/scopa/Snapshot.h"
#include "server/store/Database.h"

#include <fmt/format.h>

namespace {

class MatchResults : public ServerTest {
protected:
    /// Anna hosts a match with Bruno, and they throw until his turn comes with the fifth card: gives the match and its
    /// game.
    std::pair<std::string, RulesPlay> HostUntilBrunosTurn(Device& bruno) {
        std::string matchId = HostMatch(anna, bruno);
        RulesPlay game = PlayOut(matchId, anna, bruno, 0, 0, 4);
        EXPECT_EQ(game.turns[4].seat, online::Seat::Guest) << "pick a deal in which Bruno throws next";
        return {std::move(matchId), std::move(game)};
    }

    /// Once the shortest match has passed, both members claim: the one whom the referee counted the winner of `game`
    /// is paid the random prize once, the other nothing, whatever either claims.
    void ExpectBothPaidByTheCount(const RulesPlay& game, Device& owner, Device& guest) {
        Device& winner = game.Winner() == online::Seat::Owner ? owner : guest;
        Device& loser = &winner == &owner ? guest : owner;
        const int before = winner.Wallet().coins;
        Wait(kShortestMatch);
        // Each is told the game as the referee counted it, whatever they claim, and so is a claim made again.
        const int winnersPoints = std::max(game.points.player, game.points.foe);
        const int losersPoints = std::min(game.points.player, game.points.foe);
        const Json lost = {{"result", "lost"}, {"points", losersPoints}, {"foePoints", winnersPoints}};
        const Json lossClaimed = loser.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", winner.id}}));
        EXPECT_EQ(lossClaimed["currency1"], 0);
        EXPECT_EQ(lossClaimed["outcome"], lost);
        const Json winClaimed =
            winner.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", loser.id}, {"WON", 0}}));
        EXPECT_EQ(winClaimed["currency1"], 5000);
        EXPECT_EQ(winClaimed["outcome"],
                  Json({{"result", "won"}, {"points", winnersPoints}, {"foePoints", losersPoints}}));
        const Json again = loser.Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", winner.id}}));
        EXPECT_EQ(again["error"]["message"], "ALREADY_SAVED");
        EXPECT_EQ(again["scriptData"]["outcome"], lost);
        EXPECT_EQ(winner.Wallet().coins, before + 5000);
    }

    static Json Stake(const std::string& table, int coins, int gems = 0) {
        return {{"reason", "Table " + table}, {"qty", coins}, {"qty2", gems}};
    }

    void UnlockFirstPremiumTable() {
        for (int match = 0; match < 4; ++match)
            anna.Score({{"WON", 0}});
    }

    Device anna{*this, "anna"};

    /// Raw calls about one match, as either member's app, honest or not, would make them.
    class SeatOfAMatch {
    public:
        SeatOfAMatch(const std::string& matchId, const RulesPlay& game) : matchId_(matchId), game_(game) {}

        bool Throws(Device& thrower, std::size_t thrown) const {
            return thrower.Call("match/submitTurn", {{"matchId", matchId_},
                                                     {"state", game_.turns[thrown].record}})["data"]["counted"] == true;
        }
        /// Gives the answer's data, or its refusal's reason code.
        Json ChangeSeat(Device& sender, online::Seat seat, bool taken, std::optional<Cards> hand = std::nullopt) const {
            const Json answer = sender.Call(
                "match/submitTurn",
                {{"matchId", matchId_}, {"state", online::Write(online::SeatChange{seat, taken, std::move(hand)})}});
            return answer["status"] == 200 ? answer["data"] : answer["reason_code"];
        }
        bool TakeSeat(Device& sender, online::Seat seat) const {
            return ChangeSeat(sender, seat, true)["computerSeat"] == true;
        }
        void HandBack(Device& sender, online::Seat seat) const {
            EXPECT_EQ(ChangeSeat(sender, seat, false)["computerSeat"], false);
        }

    private:
        std::string matchId_;
        const RulesPlay& game_;
    };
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

    // Online it is a draw as the referee counted it, whatever the claim.
    Device bruno(*this, "bruno");
    const std::string matchId = HostMatch(anna, bruno);
    const RulesPlay game = PlayOut(matchId, anna, bruno);
    anna.Score(
        {{"LEV", 4}, {"TABLE_TYPE", "old"}, {"OPP_ID", bruno.id}, {"WON", 0}, {"PLY_SCORE", 60}, {"OPP_SCORE", 60}});
    const bool drawn = game.points.player == game.points.foe;
    const bool won = !drawn && game.Winner() == online::Seat::Owner;
    Json stats = anna.Account()["scriptData"]["userStats"];
    EXPECT_EQ(stats["last5"], Json::parse(fmt::format("[false, false, false, false, {}]", won)));
    EXPECT_EQ(stats["last5Drawn"], Json::parse(fmt::format("[false, false, true, false, {}]", drawn)));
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
    // Each member throws their first card, and then Bruno leaves: Anna wins.
    const auto throwEachAndLeave = [&](const std::string& matchId) {
        PlayOut(matchId, bruno, anna, 0, 0, 2);
        bruno.Call("match/abandon", {{"matchId", matchId}});
    };
    for (int win = 0; win < 3; ++win) {
        bruno.Call("match/abandon", {{"matchId", HostMatch(anna, bruno)}});
        anna.Score({{"LEV", 4}, {"TABLE_TYPE", "old"}, {"OPP_ID", bruno.id}});
    }
    throwEachAndLeave(HostMatch(bruno, anna, true));
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");
    // A stake paid after the first throw, once the result could be known, buys no prize in that match.
    EXPECT_EQ(anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000))["newValue"], 0);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");

    // However long it takes the server to hear of it, a stake that came before the first throw stakes the match.
    throwEachAndLeave(HostMatch(bruno, anna, true));
    Wait(kShortestMatch * 10);
    anna.Event("SCORE", friendly);
    EXPECT_EQ(anna.Wallet().coins, 33750);

    // A stake that no throw used, as when the other left before one's first throw, stakes the next match: paying for
    // that one again charges nothing.
    anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000));
    bruno.Call("match/abandon", {{"matchId", HostMatch(bruno, anna, true)}});
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Refusal("SCORE", friendly), "STAKE_NOT_PAID");
    EXPECT_EQ(anna.Event("USE_CURRENCY", Stake("friendlyMatch", 20000))["newValue"], 13750);
    throwEachAndLeave(HostMatch(bruno, anna, true));
    Wait(kShortestMatch);
    anna.Event("SCORE", friendly);
    EXPECT_EQ(anna.Wallet().coins, 13750 + 33750);
}

TEST_F(MatchResults, AFriendlyMatchThatCanNeverFinishGivesBothStakesBack) {
    Restart({{"online", {{"friendlyStake", 1000}}}});
    Device bruno(*this, "bruno");
    const auto staked = [&](bool finished) {
        for (Device* member : {&anna, &bruno})
            member->Event("USE_CURRENCY", Stake("friendlyMatch", 1000));
        const std::string matchId = HostMatch(anna, bruno, true);
        PlayOut(matchId, anna, bruno, 0, 0, finished ? SIZE_MAX : 2);
        Wait(kShortestMatch);
        const Json body = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}});
        if (finished)
            anna.Event("SCORE", body);
        else
            EXPECT_EQ(anna.Refusal("SCORE", body), "MATCH_NOT_OVER");
    };
    staked(false);
    EXPECT_EQ(anna.Wallet().coins + bruno.Wallet().coins, 2 * (5000 - 1000));
    Wait(25h);
    EXPECT_EQ(anna.Wallet().coins, 5000);
    EXPECT_EQ(bruno.Wallet().coins, 5000);

    // One that was played out and paid keeps them.
    staked(true);
    const int paid = anna.Wallet().coins + bruno.Wallet().coins;
    Wait(25h);
    EXPECT_EQ(anna.Wallet().coins + bruno.Wallet().coins, paid);

    // One whose member has deleted their account since gives the other theirs back, once, and the sweep goes on.
    staked(false);
    const int annasBefore = anna.Wallet().coins;
    ASSERT_EQ(bruno.Call("player/delete")["status"], 200);
    Wait(25h);
    Wait(kShortestMatch);
    EXPECT_EQ(anna.Wallet().coins, annasBefore + 1000);
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
}

TEST_F(MatchResults, AFriendlyMatchDrawnByTheRefereesCountGivesBothStakesBackAndOneLeftAtLevelPointsIsNoDraw) {
    Restart({{"online", {{"friendlyStake", 1000}}}});
    Device bruno(*this, "bruno");
    anna.Event("USE_CURRENCY", Stake("friendlyMatch", 1000));
    bruno.Event("USE_CURRENCY", Stake("friendlyMatch", 1000));
    const int annaBefore = anna.Wallet().coins;
    const int brunoBefore = bruno.Wallet().coins;
    int seed = 1;
    while (RulesPlay::Briscola(seed).points != PerSide<int>{60, 60})
        ++seed;
    nextDraw = seed - 1;
    const std::string matchId = HostMatch(anna, bruno, true);
    ASSERT_EQ(seeds[matchId], seed);
    PlayOut(matchId, anna, bruno);
    Wait(kShortestMatch);
    // Whatever each claims, the referee counted a draw: neither won the other's stake, and each has their own back.
    for (Device* member : {&anna, &bruno}) {
        Device& other = member == &anna ? bruno : anna;
        const Json saved = member->Event(
            "SCORE", Device::ScoreBody({{"LEV", 4}, {"FRIENDLYMATCH", 1}, {"OPP_ID", other.id}, {"WON", 1}}));
        EXPECT_EQ(saved["currency1"], 0);
        EXPECT_EQ(saved["stakeBack"]["currency1"], 1000);
        EXPECT_EQ(saved["outcome"]["result"], "drawn");
    }
    EXPECT_EQ(anna.Wallet().coins, annaBefore + 1000);
    EXPECT_EQ(bruno.Wallet().coins, brunoBefore + 1000);

    // A game that Bruno leaves while the points are level is his loss, and his stake is Anna's prize.
    std::size_t levelAfter = 0;
    for (seed = 1; levelAfter == 0; ++seed) {
        briscola::MatchState match =
            briscola::MatchState::Deal(online::Deal(seed), Side::Player, online::SideOf(online::kBriscolaLeader, true));
        for (std::size_t thrown = 1; !match.IsOver() && levelAfter == 0; ++thrown) {
            match.Throw(match.hands[match.turn].front());
            if (thrown % 2 == 0 && match.Points(Side::Player) > 0 &&
                match.Points(Side::Player) == match.Points(Side::Foe))
                levelAfter = thrown;
        }
    }
    for (Device* member : {&anna, &bruno})
        member->Event("USE_CURRENCY", Stake("friendlyMatch", 1000));
    const int annaStaked = anna.Wallet().coins;
    nextDraw = seed - 2;
    const std::string left = HostMatch(anna, bruno, true);
    ASSERT_EQ(seeds[left], seed - 1);
    PlayOut(left, anna, bruno, 0, 0, levelAfter);
    bruno.Call("match/abandon", {{"matchId", left}});
    Wait(kShortestMatch);
    const Json lost = bruno.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", anna.id}, {"WON", 0}}));
    EXPECT_EQ(lost["outcome"]["result"], "lost");
    EXPECT_FALSE(lost.contains("stakeBack"));
    const Json won = anna.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}}));
    EXPECT_EQ(won["outcome"]["result"], "won");
    EXPECT_EQ(anna.Wallet().coins, annaStaked + won["currency1"].get<int>());
    EXPECT_GT(won["currency1"], 1000);
}

TEST_F(MatchResults, NoClaimPaysBeforeTheRefereeSeesTheGameEndAndThenBothArePaidByItsCount) {
    Device bruno(*this, "bruno");
    const std::string matchId = HostMatch(anna, bruno);
    const auto win = [](const Device& opponent) {
        return Device::ScoreBody({{"LEV", 4},
                                  {"OPP_ID", opponent.id},
                                  {"PLY_SCORE", 120},
                                  {"SCORE", 120},
                                  {"SCORE_EXPERIENCE", 240},
                                  {"SCOPATAKEN", 9}});
    };
    const RulesPlay game = PlayOut(matchId, anna, bruno, 0, 0, 11);
    Wait(kShortestMatch * 10);
    // Whoever's throw is awaited, and however long the other has waited.
    EXPECT_EQ(anna.Refusal("SCORE", win(bruno)), "MATCH_NOT_OVER");
    EXPECT_EQ(bruno.Refusal("SCORE", win(anna)), "MATCH_NOT_OVER");
    // Meanwhile the other's computer has had the seat of the member whose throw was awaited; they take it back.
    const online::Seat awaited = game.turns[11].seat;
    (awaited == online::Seat::Owner ? anna : bruno)
        .Call("match/submitTurn", {{"matchId", matchId}, {"state", online::Write(online::SeatChange{awaited, false})}});
    // A throw already counted, sent again, is not a new throw: it neither plays on nor breaks the rules.
    const RulesPlay::Turn& last = game.turns[10];
    Device& lastThrower = last.seat == online::Seat::Owner ? anna : bruno;
    EXPECT_EQ(lastThrower.Call("match/submitTurn", {{"matchId", matchId}, {"state", last.record}})["data"]["counted"],
              false);
    PlayOut(matchId, anna, bruno, 0, 11);

    Device& winner = game.Winner() == online::Seat::Owner ? anna : bruno;
    Device& loser = &winner == &anna ? bruno : anna;
    const PerSide<int> points = game.points;
    const int winnerPoints = std::max(points.player, points.foe);
    const int loserPoints = std::min(points.player, points.foe);
    const Json lost = loser.Event("SCORE", win(winner));
    EXPECT_EQ(lost["currency1"], 0);
    EXPECT_EQ(lost["experience"], 5 * loserPoints / 10);
    const Json won = winner.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", loser.id}, {"WON", 0}}));
    EXPECT_EQ(won["currency1"], 5000);
    EXPECT_EQ(won["experience"], 20 * winnerPoints / 10);
    const Json board = winner.Run("ootb/LeaderboardDataRequest",
                                  {{"leaderboardShortCode", "MLDRBRD.LEV.4.SEGMENT.BRISCOLA.YEAR_MONTH.2026-03"}});
    EXPECT_EQ(board["data"].at(0)["SCORE"], winnerPoints - loserPoints) << board;
    EXPECT_EQ(winner.Account()["scriptData"]["userStats"]["scopeTaken"], 0);
}

constexpr online::Seat kBrunosSeat = online::Seat::Guest;
/// How long a member whose channel dropped keeps their seat from the other's computer.
constexpr auto kReconnectWindow = 30s;

TEST_F(MatchResults, TheComputerThrowsForAMemberWhoIsAwayOnlyOnceTheServerHasGivenItTheirSeatAndItIsPaidByTheCount) {
    Device bruno(*this, "bruno");
    const auto [matchId, game] = HostUntilBrunosTurn(bruno);
    const SeatOfAMatch seat(matchId, game);
    EXPECT_FALSE(seat.Throws(anna, 4)) << "Bruno is at the table: his seat is not Anna's to play";
    EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat));
    EXPECT_FALSE(seat.TakeSeat(bruno, online::Seat::Owner)) << "nor is Anna's his";
    EXPECT_EQ(seat.ChangeSeat(anna, online::Seat::Owner, true), 40310) << "nobody's computer takes their own seat";

    // Nor is it once his channel has dropped and come back.
    bruno.Disconnect();
    bruno.Connect();
    EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat));

    anna.Take("SUBMIT_TURN");
    bruno.Disconnect();
    EXPECT_FALSE(seat.Throws(anna, 4)) << "his seat is his until the server gives it to Anna's computer";
    EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat)) << "nor for a moment's drop, while his app reconnects";
    Wait(kReconnectWindow);
    ASSERT_TRUE(seat.TakeSeat(anna, kBrunosSeat));
    const std::vector<Json> told = anna.Take("SUBMIT_TURN");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0]["status"], online::Write(online::SeatChange{kBrunosSeat, true}));
    std::size_t thrown = 4;
    for (; thrown < 20; ++thrown)
        EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
    bruno.Connect();
    for (const Json& relayed : anna.Take("SUBMIT_TURN"))
        EXPECT_EQ(relayed["status"]["param2"], 1) << "Bruno's app takes up the game from Anna's table instead";
    while (game.turns[thrown].seat != kBrunosSeat)
        EXPECT_TRUE(seat.Throws(anna, thrown++));
    // Back, Bruno's app throws before it has taken up the game, and would race her computer: it does not count, and
    // neither does a card that the computer has already thrown for him.
    EXPECT_FALSE(seat.Throws(bruno, thrown));
    EXPECT_FALSE(seat.Throws(bruno, thrown - 1));
    // Anna's app gives the seat back before it sends him its table.
    seat.HandBack(anna, kBrunosSeat);
    EXPECT_FALSE(seat.Throws(anna, thrown)) << "the seat is his again";
    PlayOut(matchId, anna, bruno, 0, thrown);

    ExpectBothPaidByTheCount(game, anna, bruno);
}

TEST_F(MatchResults, AMemberWhoIsBackTakesTheirSeatFromAnAppThatKeepsThrowingForThemAndTheirOwnThrowsCount) {
    Device bruno(*this, "bruno");
    const auto [matchId, game] = HostUntilBrunosTurn(bruno);
    const SeatOfAMatch seat(matchId, game);
    bruno.Disconnect();
    Wait(kReconnectWindow);
    ASSERT_TRUE(seat.TakeSeat(anna, kBrunosSeat));
    std::size_t thrown = 4;
    for (; thrown < 12 || game.turns[thrown].seat != kBrunosSeat; ++thrown)
        EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;

    // Anna's app never gives the seat back. Bruno cannot take it while his channel is closed, and takes it once it is
    // open again; Anna's app is told, in the order of the turns.
    EXPECT_EQ(seat.ChangeSeat(bruno, kBrunosSeat, false), 40902);
    bruno.Connect();
    anna.Take("SUBMIT_TURN");
    seat.HandBack(bruno, kBrunosSeat);
    const std::vector<Json> told = anna.Take("SUBMIT_TURN");
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0]["status"], online::Write(online::SeatChange{kBrunosSeat, false}));
    EXPECT_EQ(told[0]["from"]["id"], bruno.id);

    // Whatever Anna's app sends for his seat from then on counts for nothing, and costs him nothing; nor can it take
    // the seat again while he is there.
    EXPECT_FALSE(seat.Throws(anna, thrown));
    EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat));
    EXPECT_FALSE(seat.Throws(anna, thrown));
    for (; thrown < game.turns.size(); ++thrown) {
        Device& thrower = game.turns[thrown].seat == kBrunosSeat ? bruno : anna;
        EXPECT_TRUE(seat.Throws(thrower, thrown)) << thrown;
        if (thrown + 1 < game.turns.size() && game.turns[thrown + 1].seat == kBrunosSeat) {
            EXPECT_FALSE(seat.Throws(anna, thrown + 1)) << "Anna's computer races his own throw";
        }
    }

    Device& winner = game.Winner() == online::Seat::Owner ? anna : bruno;
    Device& loser = &winner == &anna ? bruno : anna;
    Wait(kShortestMatch);
    EXPECT_EQ(loser.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", winner.id}, {"WON", 1}}))["currency1"], 0);
    EXPECT_EQ(winner.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", loser.id}, {"WON", 0}}))["currency1"],
              5000);
}

TEST_F(MatchResults, AMemberWhoseTableHoldsACardThatTheComputerHasThrownSinceCountsNoThrowUntilTheyTakeUpTheRightOne) {
    Device bruno(*this, "bruno");
    const auto [matchId, game] = HostUntilBrunosTurn(bruno);
    const SeatOfAMatch seat(matchId, game);
    // Bruno's hand after the first throws, as Anna's app and the server see it.
    const auto brunosHand = [&](std::size_t throws) {
        briscola::MatchState match = briscola::MatchState::Deal(online::Deal(seeds[matchId]), Side::Player,
                                                                online::SideOf(online::kBriscolaLeader, true));
        for (std::size_t turn = 0; turn < throws; ++turn)
            match.Throw(*Card::FromName(game.turns[turn].record["param3"].get<std::string>()));
        return match.hands[online::SideOf(kBrunosSeat, true)];
    };
    bruno.Disconnect();
    Wait(kReconnectWindow);
    ASSERT_TRUE(seat.TakeSeat(anna, kBrunosSeat));
    std::size_t thrown = 4;
    for (; thrown < 10 || game.turns[thrown].seat != kBrunosSeat; ++thrown)
        EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
    // Anna's app sends Bruno its table, and then throws for him once more before his app has taken it up.
    const Cards hisTable = brunosHand(thrown);
    const std::size_t thrownAfterHisTable = thrown;
    EXPECT_TRUE(seat.Throws(anna, thrown++));
    bruno.Connect();
    const auto takeBack = [&](const Cards& hand) {
        return seat.ChangeSeat(bruno, kBrunosSeat, false, hand).value("tableDiffers", false);
    };
    EXPECT_TRUE(takeBack(hisTable));

    // Her computer plays his seat no more, and nor does her giving it back now settle it; his table's throw is not
    // counted, and costs him nothing.
    seat.HandBack(anna, kBrunosSeat);
    while (game.turns[thrown].seat != kBrunosSeat)
        EXPECT_TRUE(seat.Throws(anna, thrown++));
    EXPECT_FALSE(seat.Throws(anna, thrown));
    EXPECT_FALSE(seat.Throws(bruno, thrownAfterHisTable));
    EXPECT_FALSE(seat.Throws(bruno, thrown));

    // With the server's table taken up, his throws count again.
    EXPECT_FALSE(takeBack(brunosHand(thrown)));
    PlayOut(matchId, anna, bruno, 0, thrown);
    ExpectBothPaidByTheCount(game, anna, bruno);
}

/// The first seed whose deal, played by the rules, ties its first hand of Scopa and goes to a play-off.
std::int32_t PlayOffSeed(online::Seat computer = online::Seat::Guest) {
    for (std::int32_t seed = 1;; ++seed)
        if (RulesPlay::Scopa(seed, computer).turns.size() > scopa::kThrowsPerHand)
            return seed;
}

Card ThrownCard(const RulesPlay& game, std::size_t turn) {
    return *Card::FromName(game.turns[turn].record["param3"].get<std::string>());
}

/// The Briscola table after the first throws of the game, as the app of the member of `reader` holds it.
briscola::Snapshot BriscolaTableAfter(std::int32_t seed, const RulesPlay& game, std::size_t throws,
                                      online::Seat reader) {
    const bool isOwner = reader == online::Seat::Owner;
    briscola::Snapshot table{.seed = seed,
                             .match = briscola::MatchState::Deal(online::Deal(seed),
                                                                 online::SideOf(online::kServedFirst, isOwner),
                                                                 online::SideOf(online::kBriscolaLeader, isOwner))};
    for (std::size_t turn = 0; turn < throws; ++turn)
        table.match.Throw(ThrownCard(game, turn));
    return table;
}

/// The same for Scopa, through the hands before a play-off: the totals, the hands played and the lead counter.
scopa::Snapshot ScopaTableAfter(std::int32_t seed, const RulesPlay& game, std::size_t throws, online::Seat reader) {
    const bool isOwner = reader == online::Seat::Owner;
    const Side served = online::SideOf(online::kServedFirst, isOwner);
    const Side firstLeader = online::SideOf(online::kScopaFirstLeader, isOwner);
    scopa::Snapshot table{.seed = seed, .turn = firstLeader, .consecutiveGame = 100};
    const auto deal = [&] {
        table.hand = {.rules = online::kScopaRules, .deck = online::Deal(table.seed)};
        table.hand.DealHands(served);
        table.hand.DealTable();
    };
    deal();
    for (std::size_t turn = 0; turn < throws; ++turn) {
        const Card card = ThrownCard(game, turn);
        const std::vector<Cards> captures = table.hand.CapturesOf(card).combinations;
        const auto choice = game.turns[turn].record["param1"].get<std::size_t>();
        table.hand.Play(table.turn, card, captures.empty() ? std::nullopt : std::optional(captures.at(choice)));
        table.turn = Other(table.turn);
        if (table.hand.HandsAreEmpty() && !table.hand.IsOver())
            table.hand.DealHands(served);
        if (!table.hand.IsOver())
            continue;
        table.hand.TakeLastCards();
        const ScoreData score = scopa::CheckScore(table.hand, table.totals);
        table.totals = {score.puntiTotPlayer, score.puntiTotFoe};
        table.turn = table.numRoundPlayed % 2 == 0 ? firstLeader : Other(firstLeader);
        table.consecutiveGame = table.numRoundPlayed % 2 == 0 ? 100 : -99;
        ++table.numRoundPlayed;
        table.seed = online::NextSeed(table.seed);
        deal();
    }
    return table;
}

TEST_F(MatchResults, AMemberWhoTakesTheirSeatBackGetsTheRefereesTableAsTheirAppReadsItAndNoForgedTableFreezesTheSeat) {
    struct Case {
        const char* segment;
        online::Seat member;
        std::size_t leavesAfter; ///< Throws before the member's channel closes.
        std::size_t computerThrows;
    };
    const Case cases[] = {{"BRISCOLA", online::Seat::Guest, 4, 6},
                          {"BRISCOLA", online::Seat::Owner, 7, 5},
                          {"SCOPA", online::Seat::Owner, 3, 4},
                          {"SCOPA", online::Seat::Guest, scopa::kThrowsPerHand + 3, 3}};
    for (const Case& test : cases) {
        const int index = static_cast<int>(&test - cases);
        SCOPED_TRACE(index);
        const bool isScopa = std::string_view(test.segment) == "SCOPA";
        Device owner(*this, fmt::format("owner{}", index), test.segment);
        Device guest(*this, fmt::format("guest{}", index), test.segment);
        Device& member = test.member == online::Seat::Owner ? owner : guest;
        Device& other = &member == &owner ? guest : owner;
        // The member's throws are the computer's while they are away.
        if (isScopa)
            nextDraw = PlayOffSeed(test.member) - 1;
        const std::string matchId = HostMatch(owner, guest);
        const std::int32_t seed = seeds[matchId];
        const RulesPlay game = PlayOut(matchId, owner, guest, 0, 0, test.leavesAfter, test.member);
        const SeatOfAMatch seat(matchId, game);

        // The other's computer plays the member's seat while they are away, and then the other's app, modified, keeps
        // the seat and sends them a table whose hand holds a card that their seat has thrown.
        member.Disconnect();
        Wait(kReconnectWindow);
        ASSERT_TRUE(seat.TakeSeat(other, test.member));
        std::size_t thrown = test.leavesAfter;
        for (; thrown < test.leavesAfter + test.computerThrows || game.turns[thrown].seat != test.member; ++thrown)
            ASSERT_TRUE(seat.Throws(other, thrown)) << thrown;
        // A card that the seat threw in the hand in play, which the deal of a play-off may give it again otherwise.
        std::size_t thrownByThem = isScopa ? thrown / scopa::kThrowsPerHand * scopa::kThrowsPerHand : 0;
        while (game.turns[thrownByThem].seat != test.member)
            ++thrownByThem;
        const int readerId = test.member == online::Seat::Owner ? kOwnerId : kGuestId;
        Cards hand = isScopa ? ScopaTableAfter(seed, game, thrown, test.member).hand.hands.player
                             : BriscolaTableAfter(seed, game, thrown, test.member).match.hands.player;
        Cards forged = hand;
        forged.front() = ThrownCard(game, thrownByThem);
        member.Connect();

        const Json answer = seat.ChangeSeat(member, test.member, false, forged);
        EXPECT_EQ(answer["tableDiffers"], true);
        ASSERT_TRUE(answer.contains("table")) << answer;
        const std::string table = answer["table"];
        if (isScopa) {
            EXPECT_EQ(scopa::Snapshot::Read(table, readerId), ScopaTableAfter(seed, game, thrown, test.member))
                << table;
        } else {
            EXPECT_EQ(briscola::Snapshot::Read(table, readerId), BriscolaTableAfter(seed, game, thrown, test.member))
                << table;
        }
        EXPECT_EQ(answer["tableTurn"], answer["turn"]) << "the table holds every turn up to the seat's own change";

        // Their app takes up the server's table, whose hand gives the seat back to them: their own throws count, in
        // the turns numbered after that table, and both are paid by the referee's count.
        const Json settled = seat.ChangeSeat(member, test.member, false, hand);
        EXPECT_FALSE(settled.value("tableDiffers", false));
        EXPECT_EQ(settled["computerSeat"], false);
        EXPECT_FALSE(seat.Throws(other, thrown)) << "the seat is the member's again";
        const Json next = member.Call("match/submitTurn", {{"matchId", matchId}, {"state", game.turns[thrown].record}});
        EXPECT_EQ(next["data"]["counted"], true);
        EXPECT_EQ(next["data"]["turn"], settled["tableTurn"].get<int>() + 1);
        PlayOut(matchId, owner, guest, 0, thrown + 1, SIZE_MAX, test.member);
        ExpectBothPaidByTheCount(game, owner, guest);
    }
}

TEST_F(MatchResults, AMembersOwnThrowsCountUntilTheServerGivesTheirSeatToTheComputerAndNotAfter) {
    Device bruno(*this, "bruno");
    const auto [matchId, game] = HostUntilBrunosTurn(bruno);
    const SeatOfAMatch seat(matchId, game);
    anna.Take("SUBMIT_TURN");
    bruno.Disconnect();
    // His channel has closed, but a throw that his app sent still reaches the server before Anna's computer has his
    // seat: it counts, and reaches Anna's app before the turn that gives her computer the seat.
    EXPECT_TRUE(seat.Throws(bruno, 4));
    std::size_t thrown = 5;
    while (game.turns[thrown].seat != kBrunosSeat)
        EXPECT_TRUE(seat.Throws(anna, thrown++));
    Wait(kReconnectWindow);
    const Json taken = seat.ChangeSeat(anna, kBrunosSeat, true);
    ASSERT_EQ(taken["computerSeat"], true);
    const std::vector<Json> told = anna.Take("SUBMIT_TURN");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back()["turn"], taken["turn"]);
    EXPECT_EQ(told.front()["status"]["param3"], game.turns[4].record["param3"]);
    EXPECT_LT(told.front()["turn"], taken["turn"]);

    // From then on his own throws are not counted, and are no fault of his; the computer's are.
    for (; thrown < game.turns.size(); ++thrown) {
        if (game.turns[thrown].seat == kBrunosSeat) {
            EXPECT_FALSE(seat.Throws(bruno, thrown)) << thrown;
        }
        EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
    }
    for (const Json& relayed : anna.Take("SUBMIT_TURN"))
        EXPECT_EQ(relayed["status"]["param2"], 1) << "the computer's throws reach nobody";
    ExpectBothPaidByTheCount(game, anna, bruno);
}

TEST_F(MatchResults, AfterARestartTheRefereeKnowsWhoPlaysEachSeat) {
    Device bruno(*this, "bruno");
    enum class RestartWhen { BrunoWentAway, TheComputerTookHisSeat, HeTookItBack };
    for (const RestartWhen when :
         {RestartWhen::BrunoWentAway, RestartWhen::TheComputerTookHisSeat, RestartWhen::HeTookItBack}) {
        SCOPED_TRACE(static_cast<int>(when));
        const auto [matchId, game] = HostUntilBrunosTurn(bruno);
        const SeatOfAMatch seat(matchId, game);
        const auto restart = [&] {
            Restart();
            anna.Connect();
            if (when == RestartWhen::HeTookItBack)
                bruno.Connect();
        };
        ASSERT_EQ(game.turns[4].seat, kBrunosSeat);
        bruno.Disconnect();
        if (when == RestartWhen::BrunoWentAway) {
            restart(); // The server comes back without him: his seat may be taken once his app could have reconnected.
            EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat));
        }
        Wait(kReconnectWindow);
        ASSERT_TRUE(seat.TakeSeat(anna, kBrunosSeat));
        std::size_t thrown = 4;
        for (; thrown < 12; ++thrown)
            EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
        if (when == RestartWhen::TheComputerTookHisSeat) {
            restart();
            EXPECT_FALSE(seat.Throws(bruno, thrown)) << "his seat is still the computer's";
        }
        while (game.turns[thrown].seat != kBrunosSeat)
            EXPECT_TRUE(seat.Throws(anna, thrown++));
        bruno.Connect();
        seat.HandBack(bruno, kBrunosSeat);
        if (when == RestartWhen::HeTookItBack)
            restart();
        EXPECT_FALSE(seat.Throws(anna, thrown)) << "the seat is his again";
        EXPECT_FALSE(seat.TakeSeat(anna, kBrunosSeat));
        PlayOut(matchId, anna, bruno, 0, thrown);

        ExpectBothPaidByTheCount(game, anna, bruno);
    }
}

TEST_F(MatchResults, TheServerGivesTheSeatOfAMemberWhoKeepsTheTableWaitingToTheOthersComputerByItsOwnClock) {
    // Longer than any player thinks, and counted from the server's start for a match that it follows again.
    constexpr auto kIdleWindow = 60s;
    constexpr auto kBetweenStalls = 50s;
    Device bruno(*this, "bruno");
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        const auto [matchId, game] = HostUntilBrunosTurn(bruno);
        const SeatOfAMatch seat(matchId, game);
        for (Device* member : {&anna, &bruno})
            member->Take("SUBMIT_TURN");
        if (restarted) {
            Wait(kIdleWindow - 1s);
            Restart();
            anna.Connect();
            bruno.Connect();
        }
        // His channel stays open and he throws nothing but turns that are no throw, which hold nothing up.
        Wait(kBetweenStalls);
        const Json stall = {{"command", "MM18"}, {"param1", 0}, {"param2", 2}, {"param3", ""}, {"param4", ""}};
        EXPECT_EQ(bruno.Call("match/submitTurn", {{"matchId", matchId}, {"state", stall}})["reason_code"], 40001);
        Wait(kIdleWindow - kBetweenStalls - 1s);
        EXPECT_TRUE(anna.Take("SUBMIT_TURN").empty()) << "he is thinking, until no player would be";
        EXPECT_FALSE(seat.Throws(anna, 4)) << "his seat is his";
        Wait(1s);
        // Nobody asked: both apps are told, as when Anna's app asks for it.
        const Json taken = online::Write(online::SeatChange{kBrunosSeat, true});
        for (Device* member : {&anna, &bruno}) {
            const std::vector<Json> told = member->Take("SUBMIT_TURN");
            ASSERT_EQ(told.size(), 1U);
            EXPECT_EQ(told[0]["status"], taken);
            EXPECT_EQ(told[0]["from"]["id"], anna.id);
        }
        const Json asked = seat.ChangeSeat(anna, kBrunosSeat, true);
        EXPECT_EQ(asked["computerSeat"], true) << "an app that asks as well is told so";
        EXPECT_GE(asked["turn"], 5) << "and waits for the turn that gave it";
        EXPECT_FALSE(seat.Throws(bruno, 4)) << "a late throw of his counts no more, and costs him nothing";
        std::size_t thrown = 4;
        for (; thrown < 10; ++thrown)
            EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
        while (game.turns[thrown].seat != kBrunosSeat)
            EXPECT_TRUE(seat.Throws(anna, thrown++));
        // Back at the table, he takes the game up again and his seat back; the match is paid once by the count.
        seat.HandBack(bruno, kBrunosSeat);
        EXPECT_FALSE(seat.Throws(anna, thrown)) << "the seat is his again";
        PlayOut(matchId, anna, bruno, 0, thrown);

        ExpectBothPaidByTheCount(game, anna, bruno);
    }
}

TEST_F(MatchResults, NothingThatAMemberSendsAtTheirTurnButAThrowHoldsTheServersClockForMoreThanTwoWaitsAGame) {
    constexpr auto kIdleWindow = 60s;
    Device bruno(*this, "bruno");
    // What a modified app of Bruno's may send instead of his throw, every ten seconds: a turn that is no throw, his
    // seat or Anna's given to a computer or back, and his own throw for her seat.
    const auto [matchId, game] = HostUntilBrunosTurn(bruno);
    const SeatOfAMatch seat(matchId, game);
    const auto stall = [&](int pace) {
        switch (pace % 6) {
        case 0:
            return bruno.Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"command", "MM18"}}}})["status"];
        case 1: return Json(seat.ChangeSeat(bruno, kBrunosSeat, true));
        case 2: return Json(seat.ChangeSeat(bruno, online::Seat::Owner, true));
        case 3: return Json(seat.ChangeSeat(bruno, online::Seat::Owner, false));
        case 4: return Json(seat.ChangeSeat(bruno, kBrunosSeat, false));
        default: return Json(seat.Throws(bruno, 5));
        }
    };
    const auto takenFromHim = [&] {
        for (const Json& told : anna.Take("SUBMIT_TURN"))
            if (told["status"]["command"] == "SEAT_TAKEN" && told["status"]["seat"] == 2)
                return told["status"].value("untilGameEnds", false) ? 2 : 1;
        return 0;
    };
    anna.Take("SUBMIT_TURN");
    int pace = 0;
    for (auto waited = 0s; waited < kIdleWindow - 10s; waited += 10s) {
        Wait(10s);
        SCOPED_TRACE(stall(pace++));
        ASSERT_EQ(takenFromHim(), 0) << "his seat is his for a wait";
    }
    Wait(10s);
    ASSERT_EQ(takenFromHim(), 1) << "after a wait it is Anna's computer's";
    EXPECT_FALSE(seat.Throws(bruno, 4));

    // Back, he may hold the table for one more wait in this game, whatever he sends, and then no more.
    seat.HandBack(bruno, kBrunosSeat);
    for (auto waited = 0s; waited < kIdleWindow - 10s; waited += 10s) {
        Wait(10s);
        SCOPED_TRACE(stall(pace++));
        ASSERT_EQ(takenFromHim(), 0);
    }
    Wait(10s);
    EXPECT_EQ(takenFromHim(), 2) << "taken again, until the game ends";
    std::size_t thrown = 4;
    for (; thrown < game.turns.size(); ++thrown)
        EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
    ExpectBothPaidByTheCount(game, anna, bruno);
}

TEST_F(MatchResults, TheSeatOfAMemberWhoKeepsTheTableWaitingTwiceInAGameStaysTheComputersUntilItEndsAlsoAfterARestart) {
    constexpr auto kIdleWindow = 60s;
    Device bruno(*this, "bruno");
    // A seat taken because the channel had closed does not count: a bad network is not idling.
    struct Case {
        bool firstTakenForIdling;
        bool restartAfterTheSecond;
    };
    for (const Case& when : {Case{true, false}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(fmt::format("idling first {}, restart {}", when.firstTakenForIdling, when.restartAfterTheSecond));
        const bool kept = when.firstTakenForIdling;
        const auto [matchId, game] = HostUntilBrunosTurn(bruno);
        const SeatOfAMatch seat(matchId, game);
        if (when.firstTakenForIdling) {
            Wait(kIdleWindow);
        } else {
            bruno.Disconnect();
            Wait(kReconnectWindow);
        }
        ASSERT_TRUE(seat.TakeSeat(anna, kBrunosSeat));
        std::size_t thrown = 4;
        EXPECT_TRUE(seat.Throws(anna, thrown++));
        while (game.turns[thrown].seat != kBrunosSeat)
            EXPECT_TRUE(seat.Throws(anna, thrown++));
        if (!when.firstTakenForIdling)
            bruno.Connect();
        seat.HandBack(bruno, kBrunosSeat);

        // He keeps the table waiting once more.
        bruno.Take("SUBMIT_TURN");
        Wait(kIdleWindow);
        const Json taken = seat.ChangeSeat(anna, kBrunosSeat, true);
        ASSERT_EQ(taken["computerSeat"], true);
        EXPECT_EQ(taken.value("untilGameEnds", false), kept);
        // Nothing is thrown in the match meanwhile, but the server may play on an earlier match of theirs.
        const std::vector<Json> told = bruno.Take("SUBMIT_TURN");
        const auto change = std::ranges::find_if(
            told, [&](const Json& turn) { return turn["matchId"] == matchId && turn["status"].contains("seat"); });
        ASSERT_NE(change, told.end());
        EXPECT_EQ((*change)["status"],
                  online::Write(online::SeatChange{.seat = kBrunosSeat, .taken = true, .untilGameEnds = kept}))
            << "his app learns for how long";
        if (when.restartAfterTheSecond) {
            Restart();
            anna.Connect();
            bruno.Connect();
        }
        // His "I'm back" is refused, and so is Anna's app giving it back, whatever table either sends.
        const Json his = seat.ChangeSeat(bruno, kBrunosSeat, false, Cards{});
        EXPECT_EQ(his["computerSeat"], kept);
        if (!kept) {
            PlayOut(matchId, anna, bruno, 0, thrown);
            ExpectBothPaidByTheCount(game, anna, bruno);
            continue;
        }
        EXPECT_FALSE(his.contains("turn"));
        EXPECT_FALSE(his.contains("table")) << "there is no table to take up before the game ends";
        EXPECT_EQ(seat.ChangeSeat(anna, kBrunosSeat, false)["computerSeat"], true);
        EXPECT_TRUE(bruno.Take("SUBMIT_TURN").empty()) << "nobody is told of a change that did not happen";
        EXPECT_FALSE(seat.Throws(bruno, thrown)) << "his throws count no more in this game, and cost him nothing";
        for (; thrown < game.turns.size(); ++thrown)
            EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
        ExpectBothPaidByTheCount(game, anna, bruno);

        // At the next game of the match he plays his own seat again.
        PlayOut(matchId, anna, bruno, 1, 0, 6);
    }
}

TEST_F(MatchResults, AMemberWhoClosesTheChannelAndTakesTheSeatBackBeforeTheComputerThrowsLosesItUntilTheGameEnds) {
    Device bruno(*this, "bruno");
    // Bruno's channel comes and goes while the game awaits his throw, which he holds back, or Anna's, which is hers to
    // think about while his network is bad; or he stays away while Anna's app gives his seat back and takes it again.
    struct Case {
        const char* name;
        online::Seat awaited;
        bool heTakesItBack;
        bool kept;
    };
    for (const Case& test :
         {Case{"his throw awaited", kBrunosSeat, true, true}, Case{"hers awaited", online::Seat::Owner, true, false},
          Case{"given back while he is away", kBrunosSeat, false, false}}) {
        SCOPED_TRACE(test.name);
        const std::string matchId = HostMatch(anna, bruno);
        const RulesPlay game = RulesPlay::Of(false, seeds.at(matchId));
        std::size_t thrown = 4;
        while (game.turns[thrown].seat != test.awaited)
            ++thrown;
        PlayOut(matchId, anna, bruno, 0, 0, thrown);
        const SeatOfAMatch seat(matchId, game);
        bool kept = false;
        if (!test.heTakesItBack) {
            bruno.Disconnect();
            Wait(kReconnectWindow);
        }
        for (int cycle = 0; cycle < 4 && !kept; ++cycle) {
            if (test.heTakesItBack) {
                bruno.Disconnect();
                Wait(kReconnectWindow);
            }
            const Json taken = seat.ChangeSeat(anna, kBrunosSeat, true);
            ASSERT_EQ(taken["computerSeat"], true) << cycle;
            if (test.heTakesItBack)
                bruno.Connect();
            kept = seat.ChangeSeat(test.heTakesItBack ? bruno : anna, kBrunosSeat, false)["computerSeat"] == true;
            EXPECT_EQ(kept, taken.value("untilGameEnds", false)) << cycle;
        }
        EXPECT_EQ(kept, test.kept) << "the game never moved while he held it";
        if (!bruno.IsConnected())
            bruno.Connect();
        if (!kept) {
            PlayOut(matchId, anna, bruno, 0, thrown);
            ExpectBothPaidByTheCount(game, anna, bruno);
            continue;
        }
        for (; thrown < game.turns.size(); ++thrown)
            EXPECT_TRUE(seat.Throws(anna, thrown)) << thrown;
        ExpectBothPaidByTheCount(game, anna, bruno);
    }
}

TEST_F(MatchResults, AClaimOfAFurtherGameInPlayIsNotOverWhateverWasSavedBefore) {
    Device bruno(*this, "bruno");
    const std::string matchId = HostMatch(anna, bruno);
    ExpectBothPaidByTheCount(PlayOut(matchId, anna, bruno), anna, bruno);
    // An app that is told its game was saved takes the match for over, and ends it: so it would lose a game in play.
    const struct {
        std::size_t thrown;
        const char* refusal;
    } steps[] = {{0, "ALREADY_SAVED"}, {1, "ALREADY_SAVED"}, {2, "MATCH_NOT_OVER"}, {7, "MATCH_NOT_OVER"}};
    std::size_t thrown = 0;
    for (const auto& step : steps) {
        PlayOut(matchId, anna, bruno, 1, thrown, step.thrown);
        thrown = step.thrown;
        Wait(kShortestMatch);
        EXPECT_EQ(anna.Refusal("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}})), step.refusal)
            << "after " << thrown << " throws of the next game";
    }
    ExpectBothPaidByTheCount(PlayOut(matchId, anna, bruno, 1, thrown), anna, bruno);
}

TEST_F(MatchResults, AMemberWhoLeftMidGameHasLostItAlsoAfterARestart) {
    Device bruno(*this, "bruno");
    for (const char* leaving : {"match/abandon", "match/complete"}) {
        const std::string matchId = HostMatch(anna, bruno);
        PlayOut(matchId, anna, bruno, 0, 0, 6);
        bruno.Call(leaving, {{"matchId", matchId}});
        Restart();
        anna.Connect();
        bruno.Connect();
        Wait(kShortestMatch);
        EXPECT_EQ(anna.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}, {"WON", 0}}))["currency1"],
                  5000)
            << leaving;
        EXPECT_EQ(bruno.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", anna.id}}))["currency1"], 0);
    }
}

/// How long the server leaves a member to claim a game that the referee saw end, before it pays them itself.
constexpr auto kUnclaimedPaidAfter = 10min;

TEST_F(MatchResults, AMemberWhoNeverClaimsIsPaidByTheRefereesCountOnceAfterTheTimeForAClaimAlsoAcrossARestart) {
    Device bruno(*this, "bruno");
    int seed = 1;
    while (RulesPlay::Briscola(seed).Winner() != kBrunosSeat)
        ++seed;
    const Json brunosClaim = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", anna.id}});
    const Json annasClaim = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}});
    for (const bool annaClaims : {true, false}) {
        SCOPED_TRACE(annaClaims);
        nextDraw = seed - 1;
        const std::string matchId = HostMatch(anna, bruno);
        // Bruno's app closes before it has claimed his win.
        const RulesPlay game = PlayOut(matchId, anna, bruno);
        const Balance annaBefore = anna.Wallet();
        const Balance brunoBefore = bruno.Wallet();
        const int brunosExperience = bruno.Account()["scriptData"]["scoreExperience"];
        bruno.Disconnect();
        Wait(kShortestMatch);
        if (annaClaims)
            EXPECT_EQ(anna.Event("SCORE", annasClaim)["currency1"], 0);
        else
            Restart();
        Wait(kUnclaimedPaidAfter - kShortestMatch - 1s);
        EXPECT_EQ(bruno.Wallet(), brunoBefore) << "his app may still claim it";
        Wait(1s);
        EXPECT_EQ(bruno.Wallet(), brunoBefore + Balance{5000});
        EXPECT_EQ(bruno.Account()["scriptData"]["scoreExperience"],
                  brunosExperience + 20 * std::max(game.points.player, game.points.foe) / 10);
        EXPECT_EQ(anna.Wallet(), annaBefore);
        // Nothing is paid twice: neither his late claim, nor hers, nor the next sweeps. His app hears how it ended.
        const Json late = bruno.Run("events/SCORE", brunosClaim);
        EXPECT_EQ(late["error"]["message"], "ALREADY_SAVED");
        EXPECT_EQ(late["scriptData"]["outcome"],
                  Json({{"result", "won"}, {"points", game.points.foe}, {"foePoints", game.points.player}}));
        EXPECT_EQ(anna.Refusal("SCORE", annasClaim), "ALREADY_SAVED");
        Wait(kUnclaimedPaidAfter * 2);
        EXPECT_EQ(bruno.Wallet(), brunoBefore + Balance{5000});
        EXPECT_EQ(anna.Account()["scriptData"]["userStats"]["last5"].size(), annaClaims ? 1 : 2);
        bruno.Connect();
    }
}

TEST_F(MatchResults, OnlyAGameThatTheRefereeSawEndIsPaidUnclaimedAndNotToTheMemberWhoLeftIt) {
    Device bruno(*this, "bruno");
    const std::string unended = HostMatch(anna, bruno);
    PlayOut(unended, anna, bruno, 0, 0, 6);
    bruno.Disconnect();
    Wait(kUnclaimedPaidAfter * 3);
    for (Device* member : {&anna, &bruno})
        EXPECT_EQ(member->Account()["scriptData"]["userStats"]["last5"].size(), 0);
    EXPECT_EQ(anna.Refusal("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}})), "MATCH_NOT_OVER");

    // Bruno leaves the next one mid-game: Anna's win is paid, and his loss stands as it was.
    bruno.Connect();
    const std::string left = HostMatch(anna, bruno);
    PlayOut(left, anna, bruno, 0, 0, 6);
    bruno.Call("match/abandon", {{"matchId", left}});
    const Balance annaBefore = anna.Wallet();
    Wait(kUnclaimedPaidAfter);
    EXPECT_EQ(anna.Wallet(), annaBefore + Balance{5000});
    EXPECT_EQ(bruno.Account()["scriptData"]["userStats"]["last5"].size(), 0);

    // Nor is one who deleted their account before the time, and the sweep goes on without them.
    const std::string deleted = HostMatch(bruno, anna);
    PlayOut(deleted, bruno, anna);
    ASSERT_EQ(bruno.Call("player/delete")["status"], 200);
    Wait(kUnclaimedPaidAfter);
    EXPECT_EQ(anna.Account()["scriptData"]["userStats"]["last5"].size(), 2);
    EXPECT_TRUE(logged.empty()) << testing::PrintToString(logged);
}

TEST_F(MatchResults, AWinNeverClaimedIsPaidToItsWinnerOnceThoughThePairPlayedAgainAndBothAreTold) {
    Device bruno(*this, "bruno");
    anna.Event("CHANGE_NAME", {{"newName", "Anna"}, {"forFree", true}});
    int seed = 1;
    while (RulesPlay::Briscola(seed).Winner() != kBrunosSeat)
        ++seed;
    nextDraw = seed - 1;
    const std::string first = HostMatch(anna, bruno);
    const RulesPlay game = PlayOut(first, anna, bruno);
    // Neither claims it, and they meet again at once: Bruno leaves that one, and both claim it.
    const std::string second = HostMatch(anna, bruno);
    PlayOut(second, anna, bruno, 0, 0, 2);
    bruno.Call("match/abandon", {{"matchId", second}});
    Wait(kShortestMatch);
    const Balance annaBefore = anna.Wallet();
    const Balance brunoBefore = bruno.Wallet();
    const auto claim = [](const Device& opponent, const std::string& matchId) {
        return Device::ScoreBody({{"LEV", 4}, {"OPP_ID", opponent.id}, {"MATCH_ID", matchId}, {"WON", 0}});
    };
    EXPECT_EQ(anna.Event("SCORE", claim(bruno, second))["outcome"]["result"], "won");
    EXPECT_EQ(bruno.Event("SCORE", claim(anna, second))["outcome"]["result"], "lost");
    for (Device* member : {&anna, &bruno})
        member->Take("GAME_PAID");

    Wait(kUnclaimedPaidAfter);
    EXPECT_EQ(bruno.Wallet(), brunoBefore + Balance{5000});
    EXPECT_EQ(anna.Wallet(), annaBefore + Balance{5000});
    // Each running app hears what the server paid it, and how the game went.
    const int winnersPoints = std::max(game.points.player, game.points.foe);
    const int losersPoints = std::min(game.points.player, game.points.foe);
    const std::vector<Json> brunoTold = bruno.Take("GAME_PAID");
    ASSERT_EQ(brunoTold.size(), 1U);
    EXPECT_EQ(brunoTold[0]["matchId"], first);
    EXPECT_EQ(brunoTold[0]["opponent"], Json({{"id", anna.id}, {"name", "Anna"}}));
    EXPECT_EQ(brunoTold[0]["outcome"],
              Json({{"result", "won"}, {"points", winnersPoints}, {"foePoints", losersPoints}}));
    EXPECT_EQ(brunoTold[0]["currency1"], 5000);
    const std::vector<Json> annaTold = anna.Take("GAME_PAID");
    ASSERT_EQ(annaTold.size(), 1U);
    EXPECT_EQ(annaTold[0]["outcome"]["result"], "lost");
    EXPECT_EQ(annaTold[0]["currency1"], 0);

    Wait(kUnclaimedPaidAfter * 2);
    EXPECT_EQ(bruno.Wallet(), brunoBefore + Balance{5000});
    EXPECT_TRUE(bruno.Take("GAME_PAID").empty());
    EXPECT_EQ(bruno.Refusal("SCORE", claim(anna, first)), "ALREADY_SAVED");
    EXPECT_EQ(bruno.Account()["scriptData"]["userStats"]["last5"], Json({false, true}));
}

TEST_F(MatchResults, ClaimsOfManyMatchesOfOnePairWithinASecondAreEachAnsweredWithTheirOwnMatch) {
    Restart({{"editions", {{"BRISCOLA", {{"shortestMatchSeconds", 0}}}}}});
    Device bruno(*this, "bruno");
    anna.Connect();
    // The leaver loses: Anna leaves every third match, Bruno the others, all within the same second.
    constexpr int kMatches = 12;
    std::vector<std::string> matches;
    for (int match = 0; match < kMatches; ++match) {
        matches.push_back(HostMatch(anna, bruno));
        PlayOut(matches.back(), anna, bruno, 0, 0, 2);
        (match % 3 == 0 ? anna : bruno).Call("match/abandon", {{"matchId", matches.back()}});
    }
    const auto claim = [&](const Device& opponent, int match) {
        return Device::ScoreBody({{"LEV", 4}, {"OPP_ID", opponent.id}, {"MATCH_ID", matches[match]}});
    };
    // An app that names no match closes the latest.
    EXPECT_EQ(anna.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}}))["outcome"]["result"], "won");
    EXPECT_EQ(anna.Refusal("SCORE", claim(bruno, kMatches - 1)), "ALREADY_SAVED");
    for (int match = kMatches - 2; match >= 0; --match) {
        const bool annaLeft = match % 3 == 0;
        EXPECT_EQ(anna.Event("SCORE", claim(bruno, match))["outcome"]["result"], annaLeft ? "lost" : "won") << match;
        EXPECT_EQ(bruno.Event("SCORE", claim(anna, match))["outcome"]["result"], annaLeft ? "won" : "lost") << match;
    }
    EXPECT_EQ(anna.Refusal("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}, {"MATCH_ID", "none"}})),
              "NO_SUCH_MATCH");
    // Four matches lost, eight won, each paid once.
    EXPECT_EQ(anna.Wallet().coins, 5000 + 8 * 5000);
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

TEST_F(MatchResults, WheelsLeftUnspunDoNotGrowTheRecordThatEveryCallWrites) {
    Device spinner(*this, "spinner", "SCOPA");
    Device keeper(*this, "keeper", "SCOPA");
    for (int match = 0; match < 12; ++match) {
        for (Device* device : {&spinner, &keeper})
            device->Score({{"SCORE_EXPERIENCE", 1200}});
        while (!spinner.Run("events/REDEEM_REWARD", {{"type", "LUCKY_WHEEL"}}).contains("error")) {
        }
    }
    const Json kept = keeper.Account()["scriptData"]["playerData"]["gameData"]["SCOPA"];
    ASSERT_GE(kept["status"].get<int>(), 19);
    EXPECT_EQ(kept["levelBonuses"].size(), kept["status"].get<std::size_t>() - 1);
    EXPECT_EQ(spinner.Account()["scriptData"]["playerData"]["gameData"]["SCOPA"]["levelBonuses"], Json::array());

    server.reset();
    {
        server::Database database(folder.Path());
        const auto written = [&](const Device& device) {
            return database.First("SELECT length(state) FROM progress WHERE player = ?", {device.id})->Number(0);
        };
        EXPECT_EQ(written(keeper), written(spinner));
    }
    Restart();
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
