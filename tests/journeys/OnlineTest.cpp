#include "journeys/Duel.h"
#include "support/Wire.h"

#include <gtest/gtest.h>

namespace {

class OnlineMatch : public testing::TestWithParam<std::string> {
protected:
    void PlayToTheMiddle() {
        duel.PlayUntil("the middle", [&] { return CardsIn(owner, "deck").size() < 20; });
        duel.AwaitSameTable();
    }

    Duel duel{GetParam()};
    Player& owner = duel.owner;
    Player& guest = duel.guest;
};

INSTANTIATE_TEST_SUITE_P(, OnlineMatch, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });

TEST_P(OnlineMatch, StrangersMeetChatAndFinishAndCanThenMeetAgain) {
    for (Player* player : {&owner, &guest}) {
        player->Tap("HomePage/online");
        player->Tap("Multiplayer/toggleChat");
        player->Do("go home");
    }
    duel.MeetAtRandom();
    duel.Tap(owner, "TopBar/chat");
    owner.Do("type <b>In bocca al lupo</b>\\n");
    duel.Await("the alert", [&] { return guest.TextOf("TopBar/chatAlert") == "1"; });
    duel.Tap(guest, "TopBar/chat");
    guest.Do("type Crepi!\\n");
    for (Player* player : {&owner, &guest}) {
        duel.Await("both lines", [&] { return player->Shows("<b>In bocca al lupo</b>") && player->Shows("Crepi!"); });
        duel.Tap(*player, "ChatMenu/chatClose");
    }
    duel.Finish();

    owner.Do("go home");
    guest.Do("go home");
    duel.MeetAtRandom();
    PlayToTheMiddle();
}

TEST_P(OnlineMatch, AFriendsChallengeCostsBothTheStakeAndPaysTheWinner) {
    duel.MeetByChallenge();
    // The question before leaving says what leaving costs here; staying changes nothing.
    duel.Tap(guest, "TopBar/back");
    EXPECT_TRUE(guest.Shows("you lose this match and your stake")) << guest.State().at("popups");
    duel.Tap(guest, "PopupRequester/confirm");
    duel.Finish();
}

TEST_P(OnlineMatch, AYesLateInTheCountdownOfASlowChallengeStartsTheMatchOrSaysThatItHasExpired) {
    // The challenge reaches the guest's app seconds after it left the owner's, and the guest answers at the last.
    const auto answerLate = [&](double delivery) {
        duel.Challenge();
        owner.Do("run " + std::to_string(delivery));
        duel.Await("the challenge", [&] { return guest.CanTap("PopupRequester/confirm"); });
        duel.Run(13);
        duel.Tap(guest, "PopupRequester/confirm");
    };
    answerLate(9);
    duel.Await("the news", [&] { return guest.Shows("had already expired"); });
    duel.Tap(guest, "PopupSingleButton/confirm");
    owner.Do("go home");
    guest.Do("go home");

    answerLate(3);
    duel.AwaitSameTable();
}

TEST_P(OnlineMatch, TheComputerFinishesForAKilledOpponentWhoIsThenOfferedNothing) {
    duel.MeetAtRandom();
    PlayToTheMiddle();
    duel.Kill(guest);
    duel.Finish();

    duel.Restart(guest);
    duel.Run(3);
    EXPECT_FALSE(guest.CanTap("PopupRequester/confirm"));
}

TEST_P(OnlineMatch, AfterADeclinedChallengeARandomMatchIsFreeAndTheComputerFinishesForAQuitter) {
    duel.Challenge();
    duel.Tap(guest, "PopupRequester/cancel");
    duel.Tap(owner, "PopupSingleButton/confirm");
    owner.Do("go home");
    guest.Do("go home");

    duel.MeetAtRandom();
    duel.Tap(owner, "TopBar/back");
    EXPECT_TRUE(owner.Shows("If you leave now, you lose this match.")) << owner.State().at("popups");
    duel.Tap(owner, "PopupRequester/cancel");
    duel.Await("the lobby", [&] { return owner.Node() == "Multiplayer"; });
    duel.Leave(owner);
    duel.PlayUntil("the computer's throws", [&] { return CardsIn(guest, "deck").size() < 30; });
    duel.Kill(owner);
    duel.Finish();
}

TEST_P(OnlineMatch, AThirdClientsForgedAndMalformedMessagesChangeNothing) {
    duel.MeetAtRandom();
    PlayToTheMiddle();

    wire::Connection calls(duel.Server().Port());
    wire::Connection events(duel.Server().Port());
    wire::Player stranger(calls, "stranger", GetParam() == "scopa" ? "SCOPA" : "BRISCOLA");
    ASSERT_EQ(events.OpenEvents(stranger.token), 101);
    // The server refuses some of these itself (a chat line that is no text); the rest reach the players.
    const auto send = [&](const wire::Json& recipients, const wire::Json& content) {
        calls.Post(stranger.token,
                   wire::CallText("messaging", "send", {{"toProfileIds", recipients}, {"content", content}},
                                  ++stranger.number));
        calls.ReadResponse();
    };

    const Player& thrower = HasTurn(owner) ? owner : guest;
    const Player::Json before = {owner.State().at("table"), guest.State().at("table")};
    const wire::Json junk = wire::Json::array({1, wire::Json::object(), "x"});
    for (const char* command : {"MM5", "MM15", "MMx", "NEW_SEED", "LEAVE_GAME", "DECLINE_NEW_GAME", "REJOIN",
                                "GAME_IN_PROGRESS", "GAME_STILL_IN_PROGRESS", "GET_TABLE_DATA", "SET_TABLE_DATA",
                                "FOE_PING", "FRIEND_JOIN_ACCEPTED", "FRIEND_JOIN_DECLINED"}) {
        send({owner.Id(), guest.Id()}, {{"command", command},
                                        {"profileId", thrower.Id()},
                                        {"from", {{"id", thrower.Id()}}},
                                        {"foeCtxId", "x"},
                                        {"seed", 7},
                                        {"param1", 0},
                                        {"param2", &thrower == &owner ? 1 : 2},
                                        {"param3", CardsIn(thrower, "hand").at(0)},
                                        {"param4", "[]"}});
        send({owner.Id(), guest.Id()}, {{"command", command}, {"param3", junk}, {"lobbyId", junk}, {"extra", 1}});
    }
    // Asked at every step, because the server drops a connection that is idle for long.
    for (int step = 0; step < 20; ++step) {
        duel.Run(0.5);
        send({stranger.id}, {{"command", "ECHO"}});
        ASSERT_EQ(events.Await("INCOMING").at("message").at("content").at("command"), "ECHO") << "someone answered";
    }
    EXPECT_EQ(before, (Player::Json{owner.State().at("table"), guest.State().at("table")}));
    EXPECT_FALSE(owner.HasPopup() || guest.HasPopup());
    duel.Finish();
}

/// One member leaves a match that the server follows; the other stays. The members meet through the server's channel
/// alone, or also in a relay room, whose closing says that the leaver's connection is gone.
template <bool kInARoom>
class LeftMatchOf : public testing::TestWithParam<std::string> {
protected:
    void LeaveAfterAFewThrows() {
        const std::size_t dealt = CardsIn(owner, "deck").size();
        duel.PlayUntil("a few throws", [&] { return CardsIn(owner, "deck").size() + 4 <= dealt; });
        duel.Tap(owner, "TopBar/back");
        duel.Tap(owner, "PopupRequester/cancel");
        duel.Await("the lobby", [&] { return owner.Node() == "Multiplayer"; });
        duel.Leave(owner);
        duel.Kill(owner);
    }

    // The deal is fixed, so that each run meets the same play-out.
    static constexpr std::int32_t kDealSeed = 11;
    Duel duel{GetParam(), kInARoom, kDealSeed};
    Player& owner = duel.owner;
    Player& guest = duel.guest;
};

using LeftMatch = LeftMatchOf<false>;
using LeftMatchInARoom = LeftMatchOf<true>;

INSTANTIATE_TEST_SUITE_P(, LeftMatch, testing::Values("briscola", "scopa"), [](const auto& it) { return it.param; });
INSTANTIATE_TEST_SUITE_P(, LeftMatchInARoom, testing::Values("briscola", "scopa"),
                         [](const auto& it) { return it.param; });

TEST_P(LeftMatch, TheOneWhoStaysIsToldItIsTheirsAndTheResultSaysTheWinThatWasPaidAfterAPlayOutLost) {
    duel.MeetAtRandom();
    LeaveAfterAFewThrows();
    duel.Await("the notice", [&] { return guest.Shows("The match is yours"); });
    duel.Tap(guest, "PopupRequester/cancel");

    // The stayer throws away the play-out, which the computer then wins at the table.
    for (int step = 0; guest.Node() != "WinLose"; ++step) {
        ASSERT_LT(step, 3000) << guest.State().dump();
        if (guest.Node() == "EndMatch" && !guest.HasPopup())
            guest.Do("go next");
        else if (guest.Node() == "GameSingle")
            guest.PlayTurn(Aim::Lose);
        duel.Run(0.5);
    }
    duel.Finish();
}

TEST_P(LeftMatch, TheOneWhoStaysMayEndAtOnceAndIsPaidTheWin) {
    duel.MeetAtRandom();
    LeaveAfterAFewThrows();
    // Nobody throws for the stayer meanwhile: the match ends without its play-out.
    duel.Tap(guest, "PopupRequester/confirm");
    duel.Await("the end", [&] { return guest.Node() == "EndMatch" || guest.Node() == "WinLose"; });
    duel.Finish();
}

TEST_P(LeftMatchInARoom, TheNoticeThatTheMatchIsYoursOutlastsTheRoomsClosingAndTheWinIsPaidAtOnce) {
    duel.MeetAtRandom();
    LeaveAfterAFewThrows();
    // Long past the room's word that the leaver's connection is gone, and the wait for one who lost it.
    duel.Run(60);
    ASSERT_TRUE(guest.Shows("The match is yours")) << guest.State().dump();
    duel.Tap(guest, "PopupRequester/confirm");
    duel.Await("the end", [&] { return guest.Node() == "EndMatch" || guest.Node() == "WinLose"; });
    duel.Finish();
}

} // namespace
