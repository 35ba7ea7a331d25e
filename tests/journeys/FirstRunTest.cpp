/*
 * Drives a newcomer's first start in both editions, from the terms through the lesson and the
 * profile's set-up to the home page. A Player takes the taps and commands, and the tests read back
 * its node, its saved profile, its balance and its ledger. GoogleTest builds the fixture anew for
 * each case, so no state passes from one test to another. Three of the tests relaunch the same
 * Player to see what a second start keeps or shows again. The two tests on free name changes share
 * one helper, which expects the home page to be up.
 */
#include "journeys/Player.h"

#include <gtest/gtest.h>

namespace {

class FirstRun : public testing::TestWithParam<std::string> {
protected:
    Player player{{"--edition", GetParam()}};
};

// The edition's name also ends the test's name, as in a case ending in "/scopa", so GoogleTest
// allows it nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FirstRun, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(FirstRun, LeadsFromTheTermsThroughTheScriptedHandToTheChoicesAndComesOnlyOnce) {
    // Refusing the terms brings a popup, and confirming it must leave the terms open to be
    // accepted.
    player.Tap({"TermsOfService/refuse", "PopupSingleButton/confirm", "TermsOfService/accept", "Onboarding/next"});
    // The hand can be played again after a step back.
    player.Tap({"Onboarding/card1", "Onboarding/previous", "Onboarding/next", "Onboarding/card0"});
    player.Tap({"Onboarding/next", "Onboarding/next", "Cards/leggibili", "Cards/confirm"});
    if (GetParam() == "scopa") {
        // A step back from the rules finds the deck as it was chosen.
        player.AwaitNode("GameStyleOnboarding");
        // Going back comes before the second confirm, which is tapped without picking a deck
        // again: the earlier choice has to hold by itself.
        player.Do("back");
        player.AwaitNode("Cards");
        EXPECT_EQ(player.Profile("deck"), "leggibili");
        player.Tap({"Cards/confirm", "GameStyle/Napola", "GameStyle/confirm"});
    }
    player.AwaitNode("HomePage");
    player.Do("go home");

    player.Relaunch();
    // Stops at whichever node follows the splash, so a first-run view that came up again would
    // fail the check below.
    player.Await("the first screen", [&] { return !player.Node().empty() && player.Node() != "Splash"; });
    EXPECT_EQ(player.Node(), "HomePage");
    EXPECT_EQ(player.Profile("deck"), "leggibili");
    // The profile names the deck as the chooser did.
    player.Tap("TopBar/avatar");
    player.Do("run 1");
    EXPECT_EQ(player.TextOf("Profile/cards"), "Easy to read\nFenwaldo");
    if (GetParam() == "scopa") {
        EXPECT_EQ(player.Profile("rules"), "Napola");
    }
}

TEST_P(FirstRun, TheKeyOfTheMainButtonCoversNoTextOfTheTermsOrTheLessonInAnyWindow) {
    for (const char* size : {"450x900", "1280x800"}) {
        SCOPED_TRACE(size);
        // Each size gets its own Player, because the terms must come up afresh in that window; the
        // fixture's player stays unused here.
        Player newcomer({"--edition", GetParam(), "--size", size});
        newcomer.AwaitNode("TermsOfService");
        // An empty string means that the key hides no text; otherwise the failure prints what is
        // hidden.
        EXPECT_EQ(newcomer.TextUnderTheKeyOf("TermsOfService/accept"), "");
        newcomer.Tap("TermsOfService/accept");
        newcomer.AwaitNode("Onboarding");
        EXPECT_EQ(newcomer.TextUnderTheKeyOf("Onboarding/next"), "");
    }
}

TEST_P(FirstRun, TheProfileSetUpSavesTheAvatarAndSaysWhyANameIsRefusedKeepingItToMend) {
    player.Tap({"TermsOfService/accept", "Onboarding/skip"});
    // Read before anything is typed, to prove later that the refused name never reached the
    // profile.
    const std::string name = player.Profile("name");
    // Closing the sign-in is the player's choice, not a fault of the network.
    player.Tap({"Profile Initialisation/facebook", "SignIn/cancel"});
    // Both conditions are needed: a popup alone could still be the sign-in sheet that is closing.
    player.Await("the answer", [&] { return player.HasPopup() && !player.CanTap("SignIn/cancel"); });
    EXPECT_TRUE(player.Shows("You cancelled the Facebook sign-in"));
    EXPECT_FALSE(player.Shows("Network error"));
    player.Tap("PopupSingleButton/confirm");
    player.Tap("Profile Initialisation/nextAvatar");
    player.Fill("Profile Initialisation/nickname", "x");
    player.Tap("Profile Initialisation/done");
    player.Do("run 1");
    EXPECT_TRUE(player.Shows("at least three letters"));
    player.Tap("PopupSingleButton/confirm");
    // The field keeps the refused "x" while the profile keeps the old name, so the two are checked
    // apart.
    EXPECT_EQ(player.TextOf("Profile Initialisation/nickname"), "x");
    EXPECT_EQ(player.Profile("name"), name);
    player.Fill("Profile Initialisation/nickname", name);
    player.Tap("Profile Initialisation/done");
    player.Do("go home");

    player.Relaunch();
    player.Do("go home");
    // The avatar was changed before the refused attempt, so this also shows that the refusal did
    // not lose it.
    EXPECT_EQ(player.Profile("avatar"), "newAvatar_03");
    EXPECT_EQ(player.Profile("name"), name);
}

TEST_P(FirstRun, ThePlayerWhoHasPlayedBeforeTakesTheSuggestedNameForNothingAndKeepsAFreeChange) {
    player.Tap({"TermsOfService/accept", "Onboarding/skip"});
    player.AwaitNode("Profile Initialisation");
    player.Do("run 1");
    const std::string suggested = player.TextOf("Profile Initialisation/nickname");
    const Player::Wallet before = player.Balance();
    player.Tap("Profile Initialisation/done");
    player.Do("run 1");
    // The set-up may or may not ask to confirm the change; both ways must end with the suggested
    // name saved.
    if (player.CanTap("Profile Initialisation/change"))
        player.Tap("Profile Initialisation/change");
    player.Do("go home");
    EXPECT_EQ(player.Profile("name"), suggested);
    // As on the lesson's way, taking the name offered leaves the profile's change free.
    player.Tap({"TopBar/avatar", "Profile/nickname"});
    player.Fill("ChangeNickname/newNickname", "Ada");
    player.Tap({"ChangeNickname/confirm", "PopupIconSingleButton/confirm"});
    player.AwaitNode("Profile");
    EXPECT_EQ(player.Profile("name"), "Ada");
    EXPECT_EQ(std::ranges::count(player.LedgerReasons(), "Nickname"), 0);
    EXPECT_EQ(player.Balance().coins, player.Ledger().coins);
    // Coins may have grown on the way but must not have fallen, since neither naming may be
    // charged.
    EXPECT_GE(player.Balance().coins, before.coins);
}

/// From the home page, the player's first two changes of name are free and the third costs 1,500 coins.
void ExpectTwoFreeChanges(Player& player) {
    const Player::Wallet before = player.Balance();
    for (const char* name : {"Ada", "Bea", "Cleo"}) {
        SCOPED_TRACE(name);
        player.Tap({"TopBar/avatar", "Profile/nickname"});
        player.Do("run 1");
        // The std::string makes this compare letters rather than pointers: the label must read
        // "Free" for Ada and Bea and something else for Cleo.
        EXPECT_EQ(player.TextOf("ChangeNickname/cost") == "Free", name != std::string("Cleo"));
        player.Fill("ChangeNickname/newNickname", name);
        player.Tap({"ChangeNickname/confirm", "PopupIconSingleButton/confirm"});
        player.AwaitNode("Profile");
        EXPECT_EQ(player.Profile("name"), name);
        player.Do("go home");
    }
    EXPECT_EQ(std::ranges::count(player.LedgerReasons(), "Nickname"), 1) << "only the third change is paid";
    // The equality is exact, so nothing else may pay or charge during the three rounds: 6,000
    // coins before must be 4,500 after.
    EXPECT_EQ(player.Balance().coins, before.coins - 1500);
}

TEST_P(FirstRun, TheNameThatTheFirstStartGivesLeavesThePlayerBothFreeChanges) {
    player.Do("go home");
    ExpectTwoFreeChanges(player);
}

TEST_P(FirstRun, TheFirstStartsNameAnsweredOnlyOnTheProfileSetUpIsNoChangeOfThePlayers) {
    // The first start names the account as the terms come up; when that answer is lost it comes again once the
    // player has reached the profile's set-up, which must not count it as its own change.
    player.AwaitNode("TermsOfService");
    // The fixture's player serves as a probe: it tells the number of the naming call, which holds
    // for the second Player as long as both starts make the same calls in the same order.
    const int naming = player.Do("state").at("lastCall");
    Player late({"--edition", GetParam()});
    late.Do("spoil " + std::to_string(naming) + " lost");
    late.Tap({"TermsOfService/accept", "Onboarding/skip"});
    late.AwaitNode("Profile Initialisation");
    // Leaves time for the repeated answer to arrive while the set-up is still in front.
    late.Do("run 30");
    late.Do("go home");
    ExpectTwoFreeChanges(late);
}

TEST_P(FirstRun, APlayerOfThePreviousVersionGetsTheWelcomeGiftOnce) {
    player.Do("go home");
    player.RelaunchWithPreferences({{"Is_Logged", 1}});
    player.AwaitNode("Transition");
    player.Tap("Transition/continue");
    player.AwaitNode("OpenChest");
    player.Do("go home");
    const int coins = player.Coins();
    EXPECT_GE(coins, 150'000);

    player.Relaunch();
    player.Do("go home");
    // A second gift would add at least 150,000, while smaller gains are allowed: from 160,000
    // coins, anything up to 309,999 passes.
    EXPECT_LT(player.Coins(), coins + 150'000);
    EXPECT_GE(player.Coins(), coins);
    EXPECT_EQ(player.Balance(), player.Ledger());
}

} // namespace
