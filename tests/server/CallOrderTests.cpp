#include "server/ServerTest.h"

// A modified app that takes steps back, skips or repeats them, to choose its deal, its opponent's loss or its pay.

namespace {

class CallOrder : public ServerTest {
protected:
    CallOrder() {
        for (Device* player : {&honest, &cheat, &other})
            player->Connect();
    }

    /// Gives the search's ticket.
    static Json Search(Device& player) { return player.Call("lobby/find", {{"extra", {{"chat", true}}}})["data"]; }

    static bool Owns(const Json& lobby, const Device& player) { return lobby.at("ownerId") == player.id; }

    Device honest{*this, "honest"};
    Device cheat{*this, "cheat"};
    Device other{*this, "other"};
};

/// How a member can leave their seat once they have seen the deal.
enum class Leaving { Leave, CancelSearch, CloseChannel, NeverReady, NeverCreate };

struct LeavingCase {
    const char* name;
    Leaving way;
    bool cheatOwns;
};

TEST_F(CallOrder, AMemberWhoLeavesTheirSeatAfterSeeingTheDealGetsItAndTheSeatBackWhenSeatedAgain) {
    const LeavingCase cases[] = {
        {"leaves as the guest", Leaving::Leave, false},       {"leaves as the owner", Leaving::Leave, true},
        {"cancels the search", Leaving::CancelSearch, false}, {"closes the channel", Leaving::CloseChannel, true},
        {"never says ready", Leaving::NeverReady, false},     {"never creates the match", Leaving::NeverCreate, true},
    };
    for (const LeavingCase& test : cases) {
        SCOPED_TRACE(test.name);
        Device& first = test.cheatOwns ? cheat : honest;
        Device& second = test.cheatOwns ? honest : cheat;
        nextDraw = 10 + static_cast<int>(&test - cases);
        const Json firstTicket = Search(first);
        const Json secondTicket = Search(second);
        const Json seen = FullLobby(cheat);
        ASSERT_FALSE(seen.is_null());
        ASSERT_EQ(Owns(seen, cheat), test.cheatOwns);
        honest.Call("lobby/ready", {{"lobbyId", seen["lobbyId"]}, {"isReady", true}});

        switch (test.way) {
        case Leaving::Leave: cheat.Call("lobby/leave", {{"lobbyId", seen["lobbyId"]}}); break;
        case Leaving::CancelSearch: cheat.Call("lobby/cancelFind", test.cheatOwns ? firstTicket : secondTicket); break;
        case Leaving::CloseChannel:
            cheat.Disconnect();
            cheat.Connect();
            break;
        case Leaving::NeverReady:
            Wait(61s);
            Search(honest);
            break;
        case Leaving::NeverCreate:
            cheat.Call("lobby/ready", {{"lobbyId", seen["lobbyId"]}, {"isReady", true}});
            Wait(61s);
            Search(honest);
            break;
        }
        // The server would draw another deal for a new seating.
        nextDraw = 100 + static_cast<int>(&test - cases);
        Search(cheat);
        const Json again = FullLobby(cheat);
        ASSERT_FALSE(again.is_null());
        EXPECT_NE(again["lobbyId"], Json());
        EXPECT_EQ(again["seed"], seen["seed"]);
        EXPECT_EQ(Owns(again, cheat), test.cheatOwns);
        for (const Json& member : again["members"])
            EXPECT_EQ(member["extra"]["seed"], seen["seed"]);
        EXPECT_EQ(FullLobby(honest), again);
        for (Device* player : {&honest, &cheat})
            player->Call("lobby/leave", {{"lobbyId", again["lobbyId"]}});
        Wait(11min);
    }
}

TEST_F(CallOrder, ADealLeftStandsOnlyForTheSameTwoUntilTheirMatchIsCreatedOrTenMinutesHavePassed) {
    // Two accounts of one person are seated together, see the deal, and one leaves; the other, whichever seat the deal
    // favours, searches again and meets a stranger. Each time, the stranger's table has a deal of its own.
    for (int seating = 0; seating < 10; ++seating) {
        SCOPED_TRACE(seating);
        nextDraw = 100 + 2 * seating;
        Search(cheat);
        Search(other);
        const Json seen = FullLobby(cheat);
        (seating % 2 == 0 ? other : cheat).Call("lobby/leave", {{"lobbyId", seen["lobbyId"]}});
        Device& carrier = seating % 2 == 0 ? cheat : other;
        Search(honest);
        Search(carrier);
        const Json stranger = FullLobby(honest);
        EXPECT_EQ(stranger["numMembers"], 2);
        EXPECT_NE(stranger["seed"], seen["seed"]);
        for (Device* player : {&honest, &carrier})
            player->Call("lobby/leave", {{"lobbyId", stranger["lobbyId"]}});
        Wait(11min);
    }

    // The same two seated again are dealt the same, each in the same seat, until a match of theirs is created.
    nextDraw = 20;
    Search(cheat);
    Search(honest);
    const Json seen = FullLobby(cheat);
    ASSERT_TRUE(Owns(seen, cheat));
    cheat.Call("lobby/leave", {{"lobbyId", seen["lobbyId"]}});
    Search(honest);
    Search(cheat);
    const Json lobby = FullLobby(cheat);
    EXPECT_EQ(lobby["seed"], seen["seed"]);
    EXPECT_TRUE(Owns(lobby, cheat));
    for (Device* player : {&honest, &cheat})
        player->Call("lobby/ready", {{"lobbyId", lobby["lobbyId"]}, {"isReady", true}});
    const int seed = lobby["seed"];
    const Json state = {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}};
    EXPECT_EQ(cheat.Call("match/create", {{"opponents", {{{"id", honest.id}}}}, {"state", state}})["status"], 200);

    // A deal that became a match stands no more, and one left stands for ten minutes.
    nextDraw = 40;
    Search(cheat);
    Search(honest);
    const Json next = FullLobby(cheat);
    EXPECT_EQ(next["seed"], 41);
    cheat.Call("lobby/leave", {{"lobbyId", next["lobbyId"]}});
    honest.Call("lobby/leave", {{"lobbyId", next["lobbyId"]}});
    Wait(601s);
    nextDraw = 50;
    Search(cheat);
    Search(honest);
    EXPECT_EQ(FullLobby(cheat)["seed"], 51);
}

TEST_F(CallOrder, ManyMatchesOfOnePlayerAtOncePayThemNoFasterThanOneGameInEachShortestMatch) {
    // Five accounts of one person play both sides of a match each with the first, as fast as calls go, and then claim
    // every win at once.
    std::vector<std::unique_ptr<Device>> accounts;
    std::vector<std::string> matches;
    for (int account = 0; account < 5; ++account) {
        accounts.push_back(std::make_unique<Device>(*this, "account " + std::to_string(account)));
        Device& loser = *accounts.back();
        const bool ownerWins = RulesPlay::Of(false, 1).Winner() == online::Seat::Owner;
        matches.push_back(ownerWins ? HostMatch(cheat, loser) : HostMatch(loser, cheat));
        if (account == 2) {
            Restart();
            cheat.Connect();
        }
        if (ownerWins)
            PlayOut(matches.back(), cheat, loser);
        else
            PlayOut(matches.back(), loser, cheat);
    }
    const auto claim = [&](int account) {
        return cheat.Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", accounts.at(account)->id}}));
    };
    Wait(kShortestMatch);
    EXPECT_EQ(claim(0).value("/scriptData/currency1"_json_pointer, 0), 5000);
    for (int account = 1; account < 5; ++account)
        EXPECT_EQ(claim(account).value("/error/message"_json_pointer, ""), "MATCH_TOO_SHORT") << account;
    Restart();
    for (int account = 1; account < 5; ++account) {
        Wait(kShortestMatch);
        EXPECT_EQ(claim(account).value("/scriptData/currency1"_json_pointer, 0), 5000) << account;
    }
    EXPECT_EQ(cheat.Wallet().coins, 5000 + 5 * 5000);
    for (const auto& account : accounts)
        EXPECT_EQ(account->Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", cheat.id}, {"WON", 1}}))
                      .value("/scriptData/currency1"_json_pointer, -1),
                  0);
}

TEST_F(CallOrder, AMemberWhoTellsTheOtherThatTheyLeftHasLostTheGameWhateverIsThrownAfter) {
    // The honest app gives the seat of an opponent who says they left to its computer and follows their throws no
    // more, so that its table and the referee's part: its next throw is out of turn by the referee's.
    const std::string matchId = HostMatch(honest, cheat);
    const RulesPlay play = RulesPlay::Of(false, seeds.at(matchId));
    std::size_t cheatsTurn = 2;
    while (play.turns.at(cheatsTurn).seat != online::Seat::Guest)
        ++cheatsTurn;
    std::size_t honestsNext = cheatsTurn;
    while (play.turns.at(honestsNext).seat != online::Seat::Owner)
        ++honestsNext;
    PlayOut(matchId, honest, cheat, 0, 0, cheatsTurn);
    const Json leaving = {{"command", "LEAVE_GAME"}, {"profileId", cheat.id}, {"abandoned", 2}};
    cheat.Call("messaging/send", {{"toProfileIds", {cheat.id, honest.id}}, {"content", leaving}});
    EXPECT_EQ(honest.Take("INCOMING").size(), 1U) << "the app still learns that its opponent left";
    Restart();
    for (Device* player : {&honest, &cheat})
        player->Connect();
    honest.Call("match/submitTurn", {{"matchId", matchId}, {"state", play.turns.at(honestsNext).record}});
    cheat.Call("match/submitTurn", {{"matchId", matchId}, {"state", play.turns.at(cheatsTurn).record}});
    cheat.Call("match/abandon", {{"matchId", matchId}});

    Wait(kShortestMatch);
    for (Device* player : {&honest, &cheat}) {
        const std::string& opponent = player == &honest ? cheat.id : honest.id;
        EXPECT_EQ(
            player->Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", opponent}, {"WON", 1}}))["currency1"],
            player == &honest ? 5000 : 0);
    }
}

TEST_F(CallOrder, AFurtherFriendlyGameStakedOnlyToBeSavedIfWonGainsItsWinnerNothing) {
    Restart({{"online", {{"friendlyStake", 1000}}}});
    for (Device* member : {&honest, &cheat})
        member->Connect();
    const Json stake = {{"reason", "Table friendlyMatch"}, {"qty", 1000}, {"qty2", 0}};
    const auto claim = [&](Device& member, const Device& other) {
        return member.Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", other.id}}));
    };
    for (Device* member : {&honest, &cheat})
        member->Event("USE_CURRENCY", stake);
    const std::string matchId = HostMatch(honest, cheat, true);
    PlayOut(matchId, honest, cheat);
    Wait(kShortestMatch);
    claim(honest, cheat);
    claim(cheat, honest);

    // Before each further game the cheater stakes, and saves it if they won it; they leave the match at the first
    // that they lose, without saving it, so that its stake stands for their next friendly match. The honest app stakes
    // the match once, at its start.
    const Balance before = cheat.Wallet();
    int won = 0;
    for (int game = 1;; ++game) {
        SCOPED_TRACE(game);
        cheat.Event("USE_CURRENCY", stake);
        const RulesPlay play = PlayOut(matchId, honest, cheat, game);
        Wait(kShortestMatch);
        if (game == 2)
            Restart({{"online", {{"friendlyStake", 1000}}}});
        EXPECT_EQ(claim(honest, cheat).value("/error/message"_json_pointer, ""), "STAKE_NOT_PAID");
        if (play.Winner() != online::Seat::Guest)
            break;
        ++won;
        const Json saved = claim(cheat, honest);
        EXPECT_EQ(saved.value("/scriptData/currency1"_json_pointer, -1), 0) << saved;
        EXPECT_EQ(saved.value("/scriptData/stakeBack/currency1"_json_pointer, 0), 1000) << saved;
    }
    ASSERT_GT(won, 0) << "pick a deal whose further games the guest wins before losing one";
    EXPECT_EQ((cheat.Wallet() - before).coins, -1000) << "the stake that stands";
    EXPECT_EQ(cheat.Event("USE_CURRENCY", stake).value("stakeStood", false), true);
}

TEST_F(CallOrder, AMemberWhoEndsAGameInPlayWithoutAWordIsReportedToTheOtherAppOnceSoThatItsPlayerIsPaid) {
    for (const char* leaving : {"match/abandon", "match/complete"}) {
        SCOPED_TRACE(leaving);
        const std::string matchId = HostMatch(honest, cheat);
        PlayOut(matchId, honest, cheat, 0, 0, 5);
        honest.Take("INCOMING");
        cheat.Call(leaving, {{"matchId", matchId}});
        cheat.Call("match/abandon", {{"matchId", matchId}});
        const std::vector<Json> told = honest.Take("INCOMING");
        ASSERT_EQ(told.size(), 1U);
        EXPECT_EQ(told[0]["message"]["content"]["command"], "LEAVE_GAME");
        EXPECT_EQ(told[0]["message"]["from"]["id"], cheat.id);
        Wait(kShortestMatch);
        EXPECT_EQ(honest.Event("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", cheat.id}}))["currency1"], 5000);
    }
    // The app that says it leaves is not told of twice, and a match played out ends without a word.
    const std::string matchId = HostMatch(honest, cheat);
    const Json leaving = {{"command", "LEAVE_GAME"}, {"profileId", cheat.id}};
    cheat.Call("messaging/send", {{"toProfileIds", {cheat.id, honest.id}}, {"content", leaving}});
    cheat.Call("match/abandon", {{"matchId", matchId}});
    EXPECT_EQ(honest.Take("INCOMING").size(), 1U);
    const std::string played = HostMatch(honest, cheat);
    PlayOut(played, honest, cheat);
    cheat.Call("match/complete", {{"matchId", played}});
    EXPECT_TRUE(honest.Take("INCOMING").empty());
}

/// How the honest member leaves after the first game of a match.
enum class GoingHome { EndsAndCloses, EndsAndStays, ClosesTheApp, ThrowsFirstAndEnds };

TEST_F(CallOrder, AFurtherGameThatTheOtherNeverTookPartInIsNobodysToWinOrLose) {
    const struct {
        const char* name;
        GoingHome way;
    } cases[] = {{"ends the match and closes the channel", GoingHome::EndsAndCloses},
                 {"ends the match and stays online", GoingHome::EndsAndStays},
                 {"closes the app without a word", GoingHome::ClosesTheApp},
                 {"leads the next game and then ends the match", GoingHome::ThrowsFirstAndEnds}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The guest leads every game of Briscola; the honest member leads the next one only in the last case.
        const bool honestOwns = test.way != GoingHome::ThrowsFirstAndEnds;
        Device& owner = honestOwns ? honest : cheat;
        Device& guest = honestOwns ? cheat : honest;
        const std::string matchId = HostMatch(owner, guest);
        PlayOut(matchId, owner, guest);
        Wait(kShortestMatch);
        for (Device* member : {&honest, &cheat})
            member->Event("SCORE",
                          Device::ScoreBody({{"LEV", 4}, {"OPP_ID", member == &honest ? cheat.id : honest.id}}));
        const Json before = honest.Account()["scriptData"]["playerData"]["gameData"]["BRISCOLA"];
        const Balance cheatHad = cheat.Wallet();

        const RulesPlay next = RulesPlay::Of(false, RulesPlay::Of(false, seeds.at(matchId)).nextSeed);
        const auto send = [&](Device& member, const Json& record) {
            return member.Call("match/submitTurn", {{"matchId", matchId}, {"state", record}}).at("data");
        };
        std::size_t from = 0;
        if (test.way == GoingHome::ThrowsFirstAndEnds) {
            EXPECT_EQ(send(honest, next.turns[from++].record)["counted"], true);
        }
        if (test.way != GoingHome::ClosesTheApp)
            honest.Call("match/complete", {{"matchId", matchId}});
        if (test.way != GoingHome::EndsAndStays)
            honest.Disconnect();

        // The cheater throws its card of the next game, asks for the honest seat for its computer, and throws for it.
        send(cheat, next.turns[from++].record);
        Wait(61s);
        const online::Seat honestSeat = honestOwns ? online::Seat::Owner : online::Seat::Guest;
        EXPECT_EQ(send(cheat, online::Write(online::SeatChange{.seat = honestSeat, .taken = true}))["computerSeat"],
                  false);
        for (; from < next.turns.size(); ++from) {
            if (next.turns[from].seat == honestSeat) {
                EXPECT_EQ(send(cheat, next.turns[from].record)["counted"], false) << from;
            }
        }
        Wait(11min);
        EXPECT_NE(cheat.Refusal("SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", honest.id}})), "");
        EXPECT_EQ(cheat.Wallet(), cheatHad);
        if (test.way != GoingHome::EndsAndStays)
            honest.Connect();
        EXPECT_EQ(honest.Account()["scriptData"]["playerData"]["gameData"]["BRISCOLA"], before)
            << "the server saved the honest member a game that they never played";
    }
}

TEST_F(CallOrder, ATurnWhoseCallFailsCountsForNothingAndTakesNoSeat) {
    const struct {
        const char* name;
        Json version;
        bool quotaUsedUp;
    } cases[] = {{"a version that is no number", "x", false}, {"turns beyond the member's quota", 1, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string matchId = HostMatch(honest, cheat);
        const auto send = [&](const Json& record) {
            return cheat.Call("match/submitTurn", {{"matchId", matchId}, {"version", test.version}, {"state", record}});
        };
        // Long enough away that the cheater's computer may have the honest seat, though the server's own clock has
        // not given it yet.
        honest.Disconnect();
        now += 31s;
        // The cheater fills its share of the match's turns by giving the honest seat back and taking it again.
        const auto change = [&](bool taken) {
            return cheat.Call(
                "match/submitTurn",
                {{"matchId", matchId},
                 {"state", online::Write(online::SeatChange{.seat = online::Seat::Owner, .taken = taken})}});
        };
        for (int cycle = 0; test.quotaUsedUp && change(true)["status"] == 200; ++cycle) {
            ASSERT_LT(cycle, 1000);
            ASSERT_EQ(change(false)["status"], 200);
        }
        const RulesPlay play = RulesPlay::Of(false, seeds.at(matchId));
        ASSERT_EQ(play.turns[0].seat, online::Seat::Guest);
        EXPECT_NE(send(play.turns[0].record)["status"], 200);
        EXPECT_NE(send(online::Write(online::SeatChange{.seat = online::Seat::Owner, .taken = true}))["status"], 200);
        // Had the referee kept what the failed calls did, the honest seat would be the cheater's computer's, and the
        // game would await its throw.
        ASSERT_EQ(play.turns[1].seat, online::Seat::Owner);
        EXPECT_EQ(cheat.Call("match/submitTurn", {{"matchId", matchId}, {"state", play.turns[1].record}})
                      .value("/data/counted"_json_pointer, true),
                  false);
        honest.Connect();
        if (!test.quotaUsedUp) {
            const Json again = cheat.Call("match/submitTurn", {{"matchId", matchId}, {"state", play.turns[0].record}});
            EXPECT_EQ(again.value("/data/counted"_json_pointer, false), true);
            EXPECT_EQ(again.value("/data/turn"_json_pointer, 0), 1);
        }
        cheat.Call("match/abandon", {{"matchId", matchId}});
    }
}

TEST_F(CallOrder, AnUnfinishedMatchThatARestartFindsADayOldIsNotPaidByItsFirstClaim) {
    const std::string matchId = HostMatch(honest, cheat);
    PlayOut(matchId, honest, cheat, 0, 0, 6);
    // The server was away while the match grew older than a day, and is back before its sweep has deleted it.
    now += 25h;
    Restart();
    const Json forged = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", honest.id}, {"PLY_SCORE", 120}, {"OPP_SCORE", 0}});
    EXPECT_EQ(cheat.Refusal("SCORE", forged), "NO_SUCH_MATCH");
}

TEST_F(CallOrder, ABlockedPlayerSeesTheBlockerAndReachesThemOnlyWhileTheirUnendedMatchIsStillPlayed) {
    const std::string matchId = HostMatch(honest, cheat);
    PlayOut(matchId, honest, cheat, 0, 0, 3);
    // The seat whose throw the match awaits goes to the other's computer, which is the match's last turn.
    Wait(1min);
    honest.Event("ADD_REMOVE_FROM_LIST_NEW",
                 {{"type", "add"}, {"list", "block"}, {"playerObj", {{"playerId", cheat.id}}}});
    // Both apps are killed, and neither ever ends the match; the blocked one comes back and watches.
    const auto seen = [&](std::chrono::seconds quiet) {
        Wait(quiet);
        Restart();
        cheat.Connect();
        cheat.Call("presence/watch", {{"profileIds", {honest.id}}});
        honest.Connect();
        cheat.Call("messaging/send", {{"toProfileIds", {honest.id}}, {"content", {{"command", "PLAYER_READY"}}}});
        const std::vector<Json> told = cheat.Take("INCOMING");
        return std::pair(!told.empty() && told.back().value("online", false), honest.Take("INCOMING").size());
    };
    EXPECT_EQ(seen(5min), std::pair(true, std::size_t{1})) << "a match paused for a while is still theirs to finish";
    // Nobody plays it, so the server plays the game out for both at the table's pace, and then it lies quiet.
    for (int sweep = 0; sweep < 100; ++sweep)
        Wait(20s);
    EXPECT_EQ(seen(11min), std::pair(false, std::size_t{0})) << "a match that nobody plays any more";
}

} // namespace
