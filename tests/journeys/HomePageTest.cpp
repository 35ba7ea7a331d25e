#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

class HomePage : public testing::TestWithParam<std::string> {
protected:
    Player player{{"--edition", GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, HomePage, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(HomePage, EveryControlLeadsSomewhereAndTheBackKeyReturns) {
    const Player::Json controls = player.Do("go home").at("controls");
    EXPECT_EQ(player.CanTap("HomePage/rules"), GetParam() == "scopa");
    for (const Player::Json& control : controls) {
        const std::string id = control.at("id");
        if (id == "HomePage/play")
            continue;
        SCOPED_TRACE(id);
        player.Tap(id);
        player.Do("run 2");
        EXPECT_FALSE(player.CanTap("HomePage/play"));
        player.Do("back");
        player.Do("run 2");
        ASSERT_TRUE(player.CanTap("HomePage/play"));
    }
}

TEST_P(HomePage, AMatchGoesOnAfterAVisitToTheSettings) {
    player.Do("go home");
    player.Do("go match");
    const Player::Json table = player.Do("run 12").at("table");
    ASSERT_TRUE(table.at("myTurn"));

    player.Tap("TopBar/settings");
    player.AwaitNode("Settings");
    player.Do("run 1");
    player.Do("back");
    EXPECT_EQ(player.Do("run 1").at("table"), table);
    EXPECT_TRUE(player.PlayTurn());

    player.Tap("TopBar/back");
    player.Tap("PopupRequester/cancel");
    player.AwaitNode("HomePage");
}

} // namespace
