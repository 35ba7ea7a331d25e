/*
 * Plays the online side of the server through simulated devices: a test makes calls as Anna, Bruno
 * or Carla, then checks the answers and the events left in their inboxes. The fixture's helpers
 * build on one another, from a search to a lobby to a match, so that a test can start at the stage
 * it needs. Time moves on through Wait and now. Turns come from a RulesPlay game dealt from the
 * same seed as the match, which tells both the record to send and the seat that sends it.
 */
#include "server/ServerTest.h"

namespace {

class Online : public ServerTest {
protected:
    // The devices are built before this body runs, although they are declared at the end of the
    // class, so all three can connect here.
    Online() {
        for (Device* player : {&anna, &bruno, &carla})
            player->Connect();
    }

    // The device brings seed 7 while the fixture's is 1, so a test can tell whose seed a member
    // ended up with. The data returned is also the body that lobby/cancelFind takes.
    static Json Search(Device& player) { return player.Call("lobby/find", {{"extra", {{"seed", 7}}}})["data"]; }

    /// Takes Anna and Bruno as far as "STARTING".
    std::string StartLobby() {
        // Anna has to search first: that makes her the owner and members[0], which the tests rely
        // on when they map Seat::Owner to her, and MatchRequest names Bruno as the opponent.
        Search(anna);
        Search(bruno);
        // If the two were not seated, at throws here, rather than letting the test go on with an
        // empty id.
        const std::string lobbyId = FullLobby(anna).at("lobbyId");
        for (Device* player : {&anna, &bruno})
            player->Call("lobby/ready", {{"lobbyId", lobbyId}, {"isReady", true}});
        return lobbyId;
    }

    /// The owner's request, with the deal of the server's seed as the app makes it.
    Json MatchRequest() const {
        return {{"opponents", {{{"id", bruno.id}}}},
                {"state", {{"seed", seed}, {"deck", RulesPlay::CompactDeal(seed)}}}};
    }

    std::string StartMatch() {
        StartLobby();
        const std::string matchId = anna.Call("match/create", MatchRequest()).at("data").at("matchId");
        seeds[matchId] = seed;
        return matchId;
    }

    /// As the server draws it here.
    static constexpr int seed = 1;

    Device anna{*this, "anna"};
    Device bruno{*this, "bruno"};
    Device carla{*this, "carla"};
};

// Follows one match from the search to the end of its lobby. Bruno never throws, so the test also
// sees his seat pass to the computer.
TEST_F(Online, TwoSearchersAreSeatedStartedAndGivenOneMatch) {
    const std::string lobbyId = StartLobby();
    const Json members = FullLobby(bruno)["members"];
    EXPECT_EQ(members[0]["profileId"], anna.id);
    EXPECT_EQ(members[0]["team"], "tm_1");
    EXPECT_EQ(members[1]["team"], "tm_2");
    for (const Json& member : members)
        EXPECT_EQ(member["extra"]["seed"], seed) << "the server's, whatever the devices brought";
    EXPECT_EQ(members[1]["extra"]["profileId"], bruno.id);

    // The guest is refused, the owner accepted, and the owner's second request refused, so a lobby
    // gives one match and only at its owner's word.
    EXPECT_EQ(bruno.Call("match/create", MatchRequest())["status"], 403);
    EXPECT_EQ(anna.Call("match/create", MatchRequest())["status"], 200);
    EXPECT_EQ(anna.Call("match/create", MatchRequest())["status"], 403);
    Wait(10min);
    for (Device* player : {&anna, &bruno}) {
        // Take removes the events it returns. After the four kinds below have been taken, the
        // empty inbox shows that ten minutes brought nothing further, such as a second change of
        // Bruno's seat.
        EXPECT_EQ(player->Take("STARTING").size(), 1U);
        const std::vector<Json> created = player->Take("CREATE_MATCH");
        ASSERT_EQ(created.size(), 1U);
        // The match goes by the id of the lobby it came from.
        EXPECT_EQ(created[0]["matchId"], lobbyId);
        EXPECT_EQ(created[0]["status"], MatchRequest()["state"]);
        EXPECT_EQ(player->Take("DISBANDED").at(0)["reason"]["code"], 80000);
        // Bruno, who throws first, never did: his seat went to Anna's computer.
        const std::vector<Json> seats = player->Take("SUBMIT_TURN");
        ASSERT_EQ(seats.size(), 1U);
        EXPECT_EQ(seats[0]["status"], online::Write(online::SeatChange{online::Seat::Guest, true}));
        EXPECT_TRUE(player->inbox->events.empty());
    }
}

TEST_F(Online, TurnsReachBothPlayersInOrderFromMembersOnlyAndAcrossARestart) {
    const std::string matchId = StartMatch();
    // Dealt from the seed of the match, so the turn at index 0 is the one the server numbers 1.
    const RulesPlay game = RulesPlay::Briscola(seed);
    // The return type is spelled out because a lambda would otherwise return a copy of the device,
    // and calls would go through the copy.
    const auto thrower = [&](std::size_t index) -> Device& {
        return game.turns.at(index).seat == online::Seat::Owner ? anna : bruno;
    };
    const auto turn = [&](Device& player, std::size_t index) {
        return player.Call("match/submitTurn", {{"matchId", matchId}, {"state", game.turns.at(index).record}});
    };
    // Carla sits in neither seat. Her refused turn must not use up a number, since the first real
    // one is still expected to be turn 1.
    EXPECT_EQ(turn(carla, 0)["status"], 403);
    EXPECT_EQ(carla.Call("match/abandon", {{"matchId", matchId}})["status"], 403);
    EXPECT_EQ(turn(thrower(0), 0)["data"]["turn"], 1);
    thrower(0).Repeat();
    // Checks that both players, the thrower included, got exactly these turns since the last
    // check. Indexes count from 0 and turns from 1: expectTurns(1, 2) wants turns 2 and 3 with the
    // records at 1 and 2. The size is asserted first because the loop indexes by it; a failure
    // there leaves the lambda, not the test.
    const auto expectTurns = [&](std::size_t first, std::size_t count) {
        for (Device* player : {&anna, &bruno}) {
            const std::vector<Json> turns = player->Take("SUBMIT_TURN");
            ASSERT_EQ(turns.size(), count);
            for (std::size_t index = first; index < first + count; ++index) {
                EXPECT_EQ(turns[index - first]["turn"], index + 1);
                EXPECT_EQ(turns[index - first]["status"], game.turns[index].record);
                EXPECT_EQ(turns[index - first]["from"]["id"], thrower(index).id);
            }
        }
    };
    expectTurns(0, 1);
    Restart();
    // Both connect again before the next turn is sent, so that expectTurns(1, 2) can find it in
    // their inboxes.
    anna.Connect();
    bruno.Connect();
    // The referee follows the match across the restart.
    EXPECT_EQ(turn(thrower(1), 1)["data"]["counted"], true);
    EXPECT_EQ(turn(thrower(2), 2)["data"]["turn"], 3);
    // Nor is any other record a turn of the match: the apps send each other the rest as messages.
    const Json note = {{"command", "MM15"}, {"param3", "ciao"}};
    EXPECT_EQ(anna.Call("match/submitTurn", {{"matchId", matchId}, {"state", note}})["status"], 400);
    expectTurns(1, 2);
    EXPECT_EQ(anna.Call("match/complete", {{"matchId", matchId}})["status"], 200);
    EXPECT_EQ(bruno.Call("match/complete", {{"matchId", matchId}})["status"], 200);
    // Once both members have completed the match, a further turn is still answered, but it does
    // not count.
    EXPECT_EQ(turn(thrower(3), 3)["data"]["counted"], false);
}

TEST_F(Online, TurnsMissedWhileAChannelWasDownAreFetchedInOrderOnceByMembersOnlyAcrossARestart) {
    const std::string matchId = StartMatch();
    const RulesPlay game = RulesPlay::Briscola(seed);
    const auto turn = [&](std::size_t index) {
        Device& thrower = game.turns.at(index).seat == online::Seat::Owner ? anna : bruno;
        return thrower.Call("match/submitTurn", {{"matchId", matchId}, {"state", game.turns.at(index).record}});
    };
    // Fetches the turns numbered above "after", so 2 gives only turn 3, and returns their numbers
    // in the order received. Each record is compared with the game's at number - 1.
    const auto turnsAfter = [&](Device& player, int after) {
        std::vector<int> numbers;
        const Json answer = player.Call("match/turns", {{"matchId", matchId}, {"after", after}});
        for (const Json& missed : answer["data"]["turns"]) {
            const int number = missed["turn"];
            EXPECT_EQ(missed["status"], game.turns.at(number - 1).record) << number;
            numbers.push_back(number);
        }
        return numbers;
    };
    carla.Disconnect();
    EXPECT_EQ(turn(0)["data"]["turn"], 1);
    EXPECT_EQ(turn(1)["data"]["turn"], 2);
    Restart();
    anna.Connect();
    bruno.Connect();
    carla.Connect();
    EXPECT_EQ(turn(2)["data"]["turn"], 3);

    // The player who did not throw the third turn. Their inbox is looked at after the fetches,
    // which must not have emptied it.
    const Device& down = game.turns.at(2).seat == online::Seat::Owner ? bruno : anna;
    using Numbers = std::vector<int>;
    EXPECT_EQ(turnsAfter(anna, 0), Numbers({1, 2, 3}));
    EXPECT_EQ(turnsAfter(bruno, 2), Numbers({3}));
    EXPECT_FALSE(down.inbox->events.empty());
    EXPECT_EQ(carla.Call("match/turns", {{"matchId", matchId}, {"after", 0}})["status"], 403);
}

TEST_F(Online, AMemberWhoFloodsAMatchWithTurnsIsRefusedSoonWhileTheOthersThrowsStillCount) {
    const std::string matchId = StartMatch();
    // Only a throw that counts, or a change of who plays a seat, is kept: Anna's app gives the seat of Bruno, who is
    // away, back to him and has its computer take it again, over and over.
    bruno.Disconnect();
    Wait(30s);
    const auto change = [&](bool taken) {
        const Json state = online::Write(online::SeatChange{.seat = online::Seat::Guest, .taken = taken});
        return anna.Call("match/submitTurn", {{"matchId", matchId}, {"state", state}})["status"];
    };
    int accepted = 0;
    // The changes alternate, false at 0, true at 1, false at 2, so that each differs from the one
    // before. The bound of 2000 ends the loop should the server never refuse.
    while (accepted < 2000 && change(accepted % 2 == 1) == 200)
        ++accepted;
    // The server's own change of Bruno's seat at the start was told as coming from Anna's app.
    EXPECT_EQ(accepted, 999) << "a match keeps no more than a thousand turns of one member";

    // His own share is his: back, he takes his seat and throws.
    bruno.Connect();
    EXPECT_EQ(
        bruno.Call("match/submitTurn",
                   {{"matchId", matchId},
                    {"state", online::Write(online::SeatChange{online::Seat::Guest, false})}})["data"]["computerSeat"],
        false);
    // With this seed the guest leads, and nobody has thrown yet, so the first record is Bruno's to
    // send.
    const Json thrown = RulesPlay::Briscola(seed).turns.at(0).record;
    const Json answer = bruno.Call("match/submitTurn", {{"matchId", matchId}, {"state", thrown}});
    EXPECT_EQ(answer["data"]["counted"], true) << answer;
}

TEST_F(Online, AHostedMatchIsSavedOnceByEachMemberAsTheRefereeCountedItAndARematchOnceItIsPlayed) {
    const std::string matchId = StartMatch();
    const RulesPlay first = PlayOut(matchId, anna, bruno);
    // Saves the match for one member and returns whether that member won. Both claim WON as 1, so
    // the loser's 0 coins show that the game as played decides, not the claim.
    const auto save = [&](Device& member, bool soonerIsTooSoon, const RulesPlay& play) {
        const bool isOwner = &member == &anna;
        Device& other = isOwner ? bruno : anna;
        const Json body = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", other.id}, {"WON", 1}});
        // Asked of the first save only, since the wait below has already moved time on when
        // Bruno's turn comes. The refusal must not use up the match: the same body is accepted
        // after the wait.
        if (soonerIsTooSoon) {
            EXPECT_EQ(member.Refusal("SCORE", body), "MATCH_TOO_SHORT");
        }
        Wait(kShortestMatch);
        const Json saved = member.Event("SCORE", body);
        // True when the winner's seat is the member's own: for Bruno, a win by the guest makes
        // both sides false, and so equal.
        const bool won = (play.Winner() == online::Seat::Owner) == isOwner;
        EXPECT_EQ(saved["currency1"], won ? 5000 : 0);
        EXPECT_EQ(member.Refusal("SCORE", body), "ALREADY_SAVED");
        return won;
    };
    int annaWins = save(anna, true, first);
    int brunoWins = save(bruno, false, first);
    const RulesPlay rematch = PlayOut(matchId, anna, bruno, 1);
    annaWins += save(anna, false, rematch);
    brunoWins += save(bruno, false, rematch);
    EXPECT_EQ(annaWins + brunoWins, 2);
    // Each starts with 5000 coins and gets 5000 for each win, so one win apiece would leave both
    // with 10000.
    EXPECT_EQ(anna.Wallet().coins, 5000 + annaWins * 5000);
    EXPECT_EQ(bruno.Wallet().coins, 5000 + brunoWins * 5000);
}

// Each player stands for one reason not to be seated with Anna: Dario plays another edition, Elena
// cancelled, Fabio's channel closed, Carla holds an open table rather than searching, and Bruno
// has blocked her.
TEST_F(Online, ASearchMeetsNoOtherEditionOpenTableBlockedPlayerOrSearchThatEnded) {
    Device scopa(*this, "dario", "SCOPA");
    Device cancelled(*this, "elena");
    Device gone(*this, "fabio");
    for (Device* player : {&scopa, &cancelled, &gone})
        player->Connect();
    Search(scopa);
    cancelled.Call("lobby/cancelFind", Search(cancelled));
    Search(gone);
    gone.Disconnect();
    carla.Call("lobby/create");
    bruno.Event("ADD_REMOVE_FROM_LIST_NEW",
                {{"type", "add"}, {"list", "block"}, {"playerObj", {{"playerId", anna.id}}}});
    Search(bruno);
    // Anna searches twice, which must not seat her with herself.
    Search(anna);
    Search(anna);
    Wait(5s);
    EXPECT_TRUE(FullLobby(anna).is_null());

    EXPECT_EQ(anna.Event("GET_LOBBIES")["lobbies"].at(0)["profileId"], carla.id);
    EXPECT_TRUE(scopa.Event("GET_LOBBIES")["lobbies"].empty());
    // By searching, Carla gives up her table, which is gone from the list below. She meets Bruno,
    // who was waiting and so becomes the owner, though Anna was searching too.
    Search(carla);
    EXPECT_EQ(FullLobby(carla)["ownerId"], bruno.id);
    EXPECT_TRUE(anna.Event("GET_LOBBIES")["lobbies"].empty());
}

TEST_F(Online, ASearcherWhosePartnerBacksOutMeetsTheNextOne) {
    const Json entry = Search(anna);
    Search(bruno);
    const std::string lobbyId = FullLobby(bruno)["lobbyId"];
    EXPECT_EQ(carla.Call("lobby/ready", {{"lobbyId", lobbyId}, {"isReady", true}})["status"], 403);
    EXPECT_EQ(carla.Call("lobby/leave", {{"lobbyId", lobbyId}})["status"], 403);
    Search(carla);
    // Anna cancels with the entry of her search although she is already seated. That ends her
    // lobby with Bruno and frees him to meet Carla, who was left waiting.
    anna.Call("lobby/cancelFind", entry);
    Wait(2s);
    const Json lobby = FullLobby(bruno);
    // Checked first because two null lobbies would also compare equal below.
    EXPECT_FALSE(lobby.is_null());
    EXPECT_EQ(lobby, FullLobby(carla));
}

TEST_F(Online, ALobbyThatCannotBecomeAMatchEndsWithTheNetworkReason) {
    StartLobby();
    // Both are ready but nobody creates the match, so the lobby ends after about a minute. A
    // member's lost channel, tried further down, ends it at once with the same code.
    Wait(61s);
    EXPECT_EQ(bruno.Take("DISBANDED").at(0)["reason"]["code"], 40644);
    StartLobby();
    anna.Disconnect();
    EXPECT_EQ(bruno.Take("DISBANDED").at(0)["reason"]["code"], 40644);
}

TEST_F(Online, AFriendIsSeatedOnlyOnceByTheChallengerTheyAccepted) {
    const Json invitation = {{"otherUserCxIds", {bruno.cxId}}};
    // Refused until Bruno has sent Anna his acceptance. That acceptance does not serve Carla, her
    // attempt does not spend it, and Anna can use it once.
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 403);
    bruno.Call("messaging/send", {{"toProfileIds", {anna.id}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}}}});
    EXPECT_EQ(carla.Call("lobby/create", invitation)["status"], 403);
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 200);
    EXPECT_TRUE(FullLobby(bruno)["members"][1].contains("extra"));
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 403);
}

TEST_F(Online, AnOpenTableTakesOneGuest) {
    Json table = anna.Call("lobby/create", {{"isReady", true}})["data"];
    // The answer to the creation doubles as the body for joining. With isReady on both sides, the
    // table starts without any call to lobby/ready.
    table["isReady"] = true;
    EXPECT_EQ(anna.Call("lobby/join", table)["status"], 404);
    EXPECT_EQ(bruno.Call("lobby/join", table)["status"], 200);
    EXPECT_EQ(carla.Call("lobby/join", table)["status"], 404);
    EXPECT_EQ(anna.Take("STARTING").size(), 1U);
}

TEST_F(Online, AWatchReportsThePresentStateAndThenOnlyRealChanges) {
    const auto heard = [&] {
        std::vector<bool> states;
        for (const Json& event : anna.Take("INCOMING"))
            states.push_back(event["from"]["id"] == bruno.id && event["online"] == true);
        return states;
    };
    anna.Call("presence/watch", {{"profileIds", {bruno.id}}});
    // Keeps hold of the first inbox, as connecting again gives the device another one, and the
    // test needs to see the old one closed.
    const auto firstChannel = bruno.inbox;
    bruno.Connect();
    EXPECT_TRUE(firstChannel->closed);
    // Bruno's second channel and the same name in another edition must not be reported: only the
    // true that the watch began with is heard.
    Device(*this, "bruno", "SCOPA").Connect();
    EXPECT_EQ(heard(), std::vector{true});

    anna.Disconnect();
    anna.Connect();
    bruno.Disconnect();
    bruno.Connect();
    bruno.Call("presence/visibility", {{"visible", false}});
    // The watch outlives Anna's own reconnection without repeating the present state, which would
    // put another true in front. The parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(heard(), (std::vector{false, true, false}));

    anna.Call("presence/stop");
    bruno.Call("presence/visibility", {{"visible", true}});
    EXPECT_TRUE(heard().empty());
}

TEST_F(Online, TheChatStampsSendersKeepsAHundredLinesAndStaysInItsEdition) {
    const Json channel = {{"channelId", "fenwaldo:gl:multiplayer"}};
    Device scopa(*this, "dario", "SCOPA");
    scopa.Connect();
    scopa.Call("chat/connect", channel);
    bruno.Call("chat/connect", channel);
    // Posts 101 lines, 0 to 100, one more than is kept. Each claims to come from Carla, and the
    // server must put Anna's id in place of hers.
    for (int line = 0; line <= 100; ++line) {
        Json post = channel;
        post["content"] = {{"text", std::to_string(line)}, {"rich", {{"userData", {{"profileId", carla.id}}}}}};
        anna.Call("chat/post", post);
        now += 1s;
    }
    const std::vector<Json> lines = bruno.Take("INCOMING");
    ASSERT_EQ(lines.size(), 101U);
    EXPECT_EQ(lines[0]["content"]["rich"]["userData"]["profileId"], anna.id);
    EXPECT_TRUE(scopa.inbox->events.empty());
    EXPECT_TRUE(carla.inbox->events.empty());
    EXPECT_EQ(carla.Call("chat/connect", channel)["data"]["messages"],
              Json(std::vector(lines.begin() + 1, lines.end())));
}

TEST_F(Online, ARelayRoomAdmitsItsTwoPlayersAndPassesTheirTexts) {
    Restart({{"relayRooms", true}});
    // The devices connect again after the restart, since StartMatch needs them online.
    for (Device* player : {&anna, &bruno, &carla})
        player->Connect();
    StartMatch();
    const Json room = bruno.Take("ROOM_READY").at(0);
    // Carla is refused even with the right passcode, and Anna, though a player, does not get in
    // with a wrong one.
    EXPECT_EQ(carla.Call("relay/connect", room)["status"], 403);
    EXPECT_EQ(anna.Call("relay/connect", {{"lobbyId", room["lobbyId"]}, {"passcode", "guess"}})["status"], 404);
    anna.Call("relay/connect", room);
    bruno.Call("relay/connect", room);
    bruno.Call("relay/send", {{"text", "a=1"}});
    bruno.Disconnect();
    EXPECT_EQ(anna.Take("DATA"), std::vector{Json({{"netId", 1}, {"text", "a=1"}})});
    EXPECT_EQ(anna.Take("SYSTEM").back(), Json({{"op", "DISCONNECT"}, {"cxId", bruno.cxId}}));
}

} // namespace
