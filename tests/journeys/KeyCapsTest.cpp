/*
 * Walks through the screens that have a main button and gathers the key caps that hide a text or a
 * frame. The fixture's parameter pairs an edition with a window size, and the walk goes on from
 * one view to the next with the same Player. Findings pile up in one list that is judged at the
 * end, so a single run names all the places at fault. The invitation's popup needs a link at
 * launch and has a test of its own.
 */
#include "journeys/Player.h"

#include <gmock/gmock.h>

namespace {

using Shape = std::tuple<std::string, std::string>;

/// The cap that names a control's key shows while the focus or the pointer is on it, and must then leave every text and
/// every frame around readable, in a tall phone's window as in a wide screen's.
class KeyCaps : public testing::TestWithParam<Shape> {
protected:
    KeyCaps() : player({"--edition", std::get<0>(GetParam()), "--size", std::get<1>(GetParam())}) {}

    // Notes the view beside each cap instead of failing at once; call it when the view has
    // settled, hence the short runs before most calls.
    void Check(const std::string& where) {
        for (const std::string& cap : player.KeyCapsInTheWay())
            inTheWay.push_back(where + ": " + cap);
    }

    Player player;
    std::vector<std::string> inTheWay;
};

// Two editions by four windows make eight cases, named like "scopa_450x900".
INSTANTIATE_TEST_SUITE_P(, KeyCaps,
                         testing::Combine(testing::Values("briscola", "scopa"),
                                          testing::Values("450x900", "1280x800", "1920x1080", "950x560")),
                         [](const auto& it) { return std::get<0>(it.param) + "_" + std::get<1>(it.param); });

TEST_P(KeyCaps, CoverNoTextAndNoFrameOnAnyScreenWithAMainButton) {
    player.Do("go home");
    Check("home");
    std::vector<std::string> views{"HomePage/invite", "HomePage/wheel", "HomePage/shop", "HomePage/cards"};
    if (std::get<0>(GetParam()) == "scopa")
        views.emplace_back("HomePage/rules");
    for (const std::string& view : views) {
        player.Tap(view);
        player.Do("run 1.5");
        Check(view);
        player.Do("go home");
    }

    player.Tap({"TopBar/avatar", "Profile/nickname"});
    player.Fill("ChangeNickname/newNickname", "Ada");
    player.Tap("ChangeNickname/confirm");
    player.Await("the notice", [&] { return player.CanTap("PopupIconSingleButton/confirm"); });
    Check("the saved name");
    player.Do("go home");

    // A launch on a set date brings up the daily prize, which the walk from the home page does not
    // meet.
    player.Relaunch({"--date", "2026-03-15"});
    player.AwaitNode("DailyPrize");
    player.Do("run 1.5");
    Check("the daily prize");
    player.Do("go home");

    if (std::get<0>(GetParam()) == "scopa") {
        player.Do("go match");
        // The condition itself plays: each poll tries a turn, then looks whether the summary has
        // come.
        player.Await("the hand's summary", [&] {
            player.PlayTurn();
            return player.Node() == "EndMatch";
        });
        player.Do("run 1.5");
        Check("the hand's summary");
    }
    EXPECT_THAT(inTheWay, testing::IsEmpty());
}

TEST(KeyCapsOfTheInvitation, CoverNotItsReward) {
    for (const char* size : {"450x900", "950x560"}) {
        SCOPED_TRACE(size);
        Player player({"--open", "https://fenwaldo.example/?r=RRABC|Ada", "--size", size});
        player.AwaitPastTheFirstRun("PopupGetReferral/confirm");
        EXPECT_THAT(player.KeyCapsInTheWay(), testing::IsEmpty());
    }
}

} // namespace
