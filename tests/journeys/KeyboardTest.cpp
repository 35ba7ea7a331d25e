#include "journeys/Player.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double kLongestMatch = 3600;
constexpr int kMostKeys = 40;

/// An edition and a window.
using Setting = std::tuple<std::string, std::string>;

/// A player who never touches the mouse once the home page is up.
class Keyboard : public testing::TestWithParam<Setting> {
protected:
    void Key(const std::string& name) { player.Do("key " + name); }

    std::string KeyFocus() const {
        const auto& focus = player.State().at("table").at("keyFocus");
        return focus.is_null() ? "" : focus.get<std::string>();
    }

    /// The cards that a tap could play, from left to right as the screen shows them.
    std::vector<std::string> HandFromLeft() const {
        std::vector<std::pair<std::vector<int>, std::string>> cards;
        for (const auto& control : player.State().at("controls"))
            if (const std::string id = control.at("id"); id.starts_with("card/"))
                cards.emplace_back(control.at("rect").get<std::vector<int>>(), id.substr(5));
        std::sort(cards.begin(), cards.end());
        std::vector<std::string> names;
        for (const auto& card : cards)
            names.push_back(card.second);
        return names;
    }

    /// Plays the card that the strategy chooses, by its number or by walking the ring to it.
    void PlayCard(bool byArrows) {
        const std::vector<std::string> hand = HandFromLeft();
        const std::string card = ChooseCard(player.Table(), Aim::Win);
        const auto place = std::find(hand.begin(), hand.end(), card) - hand.begin();
        ASSERT_LT(place, std::ssize(hand)) << card << " is not in the hand";
        if (byArrows) {
            for (std::size_t step = 0; step <= hand.size() && KeyFocus() != card; ++step)
                Key("Right");
            ASSERT_EQ(KeyFocus(), card);
            Key(place % 2 == 0 ? "Return" : "space");
        } else {
            Key(std::to_string(place + 1));
        }
        const auto& after = player.State().at("table").at("hand");
        EXPECT_EQ(std::find(after.begin(), after.end(), card), after.end()) << card << " was not played";
    }

    void PickCapture(bool byArrows) {
        const auto choices = player.State().at("table").at("choices").size();
        if (byArrows) {
            Key("Left");
            Key("Return");
        } else {
            Key(std::to_string(choices));
        }
        EXPECT_TRUE(player.State().at("table").at("choices").empty()) << "no capture was picked";
    }

    Player player{{"--edition", std::get<0>(GetParam()), "--size", std::get<1>(GetParam())}};
};

INSTANTIATE_TEST_SUITE_P(, Keyboard,
                         testing::Combine(testing::Values("briscola", "scopa"), testing::Values("1280x800", "450x900")),
                         [](const auto& it) { return std::get<0>(it.param) + "_" + std::get<1>(it.param); });

TEST_P(Keyboard, PlaysAWholeMatchAndLeavesTheNext) {
    player.Do("go home");
    const Player::Wallet before = player.Balance();
    Key("Return");
    player.AwaitNode("GameSingle");

    const double limit = player.State().at("time").get<double>() + kLongestMatch;
    int turns = 0;
    while (player.Node() != "WinLose") {
        ASSERT_LT(player.State().at("time"), limit) << "The match does not end";
        const auto& table = player.State().at("table");
        if (player.CanTap("PopupRequester/cancel"))
            Key("Escape");
        else if (player.HasPopup() || player.Node() == "EndMatch")
            Key("Return");
        else if (player.CanTap("choice/0"))
            PickCapture(++turns % 2 == 0);
        else if (!table.is_null() && table.at("myTurn") && !HandFromLeft().empty())
            PlayCard(++turns % 2 == 0);
        else
            player.Do("wait 2");
    }
    EXPECT_GT(turns, 10);
    ASSERT_FALSE(player.State().at("score").is_null());
    const bool won = player.State().at("score").at("me") > player.State().at("score").at("foe");

    // Every view of the result chain has a main button that leads on, to the next deal.
    for (int key = 0; key < kMostKeys && !(player.Node() == "GameSingle" && !player.HasPopup()); ++key) {
        Key("Return");
        player.Do("run 1.5");
    }
    ASSERT_EQ(player.Node(), "GameSingle");
    // A win at the free table pays; a loss there costs nothing.
    if (won) {
        EXPECT_NE(player.Balance(), before);
    }
    EXPECT_EQ(player.Balance(), player.Ledger());

    // Leaving asks first; its gold button stays, and the ring can be moved to the other.
    Key("Escape");
    ASSERT_TRUE(player.CanTap("PopupRequester/cancel"));
    Key("Tab");
    Key("Return");
    player.Do("run 1");
    EXPECT_EQ(player.Node(), "HomePage");
}

/// A player who mashes Enter is never charged: a button that spends money is pressed only with the focus on it.
TEST(KeysAndMoney, EnterAloneFromTheLightWheelOnNeverReachesAPurchase) {
    Player player;
    player.Do("go home");
    player.Tap("HomePage/wheel");
    bool stopped = false;
    for (int key = 0; key < kMostKeys; ++key) {
        player.Do("key Return");
        player.Do("run 1.5");
        ASSERT_FALSE(player.CanTap("PurchaseSheet/buy")) << "Enter opened the store after " << key + 1 << " presses";
        ASSERT_FALSE(player.CanTap("PushWinGold/stop")) << "Enter bought a gold spin";
        stopped |= player.Node() == "PushWinGold";
    }
    EXPECT_TRUE(stopped) << "Enter did not stop the free light";

    // The store's own sheet cancels on Enter.
    player.Tap("PushWinGold/obtain");
    player.Await("the store's sheet", [&] { return player.CanTap("PurchaseSheet/buy"); });
    player.Do("key Return");
    player.Do("run 2");
    EXPECT_FALSE(player.CanTap("PurchaseSheet/buy"));
    EXPECT_FALSE(player.CanTap("PushWinGold/stop"));
}

/// Escape leaves the result for the home page, after a loss and after a win, through what the match has still earned.
TEST(KeysOnTheResult, EscapeLeadsHome) {
    Player player;
    player.Do("go home");
    for (const Aim aim : {Aim::Lose, Aim::Win}) {
        player.PlayUntil(aim);
        const std::string wayOn = aim == Aim::Win ? "WinLose/closeHint" : "WinLose/continue";
        player.Await(wayOn, [&] { return player.CanTap(wayOn); });
        player.Do("key Escape");
        for (int key = 0; key < kMostKeys && player.Node() != "HomePage" && player.Node() != "GameSingle"; ++key) {
            player.Do("run 1.5");
            if (player.Node() != "HomePage" && player.Node() != "WaitMultiplayer")
                player.Do("key Return");
        }
        ASSERT_EQ(player.Node(), "HomePage") << (aim == Aim::Win ? "after a win" : "after a loss");
    }
}

/// Plays Scopa by taps until the user's card can take more than one capture, and returns that card.
std::string PlayUntilAChoice(Player& player) {
    constexpr int kMostSteps = 3000;
    for (int step = 0; step < kMostSteps; ++step) {
        const auto& table = player.State().at("table");
        if (player.Node() == "WinLose") {
            player.Do("go home");
            player.Do("go match");
        } else if (player.Node() == "EndMatch" && !player.HasPopup()) {
            player.Do("go next");
        } else if (!table.is_null() && table.at("myTurn") &&
                   player.CanTap("card/" + ChooseCard(player.Table(), Aim::Win))) {
            const std::string card = ChooseCard(player.Table(), Aim::Win);
            player.Do("tap card/" + card);
            player.Do("run 1.5");
            if (player.CanTap("choice/0"))
                return card;
        } else {
            player.Do("wait 1");
        }
    }
    throw std::runtime_error("No capture to choose came up");
}

bool InHand(const Player& player, const std::string& card) {
    const auto& hand = player.State().at("table").at("hand");
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

TEST(KeysInTheChooser, EscapeTakesTheCardBackAndTheFirstEnterTakesTheRingedCapture) {
    Player player({"--edition", "scopa", "--size", "1280x800"});
    player.Do("go home");
    player.Do("go match");
    const std::string card = PlayUntilAChoice(player);

    player.Do("key Escape");
    player.Do("run 1");
    EXPECT_FALSE(player.CanTap("choice/0"));
    EXPECT_FALSE(player.CanTap("PopupRequester/cancel")) << "Escape asked to leave the match";
    ASSERT_TRUE(player.State().at("table").at("myTurn"));
    EXPECT_TRUE(InHand(player, card));

    player.Do("tap card/" + card);
    player.Do("run 1.5");
    ASSERT_TRUE(player.CanTap("choice/0"));
    player.Do("key Return");
    player.Do("run 1");
    EXPECT_FALSE(player.CanTap("choice/0")) << "the first Enter did not choose";
    EXPECT_FALSE(InHand(player, card));
}

std::string Focus(const Player& player) {
    const auto& focus = player.State().at("focus");
    return focus.is_null() ? "" : focus.get<std::string>();
}

void TabTo(Player& player, const std::string& control) {
    for (int key = 0; key < kMostKeys && Focus(player) != control; ++key)
        player.Do("key Tab");
    ASSERT_EQ(Focus(player), control);
}

/// A view or a popup that a key opened, once closed by a key, gives the ring back to the control that opened it.
TEST(KeysAndTheRing, ComesBackWhenAViewOrAPopupInFrontCloses) {
    Player player;
    player.Do("go home");
    player.Tap("TopBar/menu");
    TabTo(player, "MenuPage/settings");
    player.Do("key Return");
    player.AwaitNode("Settings");
    player.Do("key Tab");
    player.Do("key Escape");
    player.Do("run 2");
    ASSERT_EQ(player.Node(), "MenuPage");
    EXPECT_EQ(Focus(player), "MenuPage/settings");

    TabTo(player, "MenuPage/shareLevel");
    player.Do("key Return");
    player.Await("the share sheet", [&] { return player.HasPopup(); });
    player.Do("key Escape");
    player.Do("run 2");
    EXPECT_FALSE(player.HasPopup());
    EXPECT_EQ(Focus(player), "MenuPage/shareLevel");
}

/// The ring's control on the screen, as x and y.
std::pair<int, int> RingAt(const Player& player) {
    for (const auto& control : player.State().at("controls"))
        if (control.at("id") == Focus(player))
            return {control.at("rect").at(0), control.at("rect").at(1)};
    throw std::runtime_error("No control has the ring");
}

TEST(KeysAndTheRing, TheArrowsMoveItRoundTheAvatarsAndTheDecks) {
    Player player;
    player.Do("go home");
    player.Tap({"TopBar/avatar", "Profile/photo"});
    TabTo(player, "ChoosePhoto/newAvatar_01");
    const auto [x, y] = RingAt(player);
    player.Do("key Down");
    EXPECT_EQ(RingAt(player).first, x);
    EXPECT_GT(RingAt(player).second, y);
    player.Do("key Right");
    EXPECT_GT(RingAt(player).first, x);
    // Up and Left lead back, though the list may have scrolled.
    player.Do("key Up");
    player.Do("key Left");
    EXPECT_EQ(Focus(player), "ChoosePhoto/newAvatar_01");

    player.Do("go home");
    player.Tap("HomePage/cards");
    TabTo(player, "Cards/napoletane");
    player.Do("key Right");
    EXPECT_EQ(Focus(player), "Cards/leggibili");
    player.Do("key Left");
    EXPECT_EQ(Focus(player), "Cards/napoletane");
}

} // namespace
