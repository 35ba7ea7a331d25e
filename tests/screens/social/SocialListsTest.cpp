/*
 * Checks the lists of opponents, tables, charts and friends against backends whose answers the
 * test controls. SlowBackend keeps each callback, so a test decides when the answer comes and what
 * happens to the screen before it; SearchBackend answers inside the call. The fixture puts one
 * recent opponent into the player's shared globals, and Enter opens a screen afresh. Results are
 * read from visible rows, labels and the globals, and in one test from the session log.
 */
#include "backend/contract/events/SocialEvents.h"
#include "engine/io/Files.h"
#include "foundation/events/Subscribed.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "main/EmbeddedTransport.h"
#include "platform/cloud/CloudClient.h"
#include "screens/social/AllTablesScreen.h"
#include "screens/social/ChartsScreen.h"
#include "screens/social/FriendsScreen.h"
#include "screens/social/OpponentScreens.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"
#include "ui/popups/StandardPopups.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// Keeps every request until the test answers it.
struct SlowBackend : SubscribedComponent, ISetOpponentStatus, ILeaderboardMpRequest {
    using Answer = std::function<void(bool)>;

    // The four kinds of change share one vector in the order they were asked, so an index tells
    // the turn of a request and not its kind.
    void SetFavouriteOpponent(const OpponentData&, Answer answer) override { changes.push_back(answer); }
    void SetBlockedOpponent(const OpponentData&, Answer answer) override { changes.push_back(answer); }
    void RemoveFavouriteOpponent(const OpponentData&, Answer answer) override { changes.push_back(answer); }
    void RemoveBlockedOpponent(const OpponentData&, Answer answer) override { changes.push_back(answer); }
    void RequestData(RecordCallback<LeaderboardData> answer) override { boards.push_back(answer); }

    std::vector<Answer> changes;
    std::vector<RecordCallback<LeaderboardData>> boards;
};

/// Answers every search at once with `found`.
struct SearchBackend : SubscribedComponent, IGetOpponentsDataCallback {
    void GetOpponentsData(DoneCallback onFinished) override { CallIfSet(onFinished); }
    void SearchUserData(const std::string&, SearchCallback onFinished) override { onFinished(found); }
    void SendFriendship(const std::string&, const std::string&, std::function<void(const std::string&)>) override {}

    // No value means that the search could not be made; an empty vector means that it was made and
    // matched nobody.
    std::optional<std::vector<OpponentData>> found;
};

class SocialLists : public EngineTest {
protected:
    // The body runs after the members are built, so FreshPlayerState is already in place. The
    // lists are new objects because the globals are shared between tests, and old entries would
    // otherwise carry over.
    SocialLists() {
        lists.recentOpponents = std::make_shared<RecentOpponentsData>();
        lists.favouriteOpponents = std::make_shared<OpponentGroupData>();
        lists.blockedOpponents = std::make_shared<OpponentGroupData>();
        lists.recentOpponents->Add({.id = "ada", .username = "Ada"});
    }

    // Hides first, so that showing is a real change even for a screen already open. The frame
    // after each step lets the screen react to it.
    void Enter(ViewBase& screen) {
        screen.View().InstantHide();
        tester.Frame();
        screen.View().InstantShow();
        tester.Frame();
    }

    // Counts visible children only, since a hidden row can still be a child of the list.
    static std::ptrdiff_t RowsShown(const ViewBase& screen) {
        return std::ranges::count_if(screen.Find("listRows").Children(), &engine::Item::IsVisible);
    }

    // Each table's profileId is its index as text, so a test can tell which one was removed or
    // moved.
    static std::vector<LobbyData> Tables(int count) {
        std::vector<LobbyData> tables(count);
        for (int i = 0; i < count; ++i)
            tables[i].profileId = std::to_string(i);
        return tables;
    }

    FreshPlayerState player;
    UserGlobals& lists = GlobalsManager::Globals();
    SlowBackend& backend = Spawn<SlowBackend>("Backend");
};

TEST_F(SocialLists, ARowWaitsForItsAnswerAndAFullListIsExplainedAndUnchanged) {
    StandardPopups::Define();
    // With room for none, the favourites are full from the start and a refusal can be explained as
    // such.
    lists.maxFavouriteOpponents = 0;
    Enter(Spawn<OpponentScreen>("Opponent"));
    tester.Tap("Opponent/favourite");
    // This tap must send nothing while the row still waits for the first answer, hence the single
    // change below.
    tester.Tap("Opponent/blocked");
    ASSERT_EQ(backend.changes.size(), 1U);

    backend.changes[0](false);
    tester.Run(0.5);
    EXPECT_TRUE(tester.TextOf("PopupSingleButton/message").starts_with("Your friends list is full"));
    tester.Tap("PopupSingleButton/confirm");
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("Opponent/favourite"), "Add");
    // The refusal has freed the row, so this tap does send a request, which is the second in the
    // vector.
    tester.Tap("Opponent/blocked");
    backend.changes.at(1)(true);
    EXPECT_EQ(tester.TextOf("Opponent/blocked"), "Blocked");
    EXPECT_EQ(tester.TextOf("Opponent/favouriteCounter"), "0");
    EXPECT_EQ(tester.TextOf("Opponent/blockedCounter"), "4");
}

TEST_F(SocialLists, AnAnswerThatOutlivesItsRowStillChangesTheList) {
    auto& recent = Spawn<OpponentScreen>("Opponent");
    Enter(recent);
    tester.Tap("Opponent/favourite");
    // The row is hidden before its answer arrives; the change must reach the globals all the same.
    recent.View().InstantHide();
    tester.Frame();
    backend.changes.at(0)(true);
    EXPECT_TRUE(lists.IsOpponentFavourite("ada"));

    auto& favourites = Spawn<FavouriteScreen>("Favourite");
    Enter(favourites);
    tester.Tap("Favourite/blocked");
    // Opens the screen again while the block is pending, so the answer belongs to a row of the
    // earlier opening. Blocking also takes the opponent off the favourites, which leaves the list
    // empty.
    Enter(favourites);
    backend.changes.at(1)(true);
    tester.Frame();
    EXPECT_FALSE(lists.IsOpponentFavourite("ada"));
    EXPECT_EQ(RowsShown(favourites), 0);
}

TEST_F(SocialLists, TablesComeTenAtATimeAndOnlyLiveOnesCount) {
    auto& tables = Spawn<AllTablesScreen>("Tables");
    Enter(tables);
    // The lobby refreshes the list while the player is away from it.
    tables.View().InstantHide();
    tester.Frame();
    tables.UpdateList(Tables(25));
    tables.View().InstantShow();
    tester.Frame();
    // Pages hold ten: 10, 20, then 25 as the last page has five. A refresh must keep the number of
    // rows already opened, and "more" can be tapped only while rows remain, so at 25 the tap
    // fails.
    for (const int shown : {10, 20, 25}) {
        EXPECT_EQ(RowsShown(tables), shown);
        tables.UpdateList(Tables(25));
        EXPECT_EQ(RowsShown(tables), shown);
        EXPECT_EQ(tester.Tap("Tables/more"), shown < 25);
    }

    tables.UpdateList(Tables(3));
    // Each row compared is logged, up to the one found.
    CLog::StartSession();
    // Compares "0", then "1", and stops there, which gives two log lines.
    tables.RemoveTable("1");
    EXPECT_EQ(CLog::GetSessionLogs(), "[Multiplayer] Remove table profile id: 0, pid: 1\n"
                                      "[Multiplayer] Remove table profile id: 1, pid: 1\n");
    Enter(tables);
    EXPECT_EQ(RowsShown(tables), 2);
    // With "1" gone, table "2" has moved from index 2 to index 1.
    EXPECT_EQ(tables.FindTableByProfileId("2"), 1);
    CLog::StartSession();
    // An unknown id gives -1 after each remaining row, "0" and "2", has been compared.
    EXPECT_EQ(tables.FindTableByProfileId("3"), -1);
    EXPECT_EQ(CLog::GetSessionLogs(), "[Multiplayer] Table profile id: 0, pid: 3\n"
                                      "[Multiplayer] Table profile id: 2, pid: 3\n");
}

TEST_F(SocialLists, ALateLeaderboardIsNotShownTwice) {
    auto& charts = Spawn<ChartsScreen>("Charts");
    Enter(charts);
    // Entering twice leaves two requests open. Both get the same board of two entries below, so
    // rows that were added and not replaced would number four.
    Enter(charts);
    const auto board = std::make_shared<LeaderboardData>();
    board->entries = {{.position = "1", .username = "<b>Ada"}, {.position = "2", .username = "Bo"}};
    for (const auto& answer : backend.boards)
        answer(board);
    tester.Frame();

    EXPECT_EQ(RowsShown(charts), 2);
    // A name is shown as typed: the tag in it must stay text and not turn into formatting.
    EXPECT_EQ(tester.TextOf("Charts/playerName"), "<b>Ada");
}

TEST_F(SocialLists, ASearchThatCouldNotBeMadeSaysSoInsteadOfFindingNobody) {
    // Only for the friends' presence, which the list checks as it opens.
    const platform::CloudClient cloud(MakeEmbeddedTransport(engine::Files::DataFolder()));
    auto& search = Spawn<SearchBackend>("Search");
    auto& friends = Spawn<FriendsScreen>(FriendsScreen::kName);
    Enter(friends);
    const std::pair<std::optional<std::vector<OpponentData>>, const char*> answers[] = {
        {std::nullopt, "Searching for players needs a connection"},
        {std::vector<OpponentData>(), "Nobody has that name"},
    };
    for (const auto& [found, advice] : answers) {
        // Set before the tap, because the backend answers within the search call.
        search.found = found;
        friends.Find<engine::Field>("searchField").SetText("Ada Rossi");
        ASSERT_TRUE(tester.Tap("Friends/search"));
        tester.Run(1);
        EXPECT_THAT(tester.Labels(),
                    testing::Contains(testing::Field(&LabelOnScreen::text, testing::HasSubstr(advice))));
        // Closes the result so that the next round begins from the plain list, and its message
        // cannot be mistaken for this one's.
        ASSERT_TRUE(tester.Tap("Friends/closeSearch"));
        tester.Run(1);
    }
}

} // namespace
