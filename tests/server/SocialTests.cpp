/*
 * Plays through what players do to each other over a test server: friend and block lists, requests
 * and messages, name search, match results and announcements. Three devices stand for the players,
 * and each test sends their events and calls, then compares the replies, the inbox and what was
 * pushed to a connected device. Several requests carry false claims on purpose, so that the
 * replies show which values the server sets itself. Steps within a test build on each other and
 * cannot be reordered.
 */
#include "server/ServerTest.h"

namespace {

class Social : public ServerTest {
protected:
    static Json Change(Device& player, const char* type, const char* list, const Device& other) {
        return player.Event("ADD_REMOVE_FROM_LIST_NEW",
                            {{"type", type}, {"list", list}, {"playerObj", {{"playerId", other.id}}}});
    }

    // Keeps the order of the rows, which the tests compare too. A row without the key throws, so a
    // missing field fails the test.
    static Json Column(const Json& rows, const char* key) {
        Json column = Json::array();
        for (const Json& row : rows)
            column.push_back(row.at(key));
        return column;
    }

    static Json List(Device& player, const char* name) { return Column(player.Event("GET_FRIENDS")[name], "playerId"); }
    static Json Mail(Device& player) {
        return player.Event("GET_BC_MESSAGES", {{"categoryFilter", "mail"}})["messages"];
    }

    // Each device is given the fixture, whose ServerTest part is already built by then. The same
    // devices go on being used after a Restart.
    Device anna{*this, "anna"};
    Device bruno{*this, "bruno"};
    Device carla{*this, "carla"};
};

TEST_F(Social, AFullListSaysSoWithoutAnErrorAndBlockingEndsAFriendship) {
    Restart({{"maxFriends", 1}});
    Change(anna, "add", "pref", bruno);
    // With room for one friend, adding bruno again still succeeds: he takes no second place.
    EXPECT_EQ(Change(anna, "add", "pref", bruno)["result"], "ADDED");
    EXPECT_EQ(Change(anna, "add", "pref", carla)["result"], "LIST_IS_OVER_MAX_SIZE");
    EXPECT_EQ(List(anna, "friends"), Json::array({bruno.id}));
    // Without a request, adding is one-sided: bruno's own list stays empty.
    EXPECT_TRUE(List(bruno, "friends").empty());

    Change(anna, "add", "block", bruno);
    EXPECT_TRUE(List(anna, "friends").empty());
    EXPECT_EQ(List(anna, "blocked"), Json::array({bruno.id}));
    Change(anna, "remove", "block", bruno);
    EXPECT_TRUE(List(anna, "blocked").empty());
}

TEST_F(Social, AFriendshipRequestWaitsInTheInboxAndAcceptingItIsMutual) {
    // The profileId and the level are false claims: the mail must name anna as its sender and give
    // her real level, 1.
    const Json request = {{"toProfileId", bruno.id}, {"profileId", carla.id}, {"userLevel", 99}};
    anna.Event("SEND_FRIENDSHIP", request);
    bruno.Connect();
    // Asked once before bruno connects and once after, yet one mail waits and one push arrives.
    anna.Event("SEND_FRIENDSHIP", request);
    const Json mail = Mail(bruno);
    ASSERT_EQ(mail.size(), 1U);
    EXPECT_EQ(bruno.Take("INCOMING"), std::vector{mail[0]});
    EXPECT_EQ(mail[0]["message"]["from"]["id"], anna.id);
    EXPECT_EQ(mail[0]["message"]["content"]["userLevel"], 1);

    const Json read = {{"msgIds", Json::array({mail[0]["msgId"]})}};
    // Carla is not the recipient, so her marking leaves bruno's mail unread.
    carla.Call("messaging/markRead", read);
    EXPECT_EQ(Mail(bruno).size(), 1U);
    bruno.Call("messaging/markRead", read);
    EXPECT_TRUE(Mail(bruno).empty());

    // With anna's request standing, bruno's add puts him on her list as well, though she never
    // added him.
    Change(bruno, "add", "pref", anna);
    EXPECT_EQ(anna.Event("GET_FRIENDS")["friends"].at(0)["online"], true);

    Change(bruno, "add", "block", carla);
    carla.Event("SEND_FRIENDSHIP", request);
    EXPECT_TRUE(Mail(bruno).empty());
    EXPECT_TRUE(bruno.Take("INCOMING").empty());
}

TEST_F(Social, APlayersMessageIsStampedAndCannotPoseAsTheServers) {
    bruno.Connect();
    const auto send = [&](Json content) {
        // Bruno is named twice, yet he must receive a single copy.
        return anna.Call("messaging/send", {{"toProfileIds", {bruno.id, bruno.id}}, {"content", content}})["status"];
    };
    EXPECT_EQ(send({{"type", "REFERRAL_REWARD"}}), 403);
    EXPECT_EQ(send({{"command", "REQUEST_FRIENDSHIP"}}), 403);
    EXPECT_EQ(send({{"command", "HELLO"}, {"category", "mail"}}), 403);
    // The message is accepted, but the link is dropped: only the command reaches bruno.
    EXPECT_EQ(send({{"command", "HELLO"}, {"bodyImageLink", "http://tracker.example"}}), 200);
    anna.Repeat();
    const std::vector<Json> received = bruno.Take("INCOMING");
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0]["message"]["content"], Json({{"command", "HELLO"}}));
    EXPECT_EQ(received[0]["message"]["from"], Json({{"id", anna.id}, {"name", anna.Account()["displayName"]}}));

    int sent = 0;
    // The bound ends the loop if no limit ever refuses, and the check below then fails.
    while (sent < 1000 && send({{"command", "FLOOD"}}) == 200)
        ++sent;
    EXPECT_LT(sent, 1000);
    Wait(10s);
    EXPECT_EQ(send({{"command", "HELLO"}}), 200);
}

TEST_F(Social, ASearchFindsOthersByAnyPartOfTheirNameTakenLiterally) {
    anna.Event("CHANGE_NAME", {{"newName", "Anna Bruni"}});
    bruno.Event("CHANGE_NAME", {{"newName", "Bruno"}});
    const auto search = [](Device& player, const char* text) {
        return Column(player.Event("SEARCH_USER", {{"text", text}})["players"], "userName");
    };
    // Case is ignored, and Bruno comes first although Anna Bruni precedes him in the alphabet.
    EXPECT_EQ(search(carla, "BRUN"), Json::array({"Bruno", "Anna Bruni"}));
    EXPECT_EQ(search(anna, "brun"), Json::array({"Bruno"}));
    // As a LIKE wildcard, % would match every name; here it must find nobody.
    for (const char* text : {"", "%", "' OR 1 --"})
        EXPECT_TRUE(search(carla, text).empty()) << text;
}

TEST_F(Social, OnlineWinsFillTheMonthlyBoardAndTheRecentOpponents) {
    const std::string board = "MLDRBRD.LEV.4.SEGMENT.BRISCOLA.YEAR_MONTH.2026-03";
    // Every deal is the same here, so whoever sits at its winning seat wins by its margin, whatever they claim.
    const RulesPlay game = RulesPlay::Briscola(1);
    const int margin = std::abs(game.points.player - game.points.foe);
    const auto win = [&](Device& winner, Device& loser) {
        // If the owner's seat wins, the intended winner hosts; otherwise the loser does.
        const bool ownerWins = game.Winner() == online::Seat::Owner;
        Device& owner = ownerWins ? winner : loser;
        Device& guest = ownerWins ? loser : winner;
        PlayOut(HostMatch(owner, guest), owner, guest);
        winner.Score({{"LEV", 4}, {"SCORE", 9999}, {"OPP_ID", loser.id}});
    };
    win(anna, bruno);
    win(bruno, anna);
    win(carla, anna);
    win(anna, carla);

    const Json top = bruno.Run("ootb/LeaderboardDataRequest", {{"leaderboardShortCode", board}});
    EXPECT_EQ(Column(top["data"], "SCORE"), Json({2 * margin, margin, margin}));
    // Anna has two wins, the others one each, so bruno and carla share rank 2.
    EXPECT_EQ(Column(top["data"], "rank"), Json({1, 2, 2}));
    EXPECT_EQ(top["scriptData"]["ldrbrdVar"], Json({{anna.id, 1}})) << "she shared the top before her second win";
    const Json mine =
        anna.Run("ootb/GetLeaderboardEntriesRequest", {{"leaderboards", {"GLDRBRD.SEGMENT.BRISCOLA", board, "x"}}});
    // Two wins, each worth 20 times the winner's points over 10: with 70 points, 2 * 20 * 70 / 10
    // = 280. Her two defeats add nothing.
    const int experience = 2 * 20 * std::max(game.points.player, game.points.foe) / 10;
    // The whole reply is compared, so the unknown board "x" must be left out of it.
    EXPECT_EQ(mine, Json({{"GLDRBRD.SEGMENT.BRISCOLA", {{"SCORE_EXPERIENCE", experience}, {"rank", 1}}},
                          {board, {{"SCORE", 2 * margin}, {"rank", 1}}}}));
    // Newest first, and each opponent once, though anna met both twice.
    EXPECT_EQ(Column(anna.Event("GET_LAST_GAMES_NEW")["lastGames"], "OPP_ID"), Json::array({carla.id, bruno.id}));
}

TEST_F(Social, AnAnnouncementComesWhenItIsDueAndUntilItIsRead) {
    Restart({{"announcements", Json::parse(R"([{"id": "hi", "type": "INFO", "afterWins": 1, "texts": {}}])")}});
    // The announcement needs one win, which anna has only after the Score below.
    EXPECT_TRUE(anna.Event("GET_MESSAGES")["items"].empty());
    anna.Score();
    EXPECT_EQ(Column(anna.Event("GET_MESSAGES")["items"], "id"), Json::array({"hi"}));
    anna.Event("SAVE_MESSAGE", {{"messageId", "hi"}});
    EXPECT_TRUE(anna.Event("GET_MESSAGES")["items"].empty());
}

} // namespace
