#include "server/ServerTest.h"

namespace {

class Online : public ServerTest {
protected:
    Online() {
        for (Device* player : {&anna, &bruno, &carla})
            player->Connect();
    }

    static Json Search(Device& player) { return player.Call("lobby/find", {{"extra", {{"seed", 7}}}})["data"]; }

    /// Takes Anna and Bruno as far as "STARTING".
    std::string StartLobby() {
        Search(anna);
        Search(bruno);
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

TEST_F(Online, TwoSearchersAreSeatedStartedAndGivenOneMatch) {
    const std::string lobbyId = StartLobby();
    const Json members = FullLobby(bruno)["members"];
    EXPECT_EQ(members[0]["profileId"], anna.id);
    EXPECT_EQ(members[0]["team"], "tm_1");
    EXPECT_EQ(members[1]["team"], "tm_2");
    for (const Json& member : members)
        EXPECT_EQ(member["extra"]["seed"], seed) << "the server's, whatever the devices brought";
    EXPECT_EQ(members[1]["extra"]["profileId"], bruno.id);

    EXPECT_EQ(bruno.Call("match/create", MatchRequest())["status"], 403);
    EXPECT_EQ(anna.Call("match/create", MatchRequest())["status"], 200);
    EXPECT_EQ(anna.Call("match/create", MatchRequest())["status"], 403);
    Wait(10min);
    for (Device* player : {&anna, &bruno}) {
        EXPECT_EQ(player->Take("STARTING").size(), 1U);
        const std::vector<Json> created = player->Take("CREATE_MATCH");
        ASSERT_EQ(created.size(), 1U);
        EXPECT_EQ(created[0]["matchId"], lobbyId);
        EXPECT_EQ(created[0]["status"], MatchRequest()["state"]);
        EXPECT_EQ(player->Take("DISBANDED").at(0)["reason"]["code"], 80000);
        EXPECT_TRUE(player->inbox->events.empty());
    }
}

TEST_F(Online, TurnsReachBothPlayersInAnyOrderFromMembersOnlyAndAcrossARestart) {
    const std::string matchId = StartMatch();
    const auto turn = [&](Device& player, int card) {
        return player.Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"card", card}}}})["status"];
    };
    Restart();
    anna.Connect();
    bruno.Connect();
    EXPECT_EQ(turn(carla, 0), 403);
    EXPECT_EQ(carla.Call("match/abandon", {{"matchId", matchId}})["status"], 403);
    turn(bruno, 1);
    bruno.Repeat();
    turn(bruno, 2);
    // The referee follows the match across the restart.
    const Json thrown = RulesPlay::Briscola(seed).turns.at(0).record;
    EXPECT_EQ(bruno.Call("match/submitTurn", {{"matchId", matchId}, {"state", thrown}})["data"]["counted"], true);
    for (Device* player : {&anna, &bruno}) {
        const std::vector<Json> turns = player->Take("SUBMIT_TURN");
        ASSERT_EQ(turns.size(), 3U);
        EXPECT_EQ(turns[1]["status"]["card"], 2);
        EXPECT_EQ(turns[1]["from"]["id"], bruno.id);
        EXPECT_EQ(turns[2]["status"], thrown);
    }
    EXPECT_EQ(anna.Call("match/complete", {{"matchId", matchId}})["status"], 200);
    EXPECT_EQ(bruno.Call("match/complete", {{"matchId", matchId}})["status"], 200);
    EXPECT_EQ(turn(anna, 3), 409);
}

TEST_F(Online, TurnsMissedWhileAChannelWasDownAreFetchedInOrderOnceByMembersOnlyAcrossARestart) {
    const std::string matchId = StartMatch();
    const auto turn = [&](Device& player, int card) {
        return player.Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"card", card}}}})["data"]["turn"];
    };
    const auto cardsAfter = [&](Device& player, int after) {
        std::vector<std::pair<int, int>> numberAndCard;
        const Json answer = player.Call("match/turns", {{"matchId", matchId}, {"after", after}});
        for (const Json& missed : answer["data"]["turns"]) {
            EXPECT_EQ(missed["from"]["id"], bruno.id);
            numberAndCard.emplace_back(missed["turn"], missed["status"]["card"]);
        }
        return numberAndCard;
    };
    anna.Disconnect();
    EXPECT_EQ(turn(bruno, 10), 1);
    bruno.Repeat();
    EXPECT_EQ(turn(bruno, 20), 2);
    Restart();
    anna.Connect();
    bruno.Connect();
    EXPECT_EQ(turn(bruno, 30), 3);

    const std::vector<Json> delivered = anna.Take("SUBMIT_TURN");
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(delivered[0]["turn"], 3);
    using Turns = std::vector<std::pair<int, int>>;
    EXPECT_EQ(cardsAfter(anna, 0), Turns({{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_EQ(cardsAfter(anna, 2), Turns({{3, 30}}));
    EXPECT_EQ(carla.Call("match/turns", {{"matchId", matchId}, {"after", 0}})["status"], 403);
}

TEST_F(Online, AMemberWhoFloodsAMatchWithTurnsIsRefusedSoonWhileTheOthersThrowsStillCount) {
    const std::string matchId = StartMatch();
    // A throw that does not count is not kept, so the flood is of other records.
    const Json flood = {{"command", "MM7"}, {"param3", std::string(15000, 'x')}};
    int accepted = 0;
    while (accepted < 100 && anna.Call("match/submitTurn", {{"matchId", matchId}, {"state", flood}})["status"] == 200)
        ++accepted;
    EXPECT_LT(accepted, 40) << "a match keeps no more than a few hundred KiB of one member's turns";

    const Json answer = bruno.Call("match/submitTurn", {{"matchId", matchId}, {"state", {{"card", 1}}}});
    ASSERT_EQ(answer["status"], 200) << answer;
    EXPECT_EQ(answer["data"]["turn"], accepted + 1);
    EXPECT_EQ(anna.Take("SUBMIT_TURN").size(), static_cast<std::size_t>(accepted) + 1);
}

TEST_F(Online, AHostedMatchIsSavedOnceByEachMemberAsTheRefereeCountedItAndARematchOnceItIsPlayed) {
    const std::string matchId = StartMatch();
    const RulesPlay first = PlayOut(matchId, anna, bruno);
    const auto save = [&](Device& member, bool soonerIsTooSoon, const RulesPlay& play) {
        const bool isOwner = &member == &anna;
        Device& other = isOwner ? bruno : anna;
        const Json body = Device::ScoreBody({{"LEV", 4}, {"OPP_ID", other.id}, {"WON", 1}});
        if (soonerIsTooSoon) {
            EXPECT_EQ(member.Refusal("SCORE", body), "MATCH_TOO_SHORT");
        }
        Wait(kShortestMatch);
        const Json saved = member.Event("SCORE", body);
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
    EXPECT_EQ(anna.Wallet().coins, 5000 + annaWins * 5000);
    EXPECT_EQ(bruno.Wallet().coins, 5000 + brunoWins * 5000);
}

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
    Search(anna);
    Search(anna);
    Wait(5s);
    EXPECT_TRUE(FullLobby(anna).is_null());

    EXPECT_EQ(anna.Event("GET_LOBBIES")["lobbies"].at(0)["profileId"], carla.id);
    EXPECT_TRUE(scopa.Event("GET_LOBBIES")["lobbies"].empty());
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
    anna.Call("lobby/cancelFind", entry);
    Wait(2s);
    const Json lobby = FullLobby(bruno);
    EXPECT_FALSE(lobby.is_null());
    EXPECT_EQ(lobby, FullLobby(carla));
}

TEST_F(Online, ALobbyThatCannotBecomeAMatchEndsWithTheNetworkReason) {
    StartLobby();
    Wait(61s);
    EXPECT_EQ(bruno.Take("DISBANDED").at(0)["reason"]["code"], 40644);
    StartLobby();
    anna.Disconnect();
    EXPECT_EQ(bruno.Take("DISBANDED").at(0)["reason"]["code"], 40644);
}

TEST_F(Online, AFriendIsSeatedOnlyOnceByTheChallengerTheyAccepted) {
    const Json invitation = {{"otherUserCxIds", {bruno.cxId}}};
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 403);
    bruno.Call("messaging/send", {{"toProfileIds", {anna.id}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}}}});
    EXPECT_EQ(carla.Call("lobby/create", invitation)["status"], 403);
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 200);
    EXPECT_TRUE(FullLobby(bruno)["members"][1].contains("extra"));
    EXPECT_EQ(anna.Call("lobby/create", invitation)["status"], 403);
}

TEST_F(Online, AnOpenTableTakesOneGuest) {
    Json table = anna.Call("lobby/create", {{"isReady", true}})["data"];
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
    const auto firstChannel = bruno.inbox;
    bruno.Connect();
    EXPECT_TRUE(firstChannel->closed);
    Device(*this, "bruno", "SCOPA").Connect();
    EXPECT_EQ(heard(), std::vector{true});

    anna.Disconnect();
    anna.Connect();
    bruno.Disconnect();
    bruno.Connect();
    bruno.Call("presence/visibility", {{"visible", false}});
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
    for (Device* player : {&anna, &bruno, &carla})
        player->Connect();
    StartMatch();
    const Json room = bruno.Take("ROOM_READY").at(0);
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
