#include "journeys/Player.h"
#include "support/ServerProcess.h"

#include <gtest/gtest.h>

namespace {

void OpenAccount(Player& player) {
    player.Do("go home");
    player.Tap({"TopBar/menu", "MenuPage/settings", "Settings/account"});
}

void Connect(Player& player, const std::string& provider) {
    player.Tap({"SettingsAccount/" + provider, "PopupRequester/confirm"});
    player.Fill("SignIn/name", "Ada Rossi");
    player.Tap("SignIn/confirm");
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
    EXPECT_EQ(first.Id(), account);

    Player second({"--server", server.Url(), "--seed", "2"});
    OpenAccount(second);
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
    EXPECT_FALSE(player.Shows("couldn't connect"));
}

TEST(Account, DeletingItStartsAgainAsANewPlayer) {
    Player player;
    OpenAccount(player);
    const std::string deleted = player.Id();
    player.Tap({"SettingsAccount/delete", "PopupRequester/confirm"});
    player.Do("run 1");
    player.Do("go home");
    EXPECT_NE(player.Id(), deleted);
    const std::string successor = player.Id();

    player.Relaunch();
    player.Do("go home");
    EXPECT_EQ(player.Id(), successor);
}

} // namespace
