/*
 * Drives the app through losses of its network, of single services and of single calls, and checks
 * what the player can do meanwhile and afterwards. A test brings a Player to a chosen point, sends
 * a "network", "service" or "spoil" command, plays on, and then checks the page, the table or the
 * coins. Several tests bring the connection back with "network up" followed by Reload, in that
 * order, since Reload taps a popup that only a returning connection offers.
 */
#include "engine/io/Files.h"
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPlayOffline = "PopupRequester/cancel";
constexpr const char* kBackOnline = "PopupIconSingleButton/confirm";

/// Takes the reload that the returning connection offers, all the way back to the home page.
void Reload(Player& player) {
    player.Tap(kBackOnline);
    // Seeing the splash first proves that the reload has begun, so that "go home" does not act on
    // the page that is about to go.
    player.AwaitNode("Splash");
    player.Do("go home");
}

/// The parameter is how the network is spoiled.
class Outage : public testing::TestWithParam<std::string> {
protected:
    void Begin() { player.Do("network " + GetParam()); }

    Player player;
};

// The parameter itself becomes the end of the test's name, so a new value may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Outage, testing::Values("down", "silent"), [](const auto& it) { return it.param; });

TEST_P(Outage, ANewPlayerIsOfferedRetryUntilItWorks) {
    const std::string retry = "PopupSingleButton/confirm";
    Begin();
    player.Do("run 40");
    player.Tap(retry);
    player.Do("run 1");
    // A failed retry takes the button away for a while, so a second tap must wait for it to come
    // back.
    EXPECT_FALSE(player.CanTap(retry));
    player.Await("the countdown's end", [&] { return player.CanTap(retry); });
    EXPECT_EQ(player.Node(), "Splash");

    player.Do("network up");
    player.Tap(retry);
    Reload(player);
    EXPECT_GT(player.Coins(), 0);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

TEST_P(Outage, AKnownPlayerPlaysTheFreeTableAndIsToldWhenItIsOver) {
    // The record as the online game last showed it. The match won offline must leave no trace in
    // it, which the comparison after the reload checks.
    const auto online = player.Do("go home").at("player");
    player.Relaunch();
    Begin();
    player.Tap(kPlayOffline);
    player.Do("go home");
    EXPECT_FALSE(player.CanTap("HomePage/online"));
    player.Do("go match");
    player.PlayMatch(Aim::Win);
    player.Do("go home");

    player.Do("network up");
    Reload(player);
    EXPECT_EQ(player.State().at("player"), online);
    EXPECT_TRUE(player.CanTap("HomePage/online"));
}

TEST(Connection, AMatchOutlastsAShortOutage) {
    Player player;
    player.Do("go home");
    player.Do("go match");
    // PlayTurn gives true once a card has been played, so the network fails in a match that is
    // truly under way.
    player.Await("a turn", [&] { return player.PlayTurn(); });
    player.Do("network down");
    player.Await("the offline popup", [&] { return player.CanTap(kPlayOffline); });
    player.Do("network up");
    // Closing the popup, where Reload would confirm it, keeps the table, and the same match is
    // played to its end.
    player.Tap("PopupIconSingleButton/close");
    player.PlayMatch(Aim::Win);
    player.Do("go home");
    EXPECT_GT(player.State().at("player").at("experience"), 0);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

TEST(Connection, AReloadInTheMiddleOfAMatchLeavesNothingBehind) {
    for (const char* edition : {"briscola", "scopa"}) {
        Player player({"--edition", edition});
        player.Do("go home");
        player.Do("go match");
        player.Await("a turn", [&] { return player.PlayTurn(); });
        player.Tap("TopBar/back");
        player.Do("network down");
        player.Do("run 3");
        player.Do("network up");
        Reload(player);
        EXPECT_TRUE(player.State().at("table").is_null());

        player.Do("go match");
        player.PlayMatch(Aim::Win);
        player.Do("go home");
        EXPECT_EQ(player.Balance(), player.Ledger());
    }
}

TEST(Connection, SilentServicesDoNotHoldTheStart) {
    Player player;
    player.Do("service analytics silent");
    player.Do("service config silent");
    EXPECT_LT(player.Do("go home").at("time"), 90);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

/// The network's fault, and the step of the road at which it begins.
class RoadOutage : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

// Two faults at six steps give twelve tests, with names such as Wheel_silent.
INSTANTIATE_TEST_SUITE_P(, RoadOutage,
                         testing::Combine(testing::Values("down", "silent"),
                                          testing::Values("Stake", "Selector", "Match", "Result", "Wheel", "Prize")),
                         [](const auto& it) { return std::get<1>(it.param) + "_" + std::get<0>(it.param); });

TEST_P(RoadOutage, EndsOnAUsableHomePageAndNoCoinIsInvented) {
    Player player({"--config", R"({"editions": {"BRISCOLA": {"firstLevel": 1, "levelGrowth": 9000}}})"});
    // Each entry holds the action that leads from its step to the next. For "Match" the loop below
    // runs the actions of Stake and Selector and stops there, with the match still to be played.
    const std::pair<std::string, std::function<void()>> road[] = {
        {"Stake", [&] { player.Tap("HomePage/play"); }},
        {"Selector", [&] { player.AwaitNode("GameSingle"); }},
        {"Match", [&] { player.PlayMatch(Aim::Win); }},
        {"Result", [&] { player.Tap("TopBar/close"); }},
        {"Wheel", [&] { player.Tap("NewLevel/continue"), player.Tap("LuckyBonus/spin"); }},
        {"Prize", [] {}},
    };
    const auto& [fault, step] = GetParam();
    player.Do("go home");
    // The loop has no other end than the step's name, so each name among the test's values must
    // also stand in the table.
    for (const auto* next = road; next->first != step; ++next)
        next->second();

    player.Do("network " + fault);
    // From Stake no match has been entered yet, and up to Match none has been played, so the rest
    // of the road is made up here under the fault.
    if (step == "Stake")
        player.Do("go match");
    if (step == "Stake" || step == "Selector" || step == "Match")
        player.PlayMatch(Aim::Win);
    player.Do("go home");
    EXPECT_TRUE(player.CanTap("HomePage/play"));
    EXPECT_EQ(player.Balance(), player.Ledger());

    player.Do("network up");
    player.Do("run 40");
    player.Do("go home");
    EXPECT_TRUE(player.CanTap("HomePage/online"));
    EXPECT_EQ(player.Balance(), player.Ledger());
}

TEST(Connection, TheStartSurvivesTheLossOfAnyOneCall) {
    // A first player with nothing spoiled tells how many calls a start makes; each round below
    // then spoils one of them for a fresh player. Odd calls get "alllost" and even ones "fail".
    const int calls = Player().Do("go home").at("lastCall");
    for (int call = 1; call <= calls; ++call) {
        SCOPED_TRACE("Call " + std::to_string(call));
        Player player;
        player.Do("spoil " + std::to_string(call) + (call % 2 == 0 ? " fail" : " alllost"));
        player.Do("go home");
        // A file that is absent reads as empty text, so the test fails on the missing event and
        // still goes on to the match.
        const auto events = engine::Files::Read(player.Folder() / "analytics.jsonl").value_or("");
        EXPECT_NE(events.find("onboarding_process_start"), std::string::npos);
        player.Do("go match");
    }
}

} // namespace
