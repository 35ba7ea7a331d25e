/*
 * Drives the lobby screen through taps, simulated seconds and messages from other players, and
 * checks its popups, its search and its chat. The fixture opens the lobby with a balance equal to
 * the stake and then forgets the calls made so far, so each test sees only its own traffic. The
 * time limits are pinned from outside, by running the clock to just before or just after the
 * moment something must end. The last test needs no lobby and checks the chat preview alone.
 */
#include "backend/contract/events/ProfileEvents.h"
#include "engine/core/Text.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "foundation/events/Subscribed.h"
#include "foundation/util/Util.h"
#include "multiplayer/ManagerTest.h"
#include "multiplayer/lobby/MultiplayerScreen.h"
#include "multiplayer/players/Contacts.h"

#include <fmt/core.h>

namespace {

struct Outbox : SubscribedComponent, IEmailSendRequest {
    void OnSendEmail(const std::string&, const std::string& message) override { mails.push_back(message); }

    std::vector<std::string> mails;
};

class LobbyViewTest : public ManagerTest {
protected:
    // The member initializer has already spawned the lobby when this body runs. The balance is set
    // before the lobby is shown, and 20'000 is just enough for the stake, so a test needs to take
    // away only one coin to fall short.
    LobbyViewTest() {
        GlobalsManager::Settings().SetCurrency1(20'000);
        lobby.View().InstantShow();
        tester.Run(0.5);
        TakeCalls();
    }

    void Challenge() {
        Receive("foe", {{"command", "FRIEND_JOIN_REQUEST"}});
        tester.Run(0.5);
    }

    /// What has been sent to other players since the last time.
    Lines TakeMessages() {
        // Messages are recorded as "receiver <- command" and other calls as "service operation",
        // so the arrow tells them apart. The other calls are taken as well and are lost to a later
        // TakeCalls.
        Lines calls = TakeCalls();
        std::erase_if(calls, [](const std::string& call) { return !engine::Text::Contains(call, "<-"); });
        return calls;
    }

    void Tap(std::string_view id) {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(tester.Tap(id)) << id;
        tester.Run(0.5);
    }

    MultiplayerScreen& lobby = Spawn<MultiplayerScreen>("Multiplayer");
};

TEST_F(LobbyViewTest, AnUnansweredChallengeIsDeclinedButAnAcceptedOneGoesOnWaiting) {
    Challenge();
    tester.Run(15);
    EXPECT_EQ(TakeMessages(), Lines{"foe <- JOIN_DECLINED"});
    EXPECT_TRUE(engine::Popup::Open().empty());

    Challenge();
    Tap("PopupRequester/confirm");
    // With the half second in Tap this makes 55.5 seconds, and the wait is still up. Five more
    // seconds bring it to 60.5, and it must be gone.
    tester.Run(55);
    EXPECT_EQ(TakeMessages(), Lines{"foe <- FRIEND_JOIN_ACCEPTED"});
    EXPECT_EQ(engine::Popup::Open().size(), 1U);
    tester.Run(5);
    EXPECT_TRUE(engine::Popup::Open().empty());
}

TEST_F(LobbyViewTest, OneCoinShortOfTheStakeNothingIsSentOrAccepted) {
    GlobalsManager::Settings().SetCurrency1(19'999);
    MultiplayerScreen::InviteChatUser("foe", "Foe");
    tester.Run(0.5);
    EXPECT_EQ(TakeMessages(), Lines{});
    // The refused invitation has opened a requester of its own, which is closed here so that the
    // next taps meet the one for the challenge.
    Tap("PopupRequester/cancel");

    Challenge();
    Tap("PopupRequester/confirm");
    EXPECT_EQ(TakeMessages(), Lines{"foe <- FRIEND_JOIN_DECLINED"});
    // It names the stake and what the player holds.
    const std::string message = tester.TextOf("PopupRequester/message");
    EXPECT_THAT(message, testing::HasSubstr(Util::InserThousandInToString(20'000)));
    EXPECT_THAT(message, testing::HasSubstr(Util::InserThousandInToString(19'999)));
}

// Two limits apply on the challenger's side. After 17 seconds the waiting popup is gone, yet a yes
// still creates the lobby; after 21 seconds the same yes is answered with a decline marked as
// expired, so that the other player learns why.
TEST_F(LobbyViewTest, AYesThatArrivesAfterTheWaitIsTakenWhileTheChallengeStandsAndToldOfAfterwards) {
    const BCGSDictionary acceptance{{"command", "FRIEND_JOIN_ACCEPTED"}, {"foeCtxId", "foe:1"}};
    // The challenged player's countdown began when the challenge reached them.
    MultiplayerScreen::InviteChatUser("foe", "Foe");
    tester.Run(17);
    ASSERT_TRUE(engine::Popup::Open().empty());
    TakeCalls();
    Receive("foe", acceptance);
    // TakeCalls is used here because TakeMessages would filter out the lobby call.
    EXPECT_EQ(TakeCalls(), Lines{"lobby create"});

    // Clears what the first acceptance left behind, so that the second invitation starts afresh.
    MultiplayerManager::Instance->CleanFoeChache();
    MultiplayerScreen::InviteChatUser("foe", "Foe");
    tester.Run(21);
    TakeCalls();
    Receive("foe", acceptance);
    EXPECT_EQ(TakeMessages(), Lines{"foe <- FRIEND_JOIN_DECLINED"});
    EXPECT_EQ(lastMessage.GetBoolean("expired"), true);
}

TEST_F(LobbyViewTest, AYesToAChallengeThatHadExpiredSaysSoInsteadOfWaiting) {
    Challenge();
    Tap("PopupRequester/confirm");
    Receive("foe", {{"command", "FRIEND_JOIN_DECLINED"}, {"expired", true}});
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("PopupSingleButton/message"),
              engine::Markup::ToPlain(Contacts::TextAbout("Challenge_Expired", "foe")));
    Tap("PopupSingleButton/confirm");
    EXPECT_TRUE(engine::Popup::Open().empty());
    EXPECT_TRUE(lobby.isFree);
}

TEST_F(LobbyViewTest, TheWaitForAnAnswerShowsTheNameLiterallyAndItsEndFreesTheLobby) {
    MultiplayerScreen::InviteChatUser("foe", "<u>Foe");
    tester.Run(0.5);
    EXPECT_EQ(tester.TextOf("PopupWaiter/message"), "Waiting for <u>Foe to accept...");
    EXPECT_FALSE(lobby.isFree);

    tester.Run(15);
    EXPECT_TRUE(lobby.isFree);
    EXPECT_TRUE(engine::Popup::Open().empty());
}

TEST_F(LobbyViewTest, AStartThatNeverComesDoesNotLeaveItsPopupUp) {
    lobby.ShowStartMatchPopup();
    tester.Run(61);
    EXPECT_TRUE(engine::Popup::Open().empty());
}

// Each round starts a new search, so an ending must also leave the lobby ready for the next one.
// Hiding the view has to stay last, because nothing shows it again.
TEST_F(LobbyViewTest, ASearchEndsWhenCancelledTimedOutChallengedOrLeft) {
    const std::vector<engine::Action> endings{[&] { Tap("Multiplayer/cancelSearch"); }, [&] { tester.Run(41); },
                                              [&] {
                                                  Challenge();
                                                  Tap("PopupRequester/cancel");
                                              },
                                              [&] { lobby.View().InstantHide(); }};
    for (const engine::Action& end : endings) {
        Tap("Multiplayer/search");
        ASSERT_TRUE(MultiplayerManager::GetEnabledMatchmaking());
        end();
        EXPECT_FALSE(MultiplayerManager::GetEnabledMatchmaking());
        EXPECT_FALSE(tester.CanTap("Multiplayer/cancelSearch"));
    }
}

TEST_F(LobbyViewTest, TheChatKeepsAHundredLinesAndAReportQuotesTheLastThirty) {
    const auto& outbox = Spawn<Outbox>("Outbox");
    std::string quoted;
    for (int line = 1; line <= 101; ++line) {
        lobby.WriteChatMessage({.text = std::to_string(line), .userName = "Foe", .profileId = "foe"});
        if (line > 71)
            quoted += fmt::format("[Foe]\n{}\n\n", line);
    }
    Tap("Multiplayer/openChat");
    const auto rows = lobby.Object().GetAllInChildren<MultiplayerChatRow>();
    ASSERT_EQ(rows.size(), 100U);
    EXPECT_EQ(rows.front()->GetText(), "2");

    // The suffix counts from one, so this is the newest row.
    Tap("Multiplayer/chatAvatar#100");
    Tap("Multiplayer/reportUser");
    EXPECT_EQ(outbox.mails, Lines{"User me reported user foe (Foe)\nLast chat rows:\n***************\n" + quoted +
                                  "***************\n"});
}

TEST(ChatPreview, KeepsThreeLinesAndShortensTheLongOnes) {
    const std::string name(20, 'n');
    const std::string text(50, 't');
    ChatPreview preview;
    preview.Add("Ada", "dropped");
    // A name of 20 letters with a text of 50 stays whole. One more letter in the name, as in the
    // next call, cuts the text to 40 letters and three dots.
    preview.Add(name, text);
    preview.Add(name + "n", text);
    preview.Add("<b>", "</color>");

    std::vector<std::string> shown;
    // Names and texts that look like tags must still be there once the markup is taken out.
    for (const std::string& line : preview.Lines())
        shown.push_back(engine::Markup::ToPlain(line));
    EXPECT_EQ(shown, (std::vector<std::string>{name + ": " + text, name + "n: " + std::string(40, 't') + "...",
                                               "<b>: </color>"}));
}

} // namespace
