// Results as a modified app would report them, through the real routes of a running server.
#include "server/store/Database.h"
#include "support/RulesPlay.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace {

using wire::Json;
using namespace std::chrono_literals;

/// A match takes at least a second here, so that the tests can wait for one, and a friendly stake is in reach. How
/// soon is too soon is shown on the server's own clock, in the tests of the core.
const std::string kConfig =
    R"({"editions": {"BRISCOLA": {"shortestMatchSeconds": 1}, "SCOPA": {"shortestMatchSeconds": 1}},
                                "online": {"friendlyStake": 1000, "friendlyWin": 1700}})";

/// The matches of a test are dealt from these seeds in turn, so that its games, and so their winners, are the same
/// run after run: a random deal is drawn now and then, and a drawn game pays no winner.
const std::vector<std::string> kDealtInOrder = {"--deal-seed", "1000"};

void WaitForAWholeMatch() {
    std::this_thread::sleep_for(1100ms);
}

Json Body(const Json& changes = Json::object(), const char* segment = "BRISCOLA") {
    Json body = {{"LEV", 0},   {"PLY_SCORE", 61},        {"OPP_SCORE", 59},      {"WON", 1},
                 {"SCORE", 2}, {"SCORE_EXPERIENCE", 10}, {"TABLE_TYPE", "free"}, {"SEGMENT", segment}};
    body.update(changes);
    return body;
}

class Results : public testing::Test {
protected:
    /// A device with its event channel open.
    struct Device {
        Device(Results& test, const std::string& name, const std::string& segment = "BRISCOLA")
            : calls(test.server->Port()), segment(segment) {
            player.emplace(calls, name, segment);
            Reconnect(test);
        }

        /// Opens a new event channel, which closes the one before.
        void Reconnect(Results& test) {
            events.emplace(test.server->Port());
            EXPECT_EQ(events->OpenEvents(player->token), 101);
            cxId = events->Await("CONNECT")["cxId"];
        }

        Json Script(const std::string& name, const Json& body = Json::object()) {
            return player->Script(calls, name, body);
        }
        Json Call(const std::string& service, const std::string& operation, const Json& data) {
            return player->Call(calls, service, operation, data);
        }
        /// The reason of a refused result, which must change no balance.
        std::string Refusal(const Json& body) {
            const int before = Coins();
            const Json answer = Script("events/SCORE", body);
            EXPECT_EQ(Coins(), before) << body;
            return answer.value("/error/message"_json_pointer, "");
        }
        int Coins() { return Script("ootb/AccountDetailsRequest")["currency1"]; }
        const std::string& Id() const { return player->id; }

        wire::Connection calls;
        std::string segment;
        std::optional<wire::Connection> events;
        std::string cxId;
        std::optional<wire::Player> player;
    };

    ~Results() override {
        server.reset();
        server::Database database(folder.Path());
        EXPECT_FALSE(database.First("SELECT id FROM players p WHERE (p.coins, p.gems) != "
                                    "(SELECT total(l.coins), total(l.gems) FROM ledger l WHERE l.player = p.id)"))
            << "a balance differs from its ledger";
    }

    /// A seated lobby: its id and the seed that the server drew for it.
    struct Seated {
        std::string lobbyId;
        int seed = 0;
    };

    /// Seats the two in a random search, the owner first, or the guest as the owner's friend, and has both say that
    /// they are ready.
    Seated Seat(Device& owner, Device& guest, bool friendly = false) {
        const Json extra = {{"chat", true}};
        if (friendly) {
            guest.Call(
                "messaging", "send",
                {{"toProfileIds", {owner.Id()}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}, {"extra", extra}}}});
            owner.Call("lobby", "create", {{"otherUserCxIds", {guest.cxId}}, {"extra", extra}});
        } else {
            owner.Call("lobby", "find", {{"extra", extra}});
            guest.Call("lobby", "find", {{"extra", extra}});
        }
        Json lobby;
        while (lobby.is_null() || !lobbies_.insert(lobby["lobbyId"]).second)
            if (const Json join = owner.events->Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2)
                lobby = join["lobby"];
        for (Device* player : {&owner, &guest})
            player->Call("lobby", "ready", {{"lobbyId", lobby["lobbyId"]}, {"isReady", true}});
        return {lobby["lobbyId"], lobby["seed"]};
    }

    /// Seats the two and has the owner open their match with the seed's deal, as the app does.
    std::string HostMatch(Device& owner, Device& guest, bool friendly = false) {
        const Seated seated = Seat(owner, guest, friendly);
        const Json state = {{"seed", seated.seed}, {"deck", RulesPlay::CompactDeal(seated.seed)}};
        const std::string matchId =
            owner.Call("match", "create", {{"opponents", {{{"id", guest.Id()}}}}, {"state", state}}).at("matchId");
        seeds_[matchId] = seated.seed;
        return matchId;
    }

    /// Throws that many of the first game's throws by the rules, or all, and gives the game.
    RulesPlay Play(const std::string& matchId, Device& owner, Device& guest, std::size_t from = 0,
                   std::size_t to = SIZE_MAX) {
        RulesPlay play = RulesPlay::Of(owner.segment == "SCOPA", seeds_.at(matchId));
        for (std::size_t thrown = from; thrown < std::min(to, play.turns.size()); ++thrown)
            EXPECT_TRUE(Throw(matchId, play.turns[thrown].seat == online::Seat::Owner ? owner : guest,
                              play.turns[thrown].record));
        return play;
    }

    /// Whether the referee counted it.
    static bool Throw(const std::string& matchId, Device& thrower, const Json& record) {
        return thrower.Call("match", "submitTurn", {{"matchId", matchId}, {"state", record}})["counted"] == true;
    }

    TemporaryFolder folder;
    /// No later than the server's clock started, which counts from noon.
    const std::chrono::steady_clock::time_point serverStarted = std::chrono::steady_clock::now();
    std::optional<ServerProcess> server{std::in_place, folder.Path(), 0, kConfig, kDealtInOrder};
    Device anna{*this, "anna"};
    Device bruno{*this, "bruno"};

    std::map<std::string, int> seeds_;

private:
    std::set<std::string> lobbies_; ///< Those already seated.
};

TEST_F(Results, AFreeTableResultNeedsAMatchThatTheSelectorOpenedThereAndPlayedLongEnough) {
    const Json win = Body();
    for (int forged = 0; forged < 20; ++forged)
        EXPECT_EQ(anna.Refusal(win), "MATCH_NOT_OPENED");

    const int prize =
        anna.Script("events/REWARD_SELECTOR", {{"table", "free"}})["scriptData"]["rewardSelector"]["spinResult"];
    for (const Json& forged : {Body({{"TABLE_TYPE", "premium1"}}), Body({{"TABLE_TYPE", 5}}), Body({{"WON", "yes"}}),
                               Body({{"TABLE_TYPE", nullptr}})})
        EXPECT_NE(anna.Refusal(forged), "") << forged;

    WaitForAWholeMatch();
    const int before = anna.Coins();
    EXPECT_EQ(anna.Script("events/SCORE", win)["scriptData"]["currency1"], prize);
    EXPECT_EQ(anna.Coins(), before + prize);
    EXPECT_EQ(anna.Refusal(win), "MATCH_NOT_OPENED") << "a match is saved once";

    anna.Script("events/REWARD_SELECTOR", {{"table", "free"}});
    WaitForAWholeMatch();
    anna.Script("events/SCORE", Body({{"WON", 0}}));
    EXPECT_EQ(anna.Refusal(win), "MATCH_NOT_OPENED") << "a loss closes its match too";
}

TEST_F(Results, TablesOpenedInBothGamesAtOncePayOnlyTheMatchOpenedLast) {
    Device annaAtScopa(*this, "anna", "SCOPA");
    const Json win = Body();
    const Json scopaWin = Body({{"PLY_SCORE", 11}, {"OPP_SCORE", 3}, {"SCORE", 8}}, "SCOPA");
    for (int round = 0; round < 3; ++round) {
        anna.Script("events/REWARD_SELECTOR", {{"table", "free"}});
        annaAtScopa.Script("events/REWARD_SELECTOR", {{"table", "free"}});
        anna.Script("events/REWARD_SELECTOR", {{"table", "free"}, {"SEGMENT", "SCOPA"}});
        WaitForAWholeMatch();
        EXPECT_EQ(anna.Refusal(win), "MATCH_NOT_OPENED") << round;
        const int before = annaAtScopa.Coins();
        EXPECT_FALSE(annaAtScopa.Script("events/SCORE", scopaWin).contains("error")) << round;
        EXPECT_GT(annaAtScopa.Coins(), before);
        EXPECT_EQ(annaAtScopa.Refusal(scopaWin), "MATCH_NOT_OPENED") << round;
    }
}

TEST_F(Results, AnOnlineResultNeedsAHostedMatchWithThatOpponentAndTheEndOfItsGameAndIsSavedOnceForEachMember) {
    Device carla(*this, "carla");
    const auto onlineWin = [](const std::string& opponent) { return Body({{"LEV", 4}, {"OPP_ID", opponent}}); };
    for (const std::string& opponent : {std::string(), std::string("nobody"), bruno.Id(), anna.Id()})
        EXPECT_EQ(anna.Refusal(onlineWin(opponent)), "NO_SUCH_MATCH") << opponent;

    const std::string matchId = HostMatch(anna, bruno);
    EXPECT_EQ(carla.Refusal(onlineWin(bruno.Id())), "NO_SUCH_MATCH") << "Carla was not a member";
    EXPECT_EQ(anna.Refusal(onlineWin(carla.Id())), "NO_SUCH_MATCH");
    WaitForAWholeMatch();
    // Nobody has thrown: however long the other has kept them waiting, neither has won.
    EXPECT_EQ(anna.Refusal(onlineWin(bruno.Id())), "MATCH_NOT_OVER");
    EXPECT_EQ(bruno.Refusal(onlineWin(anna.Id())), "MATCH_NOT_OVER");

    const RulesPlay game = Play(matchId, anna, bruno);
    Device& winner = game.Winner() == online::Seat::Owner ? anna : bruno;
    Device& loser = &winner == &anna ? bruno : anna;
    const int before = winner.Coins();
    winner.Script("events/SCORE", onlineWin(loser.Id()));
    EXPECT_EQ(winner.Coins(), before + 5000);
    for (int repeat = 0; repeat < 5; ++repeat) {
        EXPECT_EQ(winner.Refusal(onlineWin(loser.Id())), "ALREADY_SAVED");
        EXPECT_EQ(winner.Refusal(onlineWin("")), "NO_SUCH_MATCH");
    }
    EXPECT_EQ(loser.Script("events/SCORE", onlineWin(winner.Id()))["scriptData"]["currency1"], 0);
    EXPECT_EQ(loser.Refusal(onlineWin(winner.Id())), "ALREADY_SAVED");
}

TEST_F(Results, AFriendlyMatchPaysTheWinnerOnceAgainstAStakeTakenAtTheirFirstThrowAndAnAbandonedOneTheStayer) {
    const Json stake = {{"reason", "Table friendlyMatch"}, {"qty", 1000}, {"qty2", 0}};
    const Json annaWins = Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}, {"FRIENDLYMATCH", 1}});
    const Json brunoWins = Body({{"LEV", 4}, {"OPP_ID", anna.Id()}, {"FRIENDLYMATCH", 1}});
    const auto leave = [](Device& member, const std::string& matchId) {
        member.Call("match", "abandon", {{"matchId", matchId}});
    };
    // A random match is paid as one, whatever the device calls it, and takes no stake.
    leave(bruno, HostMatch(anna, bruno));
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Script("events/SCORE", annaWins)["scriptData"]["currency1"], 5000);
    EXPECT_EQ(anna.Coins(), 5000 + 5000);
    EXPECT_EQ(bruno.Script("events/SCORE", brunoWins)["scriptData"]["currency1"], 0);

    // A friendly one needs its stake, paid before one's first throw: one paid when the result is known is too late.
    const std::string late = HostMatch(anna, bruno, true);
    Play(late, anna, bruno, 0, 2);
    leave(bruno, late);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");
    EXPECT_EQ(anna.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 9000);
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");

    // A stake paid before the match is as good, as Anna's late one is; and so is one paid after the match began,
    // however long after, as long as it comes before the payer's first throw, as Bruno's does.
    const std::string staked = HostMatch(anna, bruno, true);
    WaitForAWholeMatch();
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 4000);
    Play(staked, anna, bruno, 0, 2);
    leave(bruno, staked);
    EXPECT_EQ(anna.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}}))["scriptData"]["currency1"], 1700);
    EXPECT_EQ(bruno.Script("events/SCORE", brunoWins)["scriptData"]["currency1"], 0);
    EXPECT_EQ(anna.Coins(), 9000 + 1700);
    EXPECT_EQ(bruno.Coins(), 4000);

    // A stake is taken at the first throw, so it stakes one match: one left without a result leaves none for the next.
    // Nor does a member who never threw claim a friendly win.
    EXPECT_EQ(anna.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 9700);
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 3000);
    Play(HostMatch(anna, bruno, true), anna, bruno, 0, 2);
    WaitForAWholeMatch();
    const std::string unthrown = HostMatch(bruno, anna, true);
    Play(unthrown, bruno, anna, 0, 1);
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 2000);
    leave(bruno, unthrown);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");
    EXPECT_EQ(bruno.Refusal(brunoWins), "STAKE_NOT_PAID");
}

TEST_F(Results, AMemberWhoLeavesLosesThoughTheyClaimAWinAndTheStayerPlaysOnWithoutAnError) {
    for (const bool friendly : {false, true}) {
        if (friendly)
            for (Device* member : {&anna, &bruno})
                member->Script("events/USE_CURRENCY", {{"reason", "Table friendlyMatch"}, {"qty", 1000}, {"qty2", 0}});
        const int annaBefore = anna.Coins();
        const std::string matchId = HostMatch(anna, bruno, friendly);
        const RulesPlay game = Play(matchId, anna, bruno, 0, 7);
        anna.Call("match", "abandon", {{"matchId", matchId}});
        WaitForAWholeMatch();
        const Json claim = Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}, {"PLY_SCORE", 120}, {"OPP_SCORE", 0}});
        EXPECT_EQ(anna.Script("events/SCORE", claim)["scriptData"]["currency1"], 0);
        EXPECT_EQ(anna.Coins(), annaBefore);
        // Bruno's app goes on with the computer in Anna's seat; the server answers, and counts nothing more.
        for (std::size_t thrown = 7; thrown < 12; ++thrown) {
            Json forTheComputer = game.turns[thrown].record;
            EXPECT_FALSE(Throw(matchId, bruno, forTheComputer));
        }
        const Json won = bruno.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", anna.Id()}, {"WON", 0}}));
        EXPECT_EQ(won["scriptData"]["currency1"], friendly ? 1700 : 5000);
    }
}

TEST_F(Results, AMatchThatTheServerRestartedInIsStillPaidByTheRules) {
    const std::string matchId = HostMatch(anna, bruno);
    const RulesPlay game = Play(matchId, anna, bruno, 0, 15);
    WaitForAWholeMatch();
    const int port = server->Port();
    const auto clockBeforeRestart = std::chrono::steady_clock::now() - serverStarted;
    server.reset();
    // Its clock starts again at noon, which may be before the match was created: wait until it has passed that.
    server.emplace(folder.Path(), port, kConfig, kDealtInOrder);
    std::this_thread::sleep_for(clockBeforeRestart);
    wire::Connection annaCalls(port);
    wire::Connection brunoCalls(port);
    for (Device* member : {&anna, &bruno})
        member->Reconnect(*this);
    for (std::size_t thrown = 15; thrown < game.turns.size(); ++thrown) {
        const bool byOwner = game.turns[thrown].seat == online::Seat::Owner;
        const Json answer = (byOwner ? anna : bruno)
                                .player->Call(byOwner ? annaCalls : brunoCalls, "match", "submitTurn",
                                              {{"matchId", matchId}, {"state", game.turns[thrown].record}});
        EXPECT_EQ(answer["counted"], true) << thrown;
    }

    WaitForAWholeMatch();
    const bool ownerWins = game.Winner() == online::Seat::Owner;
    wire::Player& winner = *(ownerWins ? anna : bruno).player;
    wire::Player& loser = *(ownerWins ? bruno : anna).player;
    const Json loserClaims = Body({{"LEV", 4}, {"OPP_ID", winner.id}, {"WON", 1}});
    const Json lost = loser.Script(ownerWins ? brunoCalls : annaCalls, "events/SCORE", loserClaims);
    EXPECT_EQ(lost.value("/scriptData/currency1"_json_pointer, -1), 0)
        << "the referee counted the throws from before the restart too: " << lost;
    const Json winnerClaims = Body({{"LEV", 4}, {"OPP_ID", loser.id}, {"WON", 0}});
    EXPECT_EQ(
        winner.Script(ownerWins ? annaCalls : brunoCalls, "events/SCORE", winnerClaims)["scriptData"]["currency1"],
        5000);
}

TEST_F(Results, AWholeMatchOfEitherGameIsPaidByTheRulesWhateverEitherDeviceClaims) {
    Device dario(*this, "dario", "SCOPA");
    Device elena(*this, "elena", "SCOPA");
    for (const auto& [owner, guest] : {std::pair(&anna, &bruno), std::pair(&dario, &elena)}) {
        const char* segment = owner->segment.c_str();
        const std::string matchId = HostMatch(*owner, *guest);
        const RulesPlay game = Play(matchId, *owner, *guest, 0, 10);
        Device& winner = game.Winner() == online::Seat::Owner ? *owner : *guest;
        Device& loser = &winner == owner ? *guest : *owner;
        WaitForAWholeMatch();
        EXPECT_EQ(loser.Refusal(Body({{"LEV", 4}, {"OPP_ID", winner.Id()}}, segment)), "MATCH_NOT_OVER")
            << "both are still throwing";
        Play(matchId, *owner, *guest, 10);

        const Json loserClaims =
            Body({{"LEV", 4}, {"OPP_ID", winner.Id()}, {"WON", 1}, {"PLY_SCORE", 120}, {"SCORE", 120}}, segment);
        EXPECT_EQ(loser.Script("events/SCORE", loserClaims)["scriptData"]["currency1"], 0)
            << "the claim of a win is paid as the loss that it was";
        const int before = winner.Coins();
        winner.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", loser.Id()}, {"WON", 0}}, segment));
        EXPECT_EQ(winner.Coins(), before + 5000) << "the rules made it a win";
        WaitForAWholeMatch();
        EXPECT_EQ(winner.Refusal(Body({{"LEV", 4}, {"OPP_ID", loser.Id()}}, segment)), "ALREADY_SAVED")
            << "a further game needs its throws, not only its time";
        const Json board = winner.Script(
            "ootb/LeaderboardDataRequest",
            {{"leaderboardShortCode", "MLDRBRD.LEV.4.SEGMENT." + owner->segment + ".YEAR_MONTH.2026-03"}});
        ASSERT_EQ(board["data"].size(), 1U) << "only the winner is on the board of online wins: " << board;
        EXPECT_EQ(board["data"][0]["SCORE"], std::abs(game.points.player - game.points.foe));
    }
}

TEST_F(Results, AThrowAgainstTheRulesLosesTheGameForItsSenderWhateverTheirChannelDid) {
    Device dario(*this, "dario", "SCOPA");
    Device elena(*this, "elena", "SCOPA");
    struct Case {
        Device* owner;
        Device* guest;
        bool reconnectFirst;
        std::function<Json(const RulesPlay&)> forged; ///< Sent by the owner, at the start of the game.
    };
    const auto asOwner = [](Json record) {
        record["param2"] = 1;
        return record;
    };
    const Case cases[] = {
        // Out of turn: in Briscola the guest leads, with a card that the guest holds.
        {&anna, &bruno, false, [&](const RulesPlay& game) { return asOwner(game.turns[0].record); }},
        {&anna, &bruno, true, [&](const RulesPlay& game) { return asOwner(game.turns[0].record); }},
        // A card that the owner does not hold, in Scopa where the owner leads.
        {&dario, &elena, true, [&](const RulesPlay& game) { return asOwner(game.turns[1].record); }},
        // Malformed.
        {&anna, &bruno, false,
         [](const RulesPlay&) {
             return Json{{"command", "MM5"}, {"param3", "denari7"}};
         }},
        {&dario, &elena, false,
         [](const RulesPlay& game) {
             Json record = game.turns[0].record;
             record["param4"] = "[[{\"name\":\"nothing\"}]]";
             record["param1"] = 3;
             return record;
         }},
    };
    for (const Case& attack : cases) {
        const std::string segment = attack.owner->segment;
        const std::string matchId = HostMatch(*attack.owner, *attack.guest);
        const RulesPlay game = RulesPlay::Of(segment == "SCOPA", seeds_.at(matchId));
        if (attack.reconnectFirst)
            attack.owner->Reconnect(*this);
        EXPECT_FALSE(Throw(matchId, *attack.owner, attack.forged(game)));
        WaitForAWholeMatch();
        const Json ownerWins = Body({{"LEV", 4}, {"OPP_ID", attack.guest->Id()}}, segment.c_str());
        const Json guestWins = Body({{"LEV", 4}, {"OPP_ID", attack.owner->Id()}}, segment.c_str());
        EXPECT_EQ(attack.owner->Script("events/SCORE", ownerWins)["scriptData"]["currency1"], 0);
        EXPECT_EQ(attack.guest->Script("events/SCORE", guestWins)["scriptData"]["currency1"], 5000);
    }
}

TEST_F(Results, TheServerDealsEveryMatchAndNothingAfterTheSeatingChangesTheDeal) {
    for (const bool friendly : {false, true}) {
        const Seated seated = Seat(anna, bruno, friendly);
        // A member who leaves their deck out, or tries to bring one of their own, once both are seated.
        for (Device* member : {&anna, &bruno})
            member->Call("lobby", "ready",
                         {{"lobbyId", seated.lobbyId}, {"isReady", true}, {"extra", {{"chat", false}, {"seed", 3}}}});
        Cards backwards = OrderedDeck();
        std::reverse(backwards.begin(), backwards.end());
        std::string crafted;
        for (const Card card : backwards)
            crafted +=
                (crafted.empty() ? "" : "|") + std::string(1, SuitWord(card.suit).front()) + std::to_string(card.value);
        for (const Json& state : {Json{{"seed", seated.seed}}, Json{{"seed", seated.seed}, {"deck", crafted}},
                                  Json{{"seed", 3}, {"deck", RulesPlay::CompactDeal(3)}},
                                  Json{{"seed", seated.seed}, {"deck", RulesPlay::CompactDeal(seated.seed + 1)}}}) {
            anna.calls.Post(anna.player->token,
                            wire::CallText("match", "create", {{"opponents", {{{"id", bruno.Id()}}}}, {"state", state}},
                                           ++anna.player->number));
            EXPECT_EQ(Json::parse(anna.calls.ReadResponse().body)["status"], 400) << state;
        }
        const Json state = {{"seed", seated.seed}, {"deck", RulesPlay::CompactDeal(seated.seed)}};
        const std::string matchId =
            anna.Call("match", "create", {{"opponents", {{{"id", bruno.Id()}}}}, {"state", state}}).at("matchId");
        seeds_[matchId] = seated.seed;
        // The referee follows the deal of the server's seed, which both apps play.
        Play(matchId, anna, bruno);
    }
}

} // namespace
