#include "server/Positions.h"
#include "server/ServerTest.h"

#include "cardrules/briscola/Snapshot.h"

#include <set>

namespace {

constexpr auto kReconnectWindow = 30s;
constexpr int kPaceMs = 1500;
constexpr int kOwnerId = 1;
constexpr auto kUnclaimedPaidAfter = 10min;

class ComputersThrow : public ServerTest {
protected:
    ComputersThrow() { Restart({{"online", {{"computerPaceMilliseconds", kPaceMs}}}}); }

    static Json ThrowOf(online::Seat seat, Card card) {
        return online::Write({.card = card, .thrower = seat == online::Seat::Owner ? 1 : 2});
    }
    Json Throw(Device& sender, online::Seat seat, Card card) const {
        return sender.Call("match/submitTurn", {{"matchId", matchId}, {"state", ThrowOf(seat, card)}})["data"];
    }

    std::string matchId;
};

TEST_F(ComputersThrow, TheServerPlaysAnAbsentMembersSeatAsTheComputerWouldWhenNoAppDoesAndTheyTakeThatGameUp) {
    // Bruno leads a three; the ace of its suit is Anna's, who has gone: the computer that holds her seat takes the
    // three with it, the only answer that its rules allow, and leads the next trick.
    const auto [seed, three] = ThreeLedUnderItsAce();
    const Card ace{three.suit, 1};
    const auto deal = briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe);
    const Card lowest = *std::ranges::find_if(deal.hands.player, [&](Card card) { return card != ace; });
    Device anna(*this, "anna");
    Device bruno(*this, "bruno");
    nextDraw = seed - 1;
    matchId = HostMatch(anna, bruno);
    anna.Disconnect();
    Wait(kReconnectWindow);
    ASSERT_EQ(bruno.Call("match/submitTurn",
                         {{"matchId", matchId},
                          {"state", online::Write(online::SeatChange{.seat = online::Seat::Owner,
                                                                     .taken = true})}})["data"]["computerSeat"],
              true);
    EXPECT_EQ(Throw(bruno, online::Seat::Guest, three)["counted"], true);

    // His app, modified, throws another card of hers, and then the ace at once: neither counts, nor costs him.
    const Json other = Throw(bruno, online::Seat::Owner, lowest);
    EXPECT_EQ(other["counted"], false);
    EXPECT_EQ(other["refused"], "NOT_THE_COMPUTERS_CHOICE");
    const Json soon = Throw(bruno, online::Seat::Owner, ace);
    EXPECT_EQ(soon["refused"], "TOO_SOON");
    EXPECT_EQ(soon["waitMilliseconds"], kPaceMs);

    // His app then goes too, and throws nothing more: the server throws for her, no sooner than the table's pace, the
    // ace, and then leads for her, and waits for Bruno.
    bruno.Disconnect();
    const auto thrownByTheServer = [&] {
        std::vector<Json> thrown;
        const Json answer = anna.Call("match/turns", {{"matchId", matchId}, {"after", 0}});
        for (const Json& turn : answer["data"]["turns"])
            if (turn["status"].value("computer", false))
                thrown.push_back(turn["status"]);
        return thrown;
    };
    Wait(1s);
    EXPECT_TRUE(thrownByTheServer().empty());
    Wait(1s);
    EXPECT_EQ(thrownByTheServer().size(), 1U);
    Wait(1s);
    Wait(1s);
    // Long, but not so long that the server gives Bruno's seat to her computer in turn.
    Wait(20s);
    const std::vector<Json> byServer = thrownByTheServer();
    ASSERT_EQ(byServer.size(), 2U);
    EXPECT_EQ(byServer[0]["param3"], ace.Name());
    EXPECT_EQ(byServer[0]["param2"], kOwnerId);
    EXPECT_EQ(byServer[1]["param2"], kOwnerId) << "she took the trick and leads, and then Bruno's throw is awaited";

    anna.Connect();
    // Back, Anna takes up the game that the computer played for her, whatever table his app might send her.
    const Json back =
        anna.Call("match/submitTurn",
                  {{"matchId", matchId}, {"state", online::Write(online::SeatChange{.seat = online::Seat::Owner})}});
    const auto table = briscola::Snapshot::Read(back["data"]["table"].get<std::string>(), kOwnerId);
    ASSERT_TRUE(table);
    EXPECT_TRUE(std::ranges::count(table->match.piles.player, ace) == 1 &&
                std::ranges::count(table->match.piles.player, three) == 1);
    EXPECT_EQ(table->match.turn, Side::Foe);
    EXPECT_EQ(table->match.led, *Card::FromName(byServer[1]["param3"].get<std::string>()));
}

class BothAway : public ComputersThrow, public testing::WithParamInterface<const char*> {};

TEST_P(BothAway, TheServerPlaysTheGameOutAcrossARestartAndPaysItsWinnerOnceByItsOwnCount) {
    Device anna(*this, "anna", GetParam());
    Device bruno(*this, "bruno", GetParam());
    matchId = HostMatch(anna, bruno);
    PlayOut(matchId, anna, bruno, 0, 0, 3);
    const Balance annaBefore = anna.Wallet();
    const Balance brunoBefore = bruno.Wallet();
    // Both apps close, and the server is restarted while it throws for both seats.
    anna.Disconnect();
    bruno.Disconnect();
    Wait(kReconnectWindow);
    for (int sweep = 0; sweep < 300; ++sweep) {
        Wait(2s);
        if (sweep == 10)
            Restart();
    }
    Wait(kUnclaimedPaidAfter);
    const Balance annaGot = anna.Wallet() - annaBefore;
    const Balance brunoGot = bruno.Wallet() - brunoBefore;
    anna.Connect();
    bruno.Connect();
    const Json annaTold = anna.Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", bruno.id}}));
    const Json brunoTold = bruno.Run("events/SCORE", Device::ScoreBody({{"LEV", 4}, {"OPP_ID", anna.id}}));
    ASSERT_EQ(annaTold["error"]["message"], "ALREADY_SAVED") << "the server paid the game that nobody played";
    ASSERT_EQ(brunoTold["error"]["message"], "ALREADY_SAVED");
    const Json& annas = annaTold["scriptData"]["outcome"];
    const Json& brunos = brunoTold["scriptData"]["outcome"];
    const bool annaWon = annas["result"] == "won";
    EXPECT_EQ(brunos["result"], annaWon ? "lost" : "won");
    EXPECT_EQ(annas["points"], brunos["foePoints"]);
    if (std::string(GetParam()) == "BRISCOLA") {
        EXPECT_EQ(annas["points"].get<int>() + annas["foePoints"].get<int>(), 120) << "every card was counted";
        // Each card of the deck reached the apps once, none thrown again after the restart.
        std::set<std::string> thrown;
        std::size_t throws = 0;
        const Json answer = anna.Call("match/turns", {{"matchId", matchId}, {"after", 0}});
        for (const Json& turn : answer["data"]["turns"])
            if (online::IsThrow(turn["status"])) {
                ++throws;
                thrown.insert(turn["status"]["param3"].get<std::string>());
            }
        EXPECT_EQ(throws, 40U);
        EXPECT_EQ(thrown.size(), 40U);
    }
    EXPECT_EQ(annaGot, Balance{annaWon ? 5000 : 0});
    EXPECT_EQ(brunoGot, Balance{annaWon ? 0 : 5000});
    Wait(kUnclaimedPaidAfter);
    EXPECT_EQ(anna.Wallet() - annaBefore, annaGot);
    EXPECT_EQ(bruno.Wallet() - brunoBefore, brunoGot);
}

INSTANTIATE_TEST_SUITE_P(Games, BothAway, testing::Values("BRISCOLA", "SCOPA"));

} // namespace
