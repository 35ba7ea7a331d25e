/*
 * Takes the multiplayer manager from the search for a player or a friend's challenge up to the
 * opening of a match. The tests feed in lobby events and friend messages by hand and advance the
 * clock with the tester. What the manager does in return is read from the calls it made, the views
 * it showed and the count of matches opened. TakeCalls hands over the calls made since it was last
 * asked, so a list holds just what the steps before it caused.
 */
#include "multiplayer/ManagerTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

const BCGSDictionary kChallenge{{"command", "FRIEND_JOIN_REQUEST"}};
const BCGSDictionary kAcceptance{{"command", "FRIEND_JOIN_ACCEPTED"}, {"foeCtxId", "cx"}};
const BCGSDictionary kRefusal{{"command", "FRIEND_JOIN_DECLINED"}};

using Matchmaking = ManagerTest;

TEST_F(Matchmaking, ASearchCancelledBeforeItsTicketArrivesEndsAndStartsNoMatch) {
    manager->FindPlayers();
    MultiplayerManager::DisableMatchMaking();
    // The lobby fills although the search was cancelled. A wanted lobby would be answered with
    // "lobby ready"; this one adds no call.
    FillLobby("foe", "me");
    EXPECT_THAT(TakeCalls(), ElementsAre("lobby find", "lobby cancelFind"));
}

TEST_F(Matchmaking, OnlyTheStartingLobbysMatchOpensAndOnlyOnceEvenWithARelayRoom) {
    CreateMatch();
    FillLobby("foe", "me");
    manager->OnLobbyCallback(Event("lobby", "ROOM_READY", {{"lobbyId", "match"}}));
    manager->OnRelaySystemCallback(R"({"op":"CONNECT"})");
    // The relay room is connected by now, yet a match with another id than the lobby's "match" is
    // still not opened.
    CreateMatch("another");
    EXPECT_EQ(matchesOpened, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("lobby ready", "relay connect")) << "the guest creates no match";

    CreateMatch();
    // The same match is announced twice and must be opened once. "me" joined second, hence network
    // id 2.
    CreateMatch();
    EXPECT_EQ(matchesOpened, 1);
    EXPECT_EQ(HandleNetwork::MY_NETWORK_ID, 2);
    EXPECT_EQ(MultiplayerManager::GetLobbyLocal(), "match|foe");
}

TEST_F(Matchmaking, OnlyTheChallengedFriendCanAnswerAndOnlyInTime) {
    Receive("foe", kAcceptance);
    manager->SendJoinRequestToFriend("me", "foe");
    // After 21 seconds the challenge has run out, so the late acceptance is answered with a
    // refusal. The acceptance before any challenge gets no answer at all.
    tester.Run(21);
    Receive("foe", kAcceptance);
    EXPECT_THAT(TakeCalls(), ElementsAre("foe <- FRIEND_JOIN_REQUEST", "foe <- FRIEND_JOIN_DECLINED"));

    manager->SendJoinRequestToFriend("me", "foe");
    // A stranger's acceptance and refusal leave the pending challenge as it is; the stranger's own
    // challenge is declined because one is already pending.
    for (const BCGSDictionary& message : {kAcceptance, kRefusal, kChallenge})
        Receive("third", message);
    Receive("foe", kAcceptance);
    // A repeated acceptance must not create a second lobby.
    Receive("foe", kAcceptance);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("foe <- FRIEND_JOIN_REQUEST", "third <- FRIEND_JOIN_DECLINED", "lobby create"));
    EXPECT_THAT(views.shown, IsEmpty());
    FillLobby("me", "foe");
    EXPECT_TRUE(manager->IsFriendlyMatch());
}

TEST_F(Matchmaking, OnlyAnAcceptedChallengeMakesTheNextMatchWithThatPlayerAFriendlyOne) {
    const auto isFriendlyAfter = [this](const engine::Action& answer) {
        Restart();
        Receive("foe", kChallenge);
        answer();
        FillLobby("foe", "me");
        return manager->IsFriendlyMatch();
    };
    EXPECT_FALSE(isFriendlyAfter([] {}));
    EXPECT_FALSE(isFriendlyAfter([this] { manager->DeclineFriendChallenge("foe"); }));
    // A search for anyone, begun after the acceptance, gives up the friendly match.
    EXPECT_FALSE(isFriendlyAfter([this] {
        manager->AcceptFriendChallenge("foe");
        manager->FindPlayers();
    }));
    // Neither a second challenger nor 20 seconds of waiting undoes the acceptance, and the second
    // challenge is not put before the player.
    EXPECT_TRUE(isFriendlyAfter([this] {
        manager->AcceptFriendChallenge("foe");
        Receive("third", kChallenge);
        tester.Run(20);
    }));
    EXPECT_THAT(views.shown, Not(Contains("challenge third")));
}

TEST_F(Matchmaking, ABlockedChallengerHearsNothingAndAPlayerAtTheTableRefuses) {
    OpponentData pest;
    pest.id = "pest";
    GlobalsManager::Globals().blockedOpponents = std::make_shared<OpponentGroupData>();
    GlobalsManager::Globals().blockedOpponents->Add(pest);
    // Not even a refusal goes out, unlike for the third player below.
    Receive("pest", kChallenge);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    StartMatch();
    Receive("third", kChallenge);
    EXPECT_THAT(TakeCalls(), ElementsAre("third <- FRIEND_JOIN_DECLINED"));
    EXPECT_THAT(views.shown, IsEmpty());
}

} // namespace
