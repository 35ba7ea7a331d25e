/*
 * Drives the app through its account settings to link, recover and delete accounts, and judges the
 * outcome mostly by whether the player's id stays or changes. OpenAccount leads to the settings
 * page from which Connect starts its sign-in. Tests with two devices point both apps at one server
 * process, whose folder must outlive it. Several relaunch an app to see that the outcome was kept
 * and not just shown.
 */
#include "journeys/Player.h"
#include "support/ServerProcess.h"

#include <gtest/gtest.h>

namespace {

void OpenAccount(Player& player) {
    player.Do("go home");
    player.Tap({"TopBar/menu", "MenuPage/settings", "Settings/account"});
}

// Signs in under the same name each time, which is how a second device reaches the account that
// the first one linked.
void Connect(Player& player, const std::string& provider) {
    player.Tap({"SettingsAccount/" + provider, "PopupRequester/confirm"});
    player.Fill("SignIn/name", "Ada Rossi");
    player.Tap("SignIn/confirm");
    // A popup alone is not enough, as the sign-in form may count as one: its button must be gone
    // too.
    player.Await("the link", [&] { return player.HasPopup() && !player.CanTap("SignIn/confirm"); });
    player.Do("run 2");
}

class Linking : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(, Linking, testing::Values("facebook", "apple"), [](const auto& it) { return it.param; });

TEST_P(Linking, AnAccountLinkedOnOneDeviceIsRecoveredOnAnother) {
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path());
    Player first({"--server", server.Url()});
    OpenAccount(first);
    const std::string account = first.Id();
    Connect(first, GetParam());
    // Linking adds the provider to the guest's account and does not replace it, so the id stays.
    EXPECT_EQ(first.Id(), account);

    Player second({"--server", server.Url(), "--seed", "2"});
    OpenAccount(second);
    // Kept for the end of the test: logging out of the recovered account must lead back to this
    // guest, not to a new one.
    const std::string guest = second.Id();
    Connect(second, GetParam());
    EXPECT_EQ(second.Id(), account);
    EXPECT_EQ(second.Profile("name"), first.Profile("name"));

    second.Relaunch();
    OpenAccount(second);
    EXPECT_EQ(second.Id(), account);
    EXPECT_EQ(second.Balance(), second.Ledger(serverFolder.Path()));

    second.Tap({"SettingsAccount/logout", "PopupRequester/confirm"});
    second.Await("the device's own account", [&] { return second.Id() == guest; });
}

// The provider's button can still be tapped after the relaunch, which shows that no half-made link
// was kept.
TEST_P(Linking, AProviderThatNeverAnswersLeavesTheGuestAsTheyWere) {
    Player player;
    OpenAccount(player);
    const std::string guest = player.Id();
    player.Do("service " + GetParam() + " silent");
    player.Tap({"SettingsAccount/" + GetParam(), "PopupRequester/confirm"});
    player.Do("run 1");
    player.Await("the failure", [&] { return player.HasPopup(); });
    player.Do("go home");

    player.Relaunch();
    OpenAccount(player);
    player.Do("run 1");
    EXPECT_EQ(player.Id(), guest);
    EXPECT_TRUE(player.CanTap("SettingsAccount/" + GetParam()));
}

TEST(Account, ACancelledFacebookSignInIsCalledThat) {
    Player player;
    OpenAccount(player);
    player.Tap({"SettingsAccount/facebook", "PopupRequester/confirm", "SignIn/cancel"});
    player.Await("the answer", [&] { return player.HasPopup() && !player.CanTap("SignIn/cancel"); });
    EXPECT_TRUE(player.Shows("You cancelled the Facebook sign-in"));
    // A cancelled sign-in must not be reported as a failed connection.
    EXPECT_FALSE(player.Shows("couldn't connect"));
}

TEST(Account, AFacebookSignInRefusedAtTheStartIsExplainedAndCanBeTriedAgain) {
    const TemporaryFolder serverFolder;
    const ServerProcess server(serverFolder.Path());
    Player first({"--server", server.Url()});
    OpenAccount(first);
    Connect(first, "facebook");
    // The deck tells the two profiles apart later: "notturne" belongs to the linked account,
    // "leggibili" to the guest.
    first.Do("choose deck notturne");
    first.Do("run 2");
    const std::string account = first.Id();

    Player second({"--server", server.Url(), "--seed", "2"});
    OpenAccount(second);
    const std::string guest = second.Id();
    Connect(second, "facebook");
    // These two stop the test at once, since the rest means nothing unless the second device holds
    // the linked profile.
    ASSERT_EQ(second.Id(), account);
    ASSERT_EQ(second.Profile("deck"), "notturne");
    second.Do("go home");

    second.Relaunch();
    second.Do("service facebook fail");
    second.Await("the explanation", [&] {
        // The consent notice may come up during the start, so it is agreed to while waiting for
        // the explanation.
        if (second.CanTap("ConsentNotice/agree"))
            second.Do("tap ConsentNotice/agree");
        return second.Node() == "HomePage" && second.CanTap("PopupRequester/confirm");
    });
    EXPECT_EQ(second.Id(), guest) << "the device's own profile stands in";
    EXPECT_TRUE(second.Shows("Sign in again"));
    second.Do("shot " + (second.Folder() / "explained.png").string());

    // What is chosen meanwhile belongs to the guest.
    second.Do("choose deck leggibili");
    second.Do("service facebook ok");
    second.Tap("PopupRequester/confirm");
    second.Fill("SignIn/name", "Ada Rossi");
    second.Tap("SignIn/confirm");
    second.Await("the linked profile", [&] { return second.Id() == account; });
    // The guest's later choice of "leggibili" must not overwrite the account's own deck.
    EXPECT_EQ(second.Profile("deck"), "notturne");

    second.Do("go home");
    second.Relaunch();
    second.Do("go home");
    EXPECT_EQ(second.Id(), account) << "the next start signs in with Facebook again";
    EXPECT_EQ(second.Profile("deck"), "notturne");
}

TEST(Account, DeletingItStartsAgainAsANewPlayer) {
    Player player;
    OpenAccount(player);
    const std::string deleted = player.Id();
    player.Tap({"SettingsAccount/delete", "PopupRequester/confirm"});
    player.Do("run 1");
    player.Do("go home");
    EXPECT_NE(player.Id(), deleted);
    // The relaunch must find this same player again: a deletion that was repeated or half
    // remembered would give yet another id.
    const std::string successor = player.Id();

    player.Relaunch();
    player.Do("go home");
    EXPECT_EQ(player.Id(), successor);
}

} // namespace

TEST(Account, AFirstStartForWhichTheServerMakesNoAccountSaysWhyAndAsksAgainOnATap) {
    const TemporaryFolder serverFolder;
    // The budget allows one new account per address. Both apps run on this machine, so the first
    // uses it up and the second is refused.
    const ServerProcess server(serverFolder.Path(), 0, R"({"budgets": {"newAccountsPerAddress": 1}})");
    Player first({"--server", server.Url()});
    first.Do("go home");
    const std::string account = first.Id();

    Player second({"--server", server.Url(), "--seed", "2"});
    second.Await("the refusal", [&] { return second.Shows("No new profile for now"); });
    EXPECT_TRUE(second.Shows("So many new profiles have been made from your network today"));
    second.Tap("PopupSingleButton/confirm");
    second.Do("run 5");
    // The first popup was tapped away, so seeing the text again means that the app has asked again
    // and been refused again.
    second.Await("the refusal again", [&] { return second.Shows("No new profile for now"); });
    EXPECT_EQ(second.Id(), "");

    // The budget counts new accounts only: with it spent, a player who already has one still gets
    // in.
    first.Relaunch();
    first.Do("go home");
    EXPECT_EQ(first.Id(), account);
}
