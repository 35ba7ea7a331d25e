/*
 * Breaks the real-time channel and the login on purpose and checks how the app gets back, what the
 * player sees meanwhile and which messages are let through. Forged answers replace the server's
 * reply to requests that contain a given text, simulated time moves on with tester.Run, and the
 * length of sent tells how many attempts were made. Popups counts what is shown, and Settle
 * returns what the app was told. The last test needs no server and reads relay payloads directly.
 */
#include "backend/BackendTest.h"

#include "backend/braincloud/realtime/BraincloudManager.h"
#include "backend/contract/StoredLobby.h"
#include "backend/contract/links/PopupLinks.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/io/Preferences.h"
#include "foundation/player/GlobalsManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Stands in for the app's popups. The two waiters have counters of their own, because a table and
// the menus must not use each other's, but they share isShowing, as one call hides either.
struct Popups : IBackendPopups {
    void ShowNetworkError() override {}
    void ShowWaiter(const std::string&, const std::string&, int) override {
        ++timesShown;
        isShowing = true;
    }
    void ShowMatchWaiter(const std::string&, const std::string&, const std::string&, std::function<void()>) override {
        ++timesShownAtTable;
        isShowing = true;
    }
    void HideWaiter() override { isShowing = false; }

    int timesShown = 0;
    int timesShownAtTable = 0;
    bool isShowing = false;
};

class RealTimeTest : public BackendTest {
protected:
    // The base class must be set up first. The popups are a member and exist by now, so they also
    // hear what happens on the way online.
    void SetUp() override {
        BackendTest::SetUp();
        StartOnline();
    }

    // Sends a message to the player under test as someone else, and returns what the app made of
    // it. An empty list means that the message was ignored.
    Lines SendFrom(const std::string& sender, const BCGSDictionary& content) {
        CallAs(sender, "messaging", "send", {{"toProfileIds", Lines{app.account->userId}}, {"content", content}});
        return Settle();
    }

    Popups popups;
};

TEST_F(RealTimeTest, ADroppedChannelIsRetriedSoonThenLessOftenButHoldsThePlayerUpOnlyForThirty) {
    ASSERT_FALSE(BraincloudManager::userContextId.empty());
    // Makes every check of the connection fail until the forged answers are cleared.
    forgedAnswers[R"("operation":"check")"] = R"({"status":500})";
    platform::Cloud().RealTime().Disable();
    const std::size_t sentBefore = sent.size();
    // Attempts fall at 0, 1 and 3 seconds, so five seconds hold three of them.
    tester.Run(5);
    EXPECT_EQ(sent.size() - sentBefore, 3U) << "at once, after a second and after two more";
    EXPECT_TRUE(popups.isShowing);
    // The next attempts fall at 7, 15, 23 and 31 seconds, which makes seven after 35 seconds. The
    // popup has gone by then, as thirty seconds have passed.
    tester.Run(30);
    EXPECT_EQ(sent.size() - sentBefore, 7U) << "then after four seconds, and every eight";
    EXPECT_FALSE(popups.isShowing);

    forgedAnswers.clear();
    // The attempt due at 39 seconds falls into these ten and now succeeds. The popup does not come
    // up a second time for it.
    tester.Run(10);
    EXPECT_TRUE(platform::Cloud().RealTime().IsEnabled());
    EXPECT_EQ(popups.timesShown, 1);
    EXPECT_THAT(Settle(), ElementsAre("backend no", "backend yes"));
}

TEST_F(RealTimeTest, AtAnOnlineTableTheWaitLastsUntilTheChannelIsBackAndTheBackendIsNeverCalledOffline) {
    // These two flags together make the app treat the player as sitting at an online table.
    GlobalsManager::Settings().isUserPlaying = true;
    HandleNetwork::SINGLE_PLAYER = false;
    forgedAnswers[R"("operation":"check")"] = R"({"status":500})";
    platform::Cloud().RealTime().Disable();
    const std::size_t sentBefore = sent.size();
    tester.Run(600);
    EXPECT_TRUE(popups.isShowing);
    EXPECT_EQ(popups.timesShownAtTable, 1);
    // The bound is 600 / 8 + 4 = 79. The quick attempts at the start take it a little above one in
    // eight seconds.
    EXPECT_LE(sent.size() - sentBefore, 600U / 8 + 4) << "no faster than every eight seconds";

    forgedAnswers.clear();
    tester.Run(10);
    EXPECT_TRUE(platform::Cloud().RealTime().IsEnabled());
    EXPECT_FALSE(popups.isShowing);
    EXPECT_EQ(popups.timesShown, 0);
    EXPECT_THAT(Settle(), IsEmpty());
    // A static value, put back so that later tests do not start at an online table.
    HandleNetwork::SINGLE_PLAYER = true;
}

TEST_F(RealTimeTest, ALostLoginIsAnnouncedOnceAndNotRetried) {
    forgedAnswers["GET_PUSHWIN_DATA"] = R"({"status":403,"reason_code":40303})";
    EventSystem::Raise(&IBackendRequestPushWin::RequestPushWinData);
    tester.Run(10);
    // The request itself fails, then the backend is reported lost while the internet is still
    // there. Each is noted once in ten seconds, so nothing was tried again.
    EXPECT_THAT(Settle(), ElementsAre("wheel state no", "backend no", "internet yes"));
    EXPECT_EQ(popups.timesShown, 0);
}

TEST_F(RealTimeTest, ARestartOrANewLoginKeepsTheHandlersAndShowsNoPopup) {
    AddPlayer("Ada");
    // Set before the new login and the two restarts, which have to leave it in place.
    BraincloudManager::OnMessageCallback = [this](const std::string& text) { app.heard.push_back(text); };
    Ask(&IBackendLoginRequest::OnBackendLoginRequested);
    BraincloudManager::Current()->RestartConnection();
    BraincloudManager::Current()->RestartConnection();
    tester.Run(5);

    // Exactly one note: the handler is still there, and connecting again has not made it hear the
    // message twice.
    EXPECT_THAT(SendFrom("Ada", {{"command", "PING"}}), ElementsAre(HasSubstr("PING")));
    EXPECT_EQ(popups.timesShown, 0);
}

TEST_F(RealTimeTest, OnlyTheStoredOpponentCanCallThePlayerBackToTheStoredMatch) {
    const std::string rivalId = AddPlayer("Rival");
    AddPlayer("Stranger");
    // Takes any JSON value as the lobby, so that a list can be sent where a text belongs.
    const auto invitation = [](BCGSValue lobbyId) {
        return BCGSDictionary{{"command", "GAME_STILL_IN_PROGRESS"}, {"lobbyId", lobbyId}};
    };
    // Nothing is stored yet, so even the rival is ignored.
    EXPECT_THAT(SendFrom("Rival", invitation("m1")), IsEmpty());

    StoredLobby{"m1", rivalId}.Save();
    Ask(&ICheckMultiplayerRequestCallbacks::OnCheckGameInProgress);
    EXPECT_THAT(sent.back(), testing::AllOf(HasSubstr(rivalId), HasSubstr(R"("command":"GAME_IN_PROGRESS")")));
    // The next three are each wrong in one point: the sender, the match, and the type of the
    // lobby. The right invitation comes last and shows that they have not spoilt the stored match.
    EXPECT_THAT(SendFrom("Stranger", invitation("m1")), IsEmpty());
    EXPECT_THAT(SendFrom("Rival", invitation("m2")), IsEmpty());
    EXPECT_THAT(SendFrom("Rival", invitation(std::vector{1})), IsEmpty());
    EXPECT_THAT(SendFrom("Rival", invitation("m1")), ElementsAre("rejoin m1"));

    engine::Preferences::SetString(StoredLobby::kPreference, "damaged");
    Ask(&ICheckMultiplayerRequestCallbacks::OnCheckGameInProgress);
    // A stored text that cannot be read is wiped, so it is not tried again at the next check.
    EXPECT_EQ(engine::Preferences::GetString(StoredLobby::kPreference), "");
}

TEST(RelayPayload, IsJsonOrKeyValueText) {
    const auto read = [](std::string_view bytes) {
        // No payload at all is told apart from an empty one, which reads as {}.
        const std::optional<BCGSData> payload = ReadRelayPayload(bytes, RelayEncoding::Either);
        return payload ? payload->JSON() : "nothing";
    };
    // Pairs end at a semicolon and split at their first equals sign, so b keeps x=y. A piece
    // without the sign is dropped, and the later a replaces the earlier.
    EXPECT_EQ(read("a=1;stray;b=x=y;a=2"), R"({"a":"2","b":"x=y"})");
    EXPECT_EQ(read(R"({"a":1})"), R"({"a":1})");
    // Text that starts as JSON but breaks off gives an empty object, whereas no text gives no
    // payload.
    EXPECT_EQ(read(R"({"a":)"), "{}");
    EXPECT_EQ(read(""), "nothing");
}

} // namespace
