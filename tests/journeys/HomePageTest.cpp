/*
 * Checks that the home page leads to its views and back, that a match survives a visit to the
 * settings, and that the covers of a first entry queue up. The first two run in both editions on
 * the fixture's player. The last builds its own Player with an invitation link and a configured
 * announcement, then polls the state in small steps and taps whatever way on is offered.
 */
#include "journeys/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class HomePage : public testing::TestWithParam<std::string> {
protected:
    Player player{{"--edition", GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(, HomePage, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(HomePage, EveryControlLeadsSomewhereAndTheBackKeyReturns) {
    // A copy of the list, so the loop can leave and re-enter the page without changing what it
    // walks over.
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
        // Stops the test here, since the next tap would otherwise start from the wrong view.
        ASSERT_TRUE(player.CanTap("HomePage/play"));
    }
}

TEST_P(HomePage, AMatchGoesOnAfterAVisitToTheSettings) {
    player.Do("go home");
    player.Do("go match");
    const Player::Json table = player.Do("run 12").at("table");
    // On the player's own turn the table waits for a card, so it can be compared whole after the
    // visit.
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

constexpr const char* kRateUs = R"({"announcements": [{"id": "rate", "type": "RATE_US",
                                  "texts": {"en": {"title": "Happy?", "body": "Tell us", "buttText": "Rate"}}}]})";

/// What covers the home page, by name: the calendar, then the popups from the bottom up.
std::vector<std::string> Covers(const Player::Json& state) {
    std::vector<std::string> covers(state.at("popups").begin(), state.at("popups").end());
    if (state.at("node") == "DailyPrize")
        covers.insert(covers.begin(), "DailyPrize");
    return covers;
}

TEST(FirstEntry, TheCalendarTheRatingAndTheInvitationRewardComeOneAfterAnother) {
    Player player({"--open", "https://fenwaldo.example/?r=RRABC|Ada", "--config", kRateUs});
    std::vector<std::string> met;
    // Gives up after 900 steps of 0.1, or as soon as three covers have been met.
    for (int step = 0; step < 900 && met.size() < 3; ++step) {
        const std::vector<std::string> covers = Covers(player.Do("run 0.1"));
        ASSERT_LE(covers.size(), 1U) << player.State();
        // A cover stays up for several steps, so it is noted again only when a different one was
        // noted last.
        if (!covers.empty() && (met.empty() || met.back() != covers.front()))
            met.push_back(covers.front());
        for (const char* way :
             {"TermsOfService/accept", "Onboarding/skip", "Profile Initialisation/done", "Profile Initialisation/keep",
              "DailyPrize/collect", "PopupRating/later", "PopupGetReferral/confirm"})
            if (player.CanTap(way))
                player.Tap(way);
    }
    EXPECT_THAT(met, testing::ElementsAre("DailyPrize", "PopupRating", "PopupGetReferral"));
}

} // namespace
