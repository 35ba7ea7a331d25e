// Results as a modified app would report them, through the real routes of a running server.
#include "cardrules/briscola/MatchState.h"
#include "cardrules/cards/SeededRandom.h"
#include "cardrules/scopa/CardText.h"
#include "cardrules/scopa/Scoring.h"
#include "server/store/Database.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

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

void WaitForAWholeMatch() {
    std::this_thread::sleep_for(1100ms);
}

/// The deck as the owner's app sends it: "d7|c10|...".
std::string Compact(const Cards& deck) {
    std::string text;
    for (const Card card : deck)
        text += (text.empty() ? "" : "|") + std::string(1, SuitWord(card.suit).front()) + std::to_string(card.value);
    return text;
}

Cards Shuffled(int seed) {
    Cards deck = OrderedDeck();
    SeededShuffle(deck, seed);
    return deck;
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
            : calls(test.server->Port()) {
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

    /// Each member throws a card, the guest first, as at the start of a Briscola game.
    void ThrowEach(const std::string& matchId, Device& owner, Device& guest) {
        for (Device* member : {&guest, &owner})
            member->Call("match", "submitTurn",
                         {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", "d7"}}}});
    }

    /// Seats the two in a random search, the owner first, or the guest as the owner's friend, and has the owner open
    /// their match as the app does. Both bring the state's deck, if it has one, unless told otherwise.
    std::string HostMatch(Device& owner, Device& guest, const Json& state = {{"seed", 7}}, bool friendly = false,
                          bool bringDecks = true) {
        Json extra = {{"seed", 7}};
        if (state.contains("deck") && bringDecks)
            extra["deck"] = state["deck"];
        std::string lobbyId;
        if (friendly) {
            guest.Call(
                "messaging", "send",
                {{"toProfileIds", {owner.Id()}}, {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}, {"extra", extra}}}});
            lobbyId = owner.Call("lobby", "create", {{"otherUserCxIds", {guest.cxId}}, {"extra", extra}})["lobbyId"];
            lobbies_.insert(lobbyId);
        } else {
            owner.Call("lobby", "find", {{"extra", extra}});
            guest.Call("lobby", "find", {{"extra", extra}});
            while (lobbyId.empty() || !lobbies_.insert(lobbyId).second)
                if (const Json join = owner.events->Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2)
                    lobbyId = join["lobbyId"];
        }
        for (Device* player : {&owner, &guest})
            player->Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
        const Json created = owner.Call("match", "create", {{"opponents", {{{"id", guest.Id()}}}}, {"state", state}});
        return created.at("matchId");
    }

    TemporaryFolder folder;
    std::optional<ServerProcess> server{std::in_place, folder.Path(), 0, kConfig};
    Device anna{*this, "anna"};
    Device bruno{*this, "bruno"};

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

TEST_F(Results, AnOnlineResultNeedsAHostedMatchWithThatOpponentOnceForEachMemberAndOneWinner) {
    Device carla(*this, "carla");
    const auto onlineWin = [](const std::string& opponent) { return Body({{"LEV", 4}, {"OPP_ID", opponent}}); };
    for (const std::string& opponent : {std::string(), std::string("nobody"), bruno.Id(), anna.Id()})
        EXPECT_EQ(anna.Refusal(onlineWin(opponent)), "NO_SUCH_MATCH") << opponent;

    HostMatch(anna, bruno);
    EXPECT_EQ(carla.Refusal(onlineWin(bruno.Id())), "NO_SUCH_MATCH") << "Carla was not a member";
    EXPECT_EQ(anna.Refusal(onlineWin(carla.Id())), "NO_SUCH_MATCH");
    WaitForAWholeMatch();

    const int before = anna.Coins();
    anna.Script("events/SCORE", onlineWin(bruno.Id()));
    EXPECT_EQ(anna.Coins(), before + 5000);
    for (int repeat = 0; repeat < 5; ++repeat) {
        EXPECT_EQ(anna.Refusal(onlineWin(bruno.Id())), "ALREADY_SAVED");
        EXPECT_EQ(anna.Refusal(onlineWin("")), "NO_SUCH_MATCH");
    }
    EXPECT_EQ(bruno.Script("events/SCORE", onlineWin(anna.Id()))["scriptData"]["currency1"], 0)
        << "Anna has already won it";
    EXPECT_EQ(bruno.Refusal(onlineWin(anna.Id())), "ALREADY_SAVED");
}

TEST_F(Results, AFriendlyMatchPaysTheWinnerOnceAgainstAStakeTakenAtTheirFirstThrowAndAnAbandonedOneTheStayer) {
    const Json stake = {{"reason", "Table friendlyMatch"}, {"qty", 1000}, {"qty2", 0}};
    const Json annaWins = Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}, {"FRIENDLYMATCH", 1}});
    const Json brunoWins = Body({{"LEV", 4}, {"OPP_ID", anna.Id()}, {"FRIENDLYMATCH", 1}});
    // A random match is paid as one, whatever the device calls it, and takes no stake.
    HostMatch(anna, bruno);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Script("events/SCORE", annaWins)["scriptData"]["currency1"], 5000);
    EXPECT_EQ(anna.Coins(), 5000 + 5000);
    EXPECT_EQ(bruno.Script("events/SCORE", brunoWins)["scriptData"]["currency1"], 0);

    // A friendly one needs its stake, paid before one's first throw: one paid when the result is known is too late.
    ThrowEach(HostMatch(anna, bruno, {{"seed", 7}}, true), anna, bruno);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");
    EXPECT_EQ(anna.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 9000);
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");

    // A stake paid before the match is as good, as Anna's late one is; and so is one paid after the match began,
    // however long after, as long as it comes before the payer's first throw, as Bruno's does.
    const std::string staked = HostMatch(anna, bruno, {{"seed", 7}}, true);
    WaitForAWholeMatch();
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 4000);
    ThrowEach(staked, anna, bruno);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}}))["scriptData"]["currency1"], 1700);
    EXPECT_EQ(bruno.Script("events/SCORE", brunoWins)["scriptData"]["currency1"], 0);
    EXPECT_EQ(anna.Coins(), 9000 + 1700);
    EXPECT_EQ(bruno.Coins(), 4000);

    // A stake is taken at the first throw, so it stakes one match: one left without a result leaves none for the next.
    // Nor does a member who never threw claim a friendly win.
    EXPECT_EQ(anna.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 9700);
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 3000);
    ThrowEach(HostMatch(anna, bruno, {{"seed", 7}}, true), anna, bruno);
    WaitForAWholeMatch();
    const std::string unthrown = HostMatch(anna, bruno, {{"seed", 7}}, true);
    anna.Call("match", "submitTurn", {{"matchId", unthrown}, {"state", {{"command", "MM5"}, {"param3", "d7"}}}});
    EXPECT_EQ(bruno.Script("events/USE_CURRENCY", stake)["scriptData"]["newValue"], 2000);
    WaitForAWholeMatch();
    EXPECT_EQ(anna.Refusal(annaWins), "STAKE_NOT_PAID");
    EXPECT_EQ(bruno.Refusal(brunoWins), "STAKE_NOT_PAID");

    // Bruno leaves the next match, and the computer finishes it for Anna.
    const std::string matchId = HostMatch(bruno, anna);
    bruno.Call("match", "abandon", {{"matchId", matchId}});
    WaitForAWholeMatch();
    const Json annaWinsAgain = Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}});
    EXPECT_EQ(anna.Script("events/SCORE", annaWinsAgain)["scriptData"]["currency1"], 5000);
    EXPECT_EQ(anna.Refusal(annaWinsAgain), "ALREADY_SAVED");
    EXPECT_EQ(bruno.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", anna.Id()}}))["scriptData"]["currency1"], 0);
}

/// Plays the first game of a hosted match by the rules, each device throwing its first card that it may throw, and
/// stops after that many throws.
void PlayBriscolaThrough(const std::string& matchId, const Cards& deck, wire::Connection& ownerCalls,
                         wire::Player& owner, wire::Connection& guestCalls, wire::Player& guest, int from = 0,
                         int to = kDeckSize) {
    briscola::MatchState match = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
    for (int thrown = 0; thrown < to; ++thrown) {
        if (thrown < from) {
            match.Throw(match.hands[match.turn].front());
            continue;
        }
        const bool byOwner = match.turn == Side::Player;
        const Card card = match.hands[match.turn].front();
        const Json turn = {{"command", "MM5"}, {"param1", 0}, {"param2", byOwner ? 1 : 2}, {"param3", card.Name()}};
        (byOwner ? owner : guest)
            .Call(byOwner ? ownerCalls : guestCalls, "match", "submitTurn", {{"matchId", matchId}, {"state", turn}});
        match.Throw(card);
    }
}

TEST_F(Results, AWholeBriscolaMatchIsPaidByTheRulesWhateverEitherDeviceClaims) {
    const Cards deck = Shuffled(7);
    const briscola::MatchState end = [&] {
        briscola::MatchState match = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
        while (!match.IsOver())
            match.Throw(match.hands[match.turn].front());
        return match;
    }();
    ASSERT_NE(end.Points(Side::Player), end.Points(Side::Foe));
    const bool ownerWins = end.Points(Side::Player) > end.Points(Side::Foe);
    Device& winner = ownerWins ? anna : bruno;
    Device& loser = ownerWins ? bruno : anna;

    const std::string matchId = HostMatch(anna, bruno, {{"seed", 7}, {"deck", Compact(deck)}});
    WaitForAWholeMatch();
    PlayBriscolaThrough(matchId, deck, anna.calls, *anna.player, bruno.calls, *bruno.player, 0, 10);
    EXPECT_EQ(loser.Refusal(Body({{"LEV", 4}, {"OPP_ID", winner.Id()}})), "MATCH_NOT_OVER")
        << "both are still throwing";
    PlayBriscolaThrough(matchId, deck, anna.calls, *anna.player, bruno.calls, *bruno.player, 10);

    const Json loserClaims =
        Body({{"LEV", 4}, {"OPP_ID", winner.Id()}, {"WON", 1}, {"PLY_SCORE", 120}, {"SCORE", 120}});
    const Json saved = loser.Script("events/SCORE", loserClaims)["scriptData"];
    EXPECT_EQ(saved["currency1"], 0) << "the claim of a win is paid as the loss that it was";
    const int before = winner.Coins();
    winner.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", loser.Id()}, {"WON", 0}}));
    EXPECT_EQ(winner.Coins(), before + 5000) << "the rules made it a win";
    WaitForAWholeMatch();
    EXPECT_EQ(winner.Refusal(Body({{"LEV", 4}, {"OPP_ID", loser.Id()}})), "ALREADY_SAVED")
        << "a further game needs its throws relayed, not only its time";
    const Json board = winner.Script("ootb/LeaderboardDataRequest",
                                     {{"leaderboardShortCode", "MLDRBRD.LEV.4.SEGMENT.BRISCOLA.YEAR_MONTH.2026-03"}});
    EXPECT_EQ(board["data"].size(), 1U) << "only the winner is on the board of online wins: " << board;
}

TEST_F(Results, AMatchThatTheServerRestartedInIsStillPaidByTheRules) {
    const Cards deck = Shuffled(7);
    briscola::MatchState end = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
    while (!end.IsOver())
        end.Throw(end.hands[end.turn].front());
    const bool ownerWins = end.Points(Side::Player) > end.Points(Side::Foe);

    const std::string matchId = HostMatch(anna, bruno, {{"seed", 7}, {"deck", Compact(deck)}});
    WaitForAWholeMatch();
    PlayBriscolaThrough(matchId, deck, anna.calls, *anna.player, bruno.calls, *bruno.player, 0, 15);
    const int port = server->Port();
    server.reset();
    // Its clock starts again at noon, which may be before the match was created.
    server.emplace(folder.Path(), port, kResultsAtOnce);
    wire::Connection annaCalls(port);
    wire::Connection brunoCalls(port);
    for (Device* member : {&anna, &bruno})
        member->Reconnect(*this);
    PlayBriscolaThrough(matchId, deck, annaCalls, *anna.player, brunoCalls, *bruno.player, 15);

    wire::Player& winner = *(ownerWins ? anna : bruno).player;
    wire::Player& loser = *(ownerWins ? bruno : anna).player;
    const Json loserClaims = Body({{"LEV", 4}, {"OPP_ID", winner.id}, {"WON", 1}});
    EXPECT_EQ(loser.Script(ownerWins ? brunoCalls : annaCalls, "events/SCORE", loserClaims)["scriptData"]["currency1"],
              0)
        << "the referee counted the throws from before the restart too";
    const Json winnerClaims = Body({{"LEV", 4}, {"OPP_ID", loser.id}, {"WON", 0}});
    EXPECT_EQ(
        winner.Script(ownerWins ? annaCalls : brunoCalls, "events/SCORE", winnerClaims)["scriptData"]["currency1"],
        5000);
}

/// Plays the first hand of a hosted match by the rules, each device throwing its first card and taking the first
/// capture that it has; gives the totals of the owner and of the guest.
std::pair<int, int> PlayScopaThrough(const std::string& matchId, const Cards& deck, wire::Connection& ownerCalls,
                                     wire::Player& owner, wire::Connection& guestCalls, wire::Player& guest) {
    scopa::HandState hand{.deck = deck};
    hand.DealHands(Side::Player);
    hand.DealTable();
    for (Side turn = Side::Player; !hand.IsOver(); turn = Other(turn)) {
        const bool byOwner = turn == Side::Player;
        const Card card = hand.hands[turn].front();
        const std::vector<Cards> captures = hand.CapturesOf(card).combinations;
        const Json record = {{"command", "MM5"},
                             {"param1", 0},
                             {"param2", byOwner ? 1 : 2},
                             {"param3", card.Name()},
                             {"param4", scopa::CombinationsToString(captures)}};
        (byOwner ? owner : guest)
            .Call(byOwner ? ownerCalls : guestCalls, "match", "submitTurn", {{"matchId", matchId}, {"state", record}});
        hand.Play(turn, card, captures.empty() ? std::nullopt : std::optional(captures.front()));
        if (hand.HandsAreEmpty() && !hand.IsOver())
            hand.DealHands(Side::Player);
    }
    hand.TakeLastCards();
    const ScoreData score = scopa::CheckScore(hand, {});
    return {score.puntiTotPlayer, score.puntiTotFoe};
}

TEST_F(Results, AWholeScopaMatchIsPaidByTheRulesWhateverEitherDeviceClaims) {
    Device dario(*this, "dario", "SCOPA");
    Device elena(*this, "elena", "SCOPA");
    const int seed = 1;
    const Cards deck = Shuffled(seed);
    const std::string matchId = HostMatch(dario, elena, {{"seed", seed}, {"deck", Compact(deck)}});
    const auto [ownerPoints, guestPoints] =
        PlayScopaThrough(matchId, deck, dario.calls, *dario.player, elena.calls, *elena.player);
    ASSERT_NE(ownerPoints, guestPoints) << "pick a seed whose first hand is not tied";
    Device& winner = ownerPoints > guestPoints ? dario : elena;
    Device& loser = ownerPoints > guestPoints ? elena : dario;
    WaitForAWholeMatch();

    const Json claimedWin = Body({{"LEV", 4}, {"OPP_ID", winner.Id()}, {"WON", 1}}, "SCOPA");
    EXPECT_EQ(loser.Script("events/SCORE", claimedWin)["scriptData"]["currency1"], 0);
    const Json claimedLoss = Body({{"LEV", 4}, {"OPP_ID", loser.Id()}, {"WON", 0}}, "SCOPA");
    EXPECT_EQ(winner.Script("events/SCORE", claimedLoss)["scriptData"]["currency1"], 5000);
}

TEST_F(Results, AThrowAgainstTheRulesForfeitsUnlessAPlayerWasAwayAndThenTheFirstReportDecides) {
    for (const bool brunoWasAway : {false, true}) {
        const Cards deck = Shuffled(9);
        const std::string matchId = HostMatch(anna, bruno, {{"seed", 9}, {"deck", Compact(deck)}});
        if (brunoWasAway)
            bruno.Reconnect(*this);
        // Anna throws out of turn, a card that Bruno holds, and then reports first.
        const briscola::MatchState dealt = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
        const Json forged = {{"command", "MM5"}, {"param3", dealt.hands.foe.front().Name()}};
        anna.Call("match", "submitTurn", {{"matchId", matchId}, {"state", forged}});
        WaitForAWholeMatch();
        const Json annaWins = Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}});
        const Json brunoWins = Body({{"LEV", 4}, {"OPP_ID", anna.Id()}});
        EXPECT_EQ(anna.Script("events/SCORE", annaWins)["scriptData"]["currency1"], brunoWasAway ? 5000 : 0);
        EXPECT_EQ(bruno.Script("events/SCORE", brunoWins)["scriptData"]["currency1"], brunoWasAway ? 0 : 5000);
    }
}

TEST_F(Results, OnlyADeckThatBothAppsPlayIsFollowed) {
    // Without decks in the lobby both apps deal from the seed, so a deck in the owner's state is not the one played: a
    // throw that it would not allow blames nobody.
    const Cards deck = Shuffled(9);
    const std::string matchId = HostMatch(anna, bruno, {{"seed", 9}, {"deck", Compact(deck)}}, false, false);
    const briscola::MatchState dealt = briscola::MatchState::Deal(deck, Side::Player, Side::Foe);
    bruno.Call("match", "submitTurn",
               {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", dealt.hands.player.front().Name()}}}});
    WaitForAWholeMatch();
    EXPECT_EQ(bruno.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", anna.Id()}}))["scriptData"]["currency1"], 5000);
    EXPECT_EQ(anna.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", bruno.Id()}}))["scriptData"]["currency1"], 0);

    // A searcher who leaves their deck out while the other brings one is seated with an empty one, so both apps play
    // the owner's deck and the referee follows it: the same forged throw forfeits.
    {
        Device owner(*this, "deckOwner");
        Device guest(*this, "deckless");
        owner.Call("lobby", "find", {{"extra", {{"seed", 9}, {"deck", Compact(deck)}}}});
        guest.Call("lobby", "find", {{"extra", {{"seed", 9}}}});
        std::string lobbyId;
        while (lobbyId.empty())
            if (const Json join = guest.events->Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2) {
                lobbyId = join["lobbyId"];
                for (const Json& member : join["lobby"]["members"])
                    EXPECT_TRUE(member["extra"].contains("deck")) << member;
            }
        for (Device* player : {&owner, &guest})
            player->Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
        const std::string matchId = owner.Call(
            "match", "create",
            {{"opponents", {{{"id", guest.Id()}}}}, {"state", {{"seed", 9}, {"deck", Compact(deck)}}}})["matchId"];
        guest.Call(
            "match", "submitTurn",
            {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", dealt.hands.player.front().Name()}}}});
        WaitForAWholeMatch();
        EXPECT_EQ(guest.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", owner.Id()}}))["scriptData"]["currency1"],
                  0);
        EXPECT_EQ(owner.Script("events/SCORE", Body({{"LEV", 4}, {"OPP_ID", guest.Id()}}))["scriptData"]["currency1"],
                  5000);
    }

    // At a friend's seat the owner cannot leave theirs out either, when the friend's acceptance brought one.
    {
        Device owner(*this, "friendOwner");
        Device guest(*this, "friendGuest");
        guest.Call(
            "messaging", "send",
            {{"toProfileIds", {owner.Id()}},
             {"content", {{"command", "FRIEND_JOIN_ACCEPTED"}, {"extra", {{"seed", 9}, {"deck", Compact(deck)}}}}}});
        const std::string lobbyId =
            owner.Call("lobby", "create", {{"otherUserCxIds", {guest.cxId}}, {"extra", {{"seed", 9}}}})["lobbyId"];
        for (Device* player : {&owner, &guest})
            player->Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
        const std::string matchId = owner.Call(
            "match", "create",
            {{"opponents", {{{"id", guest.Id()}}}}, {"state", {{"seed", 9}, {"deck", Compact(deck)}}}})["matchId"];
        // Both stake the match; the owner throws first, though the guest leads, and reports first.
        for (Device* player : {&owner, &guest})
            player->Script("events/USE_CURRENCY", {{"reason", "Table friendlyMatch"}, {"qty", 1000}, {"qty2", 0}});
        for (Device* thrower : {&owner, &guest})
            thrower->Call(
                "match", "submitTurn",
                {{"matchId", matchId}, {"state", {{"command", "MM5"}, {"param3", dealt.hands.player.front().Name()}}}});
        WaitForAWholeMatch();
        const auto prize = [](Device& member, const Device& opponent) {
            return member.Script("events/SCORE",
                                 Body({{"LEV", 4}, {"OPP_ID", opponent.Id()}}))["scriptData"]["currency1"];
        };
        EXPECT_EQ(prize(owner, guest), 0);
        EXPECT_EQ(prize(guest, owner), 1700);
    }

    // Where both brought decks, and so play the state's, the owner cannot leave it out to go unfollowed.
    int pair = 0;
    const struct {
        Json brought; ///< The deck that both bring to the lobby, which the app counts whatever its type.
        Json state;
    } cases[] = {{Compact(deck), {{"seed", 9}}},
                 {Compact(deck), {{"seed", 9}, {"deck", ""}}},
                 {Compact(deck), {{"seed", 9}, {"deck", "b1|b2"}}},
                 {5, {{"seed", 9}}}};
    for (const auto& [brought, state] : cases) {
        Device owner(*this, "owner" + std::to_string(++pair));
        Device guest(*this, "guest" + std::to_string(pair));
        const Json extra = {{"seed", 9}, {"deck", brought}};
        owner.Call("lobby", "find", {{"extra", extra}});
        guest.Call("lobby", "find", {{"extra", extra}});
        std::string lobbyId;
        while (lobbyId.empty())
            if (const Json join = owner.events->Await("MEMBER_JOIN"); join["lobby"]["numMembers"] == 2)
                lobbyId = join["lobbyId"];
        for (Device* player : {&owner, &guest})
            player->Call("lobby", "ready", {{"lobbyId", lobbyId}, {"isReady", true}});
        owner.calls.Post(owner.player->token,
                         wire::CallText("match", "create", {{"opponents", {{{"id", guest.Id()}}}}, {"state", state}},
                                        ++owner.player->number));
        EXPECT_EQ(Json::parse(owner.calls.ReadResponse().body)["status"], 400) << state;
    }
}

} // namespace
