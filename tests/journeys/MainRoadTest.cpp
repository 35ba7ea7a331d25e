#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

class MainRoad : public testing::TestWithParam<std::string> {
protected:
    Player player{{"--edition", GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(MainRoad, ASecondLaunchFindsEverythingAsItWas) {
    player.Do("go home");
    player.Do("choose deck notturne");
    player.Do("choose length LONG");
    const auto before = player.Do("run 1").at("player");
    ASSERT_EQ(before.at("deck"), "notturne");
    ASSERT_NE(before.at("name"), "");

    player.Relaunch();
    player.AwaitNode("HomePage");
    EXPECT_EQ(player.Do("go home").at("player"), before);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

} // namespace
