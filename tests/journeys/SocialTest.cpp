/*
 * Plays two people, ada and bo, through one server and checks in each one's views what the other's
 * actions lead to: chat, friendship, blocking, random matches, invitations and open tables. The
 * fixture owns the duel that both belong to, and its helpers turn a list of item ids into taps
 * with time to run between them. What depends on the other side is mostly awaited, while a popup
 * that must not come is looked for after some time has run. The last test has a single player and
 * no server.
 */
#include "journeys/Duel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr std::int32_t kDealWithAWinner = 1;

// Uses at(), which throws when the name is absent, so a missing name fails the test instead of
// matching an empty text.
std::string NameOf(const Player& player) {
    return player.State().at("player").at("name");
}

class Social : public testing::Test {
protected:
    // Taps in the order given and lets half a second run after each, because the next id is often
    // in a view that the tap before it opens.
    void Tap(Player& player, std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            duel.Tap(player, id);
            duel.Run(0.5);
        }
    }

    // Compares the whole text, not a part of it. Awaiting an empty text therefore waits until
    // nothing is left to read there.
    void AwaitText(const Player& player, const std::string& id, const std::string& text) {
        duel.Await(id + " to read " + text, [&] { return player.TextOf(id) == text; });
    }

    /// From the home page, and leaves the chat open.
    void Say(Player& player, const std::string& line) {
        Tap(player, {"HomePage/online", "Multiplayer/openChat", "Multiplayer/chatInput"});
        // The escaped backslash puts two characters, a backslash and an n, into the command, not a
        // line break.
        player.Do("type " + line + "\\n");
    }

    /// From the home page, and leaves the results open.
    void Search(Player& player, const std::string& text) {
        Tap(player, {"HomePage/friends", "Friends/searchField"});
        player.Do("type " + text + "\\n");
        duel.Run(0.5);
    }

    // Joins every mail in the outbox. The folder is read in no particular order, so a caller can
    // search for a piece of text but not rely on which mail comes first.
    std::string MailToSupport() const {
        std::stringstream mail;
        for (const auto& file : std::filesystem::directory_iterator(duel.ServerFolder() / "outbox"))
            mail << std::ifstream(file.path()).rdbuf();
        return mail.str();
    }

    // A deal that the two strategies play to a winner, whom the leaderboard then names.
    Duel duel{"briscola", false, kDealWithAWinner};
    // Both are references into the duel, so the duel must stay declared above them: members are
    // initialised in the order of their declaration.
    Player& ada = duel.owner;
    Player& bo = duel.guest;
};

TEST_F(Social, TheLobbyChatShowsEachLineOnceAndLiterallyAndItsWriterCanBeReportedAndBlocked) {
    // The writing order matters below: bo's line becomes the first in the chat and ada's the
    // second, which is what the #2 refers to.
    Say(bo, "<b>Buy</b> coins");
    Say(ada, "No thanks");
    AwaitText(bo, "Multiplayer/chatText#2", "No thanks");

    ada.Do("back");
    EXPECT_EQ(ada.TextOf("Multiplayer/chatLastMessage"), NameOf(bo) + ": <b>Buy</b> coins");
    ada.Do("go home");
    // Leaving for the home page and coming back makes the chat show its lines anew, the moment at
    // which a line could appear twice.
    Tap(ada, {"HomePage/online", "Multiplayer/openChat"});
    EXPECT_EQ(ada.TextOf("Multiplayer/chatText"), "<b>Buy</b> coins");
    // Two lines were written, so a third one here would be a repeated one.
    EXPECT_EQ(ada.TextOf("Multiplayer/chatText#3"), "");

    // Without a number the id means the first line, which is bo's, so ada's menu is about bo.
    Tap(ada, {"Multiplayer/chatAvatar", "Multiplayer/reportUser"});
    EXPECT_NE(MailToSupport().find("User " + ada.Id() + " reported user " + bo.Id()), std::string::npos);
    EXPECT_TRUE(ada.Shows("Message sent"));
    ada.Do("back");

    // The third tap opens the menu again, since the new wording of the button can be read only
    // there.
    Tap(ada, {"Multiplayer/chatAvatar", "Multiplayer/blockUser", "Multiplayer/chatAvatar"});
    EXPECT_EQ(ada.TextOf("Multiplayer/blockUser"), "Unblock");
    // On bo's side the second line is ada's, so this challenges the player who has just blocked
    // him.
    Tap(bo, {"Multiplayer/chatAvatar#2", "Multiplayer/challengeUser"});
    // A popup that must not come cannot be awaited, so the challenge gets two seconds to arrive
    // first.
    duel.Run(2);
    EXPECT_FALSE(ada.HasPopup());
    // The player's menu is still open.
    ada.Do("go home");
}

TEST_F(Social, APlayerFoundByNameAcceptsFriendshipAndIsThenSeenComingAndGoing) {
    Search(ada, "nobody at all");
    EXPECT_TRUE(ada.Shows("Nobody has that name"));
    ada.Do("go home");
    Search(ada, NameOf(bo));
    // Closing the search brings back the list of friends, where the later checks read bo's row.
    Tap(ada, {"Friends/favourite", "PopupSingleButton/confirm", "Friends/closeSearch"});

    AwaitText(bo, "PopupFriendRequest/username", NameOf(ada));
    Tap(bo, {"PopupFriendRequest/confirm", "HomePage/friends"});
    AwaitText(bo, "Friends/username", NameOf(ada));
    AwaitText(ada, "PopupSingleButton/message", "You and " + NameOf(bo) + " are now friends!");
    Tap(ada, {"PopupSingleButton/confirm"});
    AwaitText(ada, "Friends/favourite", "Play");

    duel.Kill(bo);
    // The same button carries the friend's state: Play while bo is there, Offline once he is gone,
    // and then it cannot be tapped.
    AwaitText(ada, "Friends/favourite", "Offline");
    EXPECT_FALSE(ada.CanTap("Friends/favourite"));
    duel.Restart(bo);
    bo.Do("go home");

    // The friends' view has borrowed the presence events, and the match needs them back.
    Tap(ada, {"Friends/favourite"});
    Tap(bo, {"PopupRequester/confirm"});
    duel.AwaitSameTable();
    EXPECT_EQ(ada.TextOf("GameSingle/foeName"), NameOf(bo));
    // They are friends already, so the table must not offer to add him.
    EXPECT_FALSE(ada.CanTap("GameSingle/addFoe"));
    duel.Kill(bo);
    // Watches only ada's view, since bo has been killed and will reach no result.
    duel.PlayUntil("the result", [&] { return ada.Node() == "WinLose"; });
}

TEST_F(Social, ARequestWaitsForAnAbsentPlayerWhoMayBlockItsSenderAndIsNotAskedAgain) {
    // Bo must be gone before the request is sent, or it would reach him at once and nothing would
    // have to wait.
    duel.Kill(bo);
    Search(ada, NameOf(bo));
    Tap(ada, {"Friends/favourite"});

    duel.Restart(bo);
    Tap(bo, {"PopupFriendRequest/block", "PopupRequester/confirm"});
    // A second start would bring the request up again if the block had not settled it.
    duel.Restart(bo);
    duel.Run(5);
    EXPECT_FALSE(bo.HasPopup());

    Tap(bo, {"HomePage/online", "Multiplayer/opponents", "Opponent/blockedTab"});
    EXPECT_EQ(bo.TextOf("Blocked/username"), NameOf(ada));
    // Tapping the row's button lifts the block, and the list is then empty.
    Tap(bo, {"Blocked/blocked"});
    EXPECT_EQ(bo.TextOf("Blocked/username"), "");
    Tap(bo, {"TopBar/back"});
    EXPECT_EQ(bo.Node(), "Multiplayer");
}

TEST_F(Social, APlayerFoundOnTheFriendsPageIsShownBlockedUntilUnblockedThereAndThenAsked) {
    Search(ada, NameOf(bo));
    Tap(ada, {"Friends/favourite", "PopupSingleButton/confirm"});
    Tap(bo, {"PopupFriendRequest/block", "PopupRequester/confirm"});
    bo.Do("go home");

    Search(bo, NameOf(ada));
    AwaitText(bo, "Friends/favourite", "Blocked");
    EXPECT_FALSE(bo.CanTap("Friends/favourite"));
    Tap(bo, {"Friends/blocked"});
    AwaitText(bo, "Friends/favourite", "Add");
    // The button that lifts a block goes away with the block.
    EXPECT_EQ(bo.TextOf("Friends/blocked"), "");
    Tap(bo, {"Friends/favourite", "PopupSingleButton/confirm"});
    AwaitText(ada, "PopupFriendRequest/username", NameOf(bo));
}

TEST_F(Social, AMatchLeadsToAFriendshipRequestARecentOpponentAndTheLeaderboard) {
    duel.MeetAtRandom();
    Tap(ada, {"GameSingle/addFoe", "PopupSingleButton/confirm"});
    // Asking for friendship rules out blocking the same opponent from this table.
    EXPECT_FALSE(ada.CanTap("GameSingle/blockFoe"));
    // Bo is not disturbed during the match; the request meets him in the lobby, where he declines
    // it below.
    EXPECT_FALSE(bo.HasPopup());
    duel.Finish();
    const Player::Json score = ada.State().at("score");
    // Stops here on a draw: with equal scores the comparison at the end would name bo, though
    // nobody had won.
    ASSERT_NE(score.at("me"), score.at("foe")) << "Choose a seed whose match has a winner";

    for (Player* player : {&ada, &bo}) {
        // Which views follow a match differs between the two players, so each look taps whatever
        // can be tapped until the lobby is reached.
        duel.Await("the lobby", [&] {
            for (const char* id : {"WinLose/continue", "TopBar/close", "NewLevel/continue", "NewFrame/continue",
                                   "LuckyBonus/spin", "LuckyBonus/collect"})
                if (player->CanTap(id))
                    player->Do(std::string("tap ") + id);
            return player->Node() == "Multiplayer";
        });
    }
    Tap(bo, {"PopupFriendRequest/cancel", "Multiplayer/opponents", "Opponent/favourite", "Opponent/favouriteTab"});
    EXPECT_EQ(bo.TextOf("Favourite/username"), NameOf(ada));

    Tap(ada, {"Multiplayer/charts"});
    EXPECT_EQ(ada.TextOf("Charts/myName"), NameOf(ada));
    // The scores are as ada sees them: 70 for me and 50 for foe would put ada on the chart, 50 and
    // 70 would put bo.
    EXPECT_EQ(ada.TextOf("Charts/playerName"), NameOf(score.at("me") > score.at("foe") ? ada : bo));
}

TEST_F(Social, AnOpponentIsBlockedFromTheTableAndWhoeverQuitsWatchesAVideoBeforeTheNextSearch) {
    duel.MeetAtRandom();
    Tap(ada, {"GameSingle/blockFoe", "PopupRequester/confirm"});
    EXPECT_EQ(ada.TextOf("PopupSingleButton/message"), "You have blocked " + NameOf(bo) + ".");
    Tap(ada, {"PopupSingleButton/confirm"});
    EXPECT_FALSE(ada.CanTap("GameSingle/addFoe"));

    // Here the cancel button is the one that goes on with leaving: the taps after it are already
    // in the lobby.
    Tap(ada, {"TopBar/back", "PopupRequester/cancel", "PopupIconSingleButton/confirm", "Multiplayer/opponents",
              "Opponent/blockedTab"});
    EXPECT_EQ(ada.TextOf("Blocked/username"), NameOf(bo));
    Tap(ada, {"TopBar/back"});
    EXPECT_FALSE(ada.HasPopup());
    Tap(ada, {"Multiplayer/search"});
    // The search has not begun yet: the video stands in front of it, and only closing that makes
    // the search cancellable.
    EXPECT_EQ(ada.TextOf("Multiplayer/searching"), "");
    Tap(ada, {"Advert/close"});
    EXPECT_TRUE(ada.CanTap("Multiplayer/cancelSearch"));
}

TEST_F(Social, AnOpponentBlockedInTheMiddleOfTheMatchPlaysItToTheEndWithTheBlocker) {
    duel.MeetAtRandom();
    // Asks for at most 20, not exactly 20, because the deck shrinks by more than one card a trick
    // and a look may miss a given size.
    duel.PlayUntil("the middle", [&] { return CardsIn(ada, "deck").size() <= 20; });
    Tap(ada, {"GameSingle/blockFoe", "PopupRequester/confirm", "PopupSingleButton/confirm"});
    duel.Finish();
}

TEST_F(Social, AnInviterHearsOfTheFriendWhoCameAndCollectsTheGemsOnce) {
    Tap(ada, {"HomePage/invite", "PopupSendReferral/confirm"});
    // The code is RR and ada's id up to its first hyphen: an id 12ab-34cd would give RR12ab.
    bo.Relaunch({"--open", "https://fenwaldo.example/?r=RR" + ada.Id().substr(0, ada.Id().find('-'))});
    bo.Tap("PopupGetReferral/confirm");

    duel.Restart(ada);
    // Read before the news is confirmed, so that the 50 gems are not yet in it.
    const int gems = ada.Balance().gems;
    duel.Await("the news", [&] { return ada.TextOf("PopupGetReferral/message").starts_with(NameOf(bo)); });
    Tap(ada, {"PopupGetReferral/confirm"});
    EXPECT_EQ(ada.Balance().gems, gems + 50);
    EXPECT_EQ(ada.Balance(), ada.Ledger(duel.ServerFolder()));

    // Another start would show the news again if collecting had not used it up.
    duel.Restart(ada);
    duel.Run(5);
    EXPECT_FALSE(ada.HasPopup());
}

TEST_F(Social, AnOpenTableIsListedUntilItsOwnerClosesItAndNobodyIsSeatedAtIt) {
    Tap(ada, {"HomePage/online", "Multiplayer/createTable", "PopupSingleButton/confirm"});
    AwaitText(ada, "Multiplayer/createTable", "Close table");
    EXPECT_EQ(ada.TextOf("Multiplayer/tableName"), NameOf(ada));
    // The owner sees the table in the list but cannot sit down at it.
    EXPECT_FALSE(ada.CanTap("Multiplayer/table"));
    Tap(bo, {"HomePage/online", "Multiplayer/favouriteFilter"});
    // Ada is not among bo's favourites, so the filter hides her table from him.
    EXPECT_EQ(bo.TextOf("Multiplayer/tableName"), "");

    Tap(bo, {"Multiplayer/allTables", "Tables/table"});
    EXPECT_TRUE(bo.HasPopup());
    duel.Await("the refusal", [&] { return bo.Shows("couldn't get a seat"); });
    Tap(bo, {"PopupSingleButton/confirm"});
    // The refusal does not take the table off the list; only its owner's closing it does, and bo's
    // list then empties without a tap from him.
    EXPECT_EQ(bo.TextOf("Tables/tableName"), NameOf(ada));

    Tap(ada, {"Multiplayer/createTable"});
    AwaitText(ada, "Multiplayer/createTable", "Open a table");
    AwaitText(bo, "Tables/tableName", "");
}

TEST(Lobby, WithoutAServerItSaysSoInsteadOfSearching) {
    // Started without a server option, which is the case under test.
    Player ada;
    ada.Do("go home");
    ada.Do("go search");
    ada.Await("the notice", [&] { return ada.Shows("Online play needs a game server"); });
    EXPECT_TRUE(ada.Shows("Help, in the menu"));
    // The notice points to the help in the menu and must not show a command-line option to the
    // player.
    EXPECT_FALSE(ada.Shows("--server"));
    ada.Tap("PopupSingleButton/confirm");
    ada.Await(
        "the lobby", [&] { return ada.CanTap("Multiplayer/search"); }, 5);
    EXPECT_TRUE(ada.Shows("Not connected to a server"));
}

} // namespace
