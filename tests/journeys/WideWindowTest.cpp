/*
 * Runs both editions in two wide window sizes and checks that the picture fills the window and
 * that a match survives resizing. Each test starts its own player, photographs the home page and
 * the table, then turns the window upright and back, playing a turn each time, before finishing
 * the match.
 */
#include "journeys/Player.h"
#include "support/FlatBands.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

constexpr double kWidestBar = 0.1;

class WideWindow : public testing::TestWithParam<std::tuple<std::string, std::string>> {
protected:
    Player player{{"--edition", std::get<0>(GetParam()), "--size", std::get<1>(GetParam())}};

    /// Photographs the window and fails on a flat band of colour wider than a tenth of it.
    void ExpectNoFlatBar(const std::string& what) {
        const std::filesystem::path shot = player.Folder() / (what + ".png");
        player.Do("shot " + shot.string());
        const FlatBand band = WidestFlatBand(shot);
        // A failed assertion leaves only this method, so the calling test goes on.
        ASSERT_GT(band.pictureWidth, 0) << what;
        std::cout << std::get<0>(GetParam()) << " " << std::get<1>(GetParam()) << " " << what
                  << ": the widest flat band is " << band.width << " px\n";
        // In a picture 1280 px wide a band of 128 px still passes.
        EXPECT_LE(band.Share(), kWidestBar) << what << ": a flat band of " << band.width << " px from " << band.x;
    }

    void AwaitTurn() {
        player.Await("the user's turn", [this] {
            const Player::Json& table = player.State().at("table");
            // A capture that waits for the player's choice is their turn too.
            return (!table.is_null() && table.at("myTurn") == true) || player.CanTap("choice/0");
        });
    }

    // Adds up all the places where a card can lie, so a card moving between them leaves the sum
    // unchanged.
    int CardsOnTheTable() const {
        const Player::Json& table = player.State().at("table");
        int cards = 0;
        for (const char* place : {"deck", "desk", "hand", "foeHand", "pile", "foePile"})
            cards += static_cast<int>(table.at(place).size());
        return cards;
    }
};

// Two editions by two sizes make four runs, named like briscola_1280x800.
INSTANTIATE_TEST_SUITE_P(, WideWindow,
                         testing::Combine(testing::Values("briscola", "scopa"),
                                          testing::Values("1280x800", "1920x1080")),
                         [](const auto& it) { return std::get<0>(it.param) + "_" + std::get<1>(it.param); });

TEST_P(WideWindow, TheHomePageAndTheMatchFillItAndAMatchPlaysOnWhenItTurnsUpright) {
    player.Do("go home");
    player.Do("run 2");
    ExpectNoFlatBar("home");

    player.Do("go match");
    AwaitTurn();
    ExpectNoFlatBar("match");
    ASSERT_TRUE(player.PlayTurn());

    // Upright and back, the same match lies on the table and goes on to its end.
    for (const std::string& size : {std::string("450x900"), std::get<1>(GetParam())}) {
        player.Do("size " + size);
        player.Do("run 2");
        AwaitTurn();
        // Both games use 40 cards; a card lost or doubled by the new layout would change the sum.
        EXPECT_EQ(CardsOnTheTable(), 40) << size;
        ASSERT_TRUE(player.PlayTurn()) << size;
    }
    player.PlayMatch(Aim::Win);
    EXPECT_EQ(player.Node(), "WinLose");
}

} // namespace
