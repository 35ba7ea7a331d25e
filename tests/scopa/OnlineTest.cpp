#include "cardtable/online/HandleNetwork.h"
#include "cardtable/players/CPlayer.h"
#include "foundation/log/CLog.h"
#include "scopa/ScopaTableTest.h"
#include "scopa/undo/HandleUndo.h"

#include <gmock/gmock.h>

namespace scopa {
namespace {

constexpr int kOwner = 1;
constexpr int kGuest = 2;
/// The owner holds d8, d4 and d1, the guest b9, b10 and s10.
constexpr const char* kDeck = "d8b9d4b10d1s10c5c3c6c2";

class Online : public ScopaTableTest {
protected:
    static void Receive(int choice, const std::string& card, const std::string& captures) {
        HandleNetwork::PushCommand(COMMANDS::REMOTE_THROWS_CARD, choice, 0, card, captures);
    }

    void ReceiveLegalThrow() {
        const Card card = Hand().hands.foe.at(0);
        Receive(0, card.Name(), CombinationsToString(Hand().CapturesOf(card).combinations));
    }

    /// Runs to the next pause between throws; false when the hand is over instead.
    bool AwaitPause() {
        const auto paused = [this] {
            return !Match().CollectGameData().empty() && (Match().WaitOpponent() || Match().AcceptsTap());
        };
        EXPECT_TRUE(tester.RunUntil([&] { return summaries > 0 || paused(); }, 30)) << "the match hangs";
        return summaries == 0;
    }

    void PlayUntil(int throws) {
        while (AwaitPause() && Hand().throwedCards < throws && !HasFailure()) {
            if (Match().WaitOpponent())
                ReceiveLegalThrow();
            else
                ThrowAnyCard();
        }
    }

    /// What the multiplayer manager does when the opponent leaves.
    void FoeVanishes() {
        Match().OtherPlayer()->EnableAutobot(1);
        if (Match().WaitOpponent())
            Match().CallDelayAutobotAction();
    }
};

TEST_F(Online, BothDevicesPlayTheSameHandFromTheThrowsAlone) {
    GlobalsManager::Globals().SetGameType("AssoNapReb");
    StartOnline(kOwner, kDeck);
    PlayUntil(36);
    const ScoreData owner = *controller->GetScoreData();
    const std::vector<CCommand> throws = std::exchange(link.sent, {});
    ASSERT_EQ(throws.size(), 18U);
    EXPECT_EQ(owner.typeGame, TypeGame::Classica);
    EXPECT_EQ(link.newSeeds, 1);

    // All of the owner's throws arrive at once, and each must wait for its turn.
    StartOnline(kGuest, kDeck);
    for (const CCommand& sent : throws)
        Receive(sent.param1, sent.param3, sent.param4);
    while (AwaitTurn() && !HasFailure()) {
        EXPECT_FALSE(Match().Undo().CanUndo());
        TapCard(Hand().hands.player.at(0));
        Match().SelectPresaMultipla(0, nullptr);
    }
    const ScoreData guest = *controller->GetScoreData();
    EXPECT_EQ(networkErrors, 0);
    EXPECT_EQ(std::tie(guest.cardsPlayer, guest.primieraPlayer, guest.puntiTotPlayer, guest.puntiTotFoe),
              std::tie(owner.cardsFoe, owner.primieraFoe, owner.puntiTotFoe, owner.puntiTotPlayer));
}

TEST_F(Online, TheBannerCallsATurnOnlyOnceTheCardsHaveLanded) {
    WatchTurnBanner();
    for (const int role : {kOwner, kGuest}) {
        SCOPED_TRACE(role);
        StartOnline(role, kDeck);
        PlayUntil(kThrowsPerDeal + 1);
        EXPECT_GT(bannerFrames, 0);
        EXPECT_EQ(bannerFramesWhileMoving, 0) << "the banner was up during a deal";
        bannerFrames = bannerFramesWhileMoving = 0;
    }
}

TEST_F(Online, BothDevicesLogTheNetworkIdOfTheSideThatLeads) {
    std::vector<int> leaders;
    for (const int role : {kOwner, kGuest}) {
        SCOPED_TRACE(role);
        CLog::StartSession();
        StartOnline(role, kDeck);
        ASSERT_TRUE(AwaitPause());
        leaders.push_back(Match().WaitOpponent() ? kOwner + kGuest - role : role);
        EXPECT_THAT(CLog::GetSessionLogs(),
                    testing::HasSubstr(fmt::format("[Multiplayer] Player hand: {}\n", leaders.back())));
    }
    EXPECT_EQ(leaders.at(0), leaders.at(1)) << "the devices disagree on who leads";
}

TEST_F(Online, AReceivedThrowIsPlayedOnlyIfItIsLegal) {
    const auto list = [](std::vector<const char*> captures) {
        std::vector<Cards> lists;
        std::ranges::transform(captures, std::back_inserter(lists), CardsOf);
        return CombinationsToString(lists);
    };
    const struct {
        const char* what;
        int choice;
        const char* card;
        std::string captures;
        std::optional<const char*> pile;
    } cases[] = {
        {"the second capture, in another order", 1, "denari8", list({"c6c2", "c3c5"}), "d8c3c5"},
        {"nothing to take, whatever the index", 7, "denari1", "[]", ""},
        {"an index past the list", 2, "denari8", list({"c6c2", "c5c3"}), {}},
        {"a negative index", -1, "denari8", list({"c6c2"}), {}},
        {"a wrong sum", 0, "denari8", list({"c6c5"}), {}},
        {"one card twice", 0, "denari4", list({"c2c2"}), {}},
        {"a capture declined", 0, "denari8", "[]", {}},
        {"an ace that takes itself", 0, "denari1", "[[]]", {}},
        {"a card of ours", 0, "bastoni9", list({"c6c3"}), {}},
        {"no card", 0, "denari", "[]", {}},
        {"no list", 0, "denari1", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnline(kGuest, kDeck);
        Receive(c.choice, c.card, c.captures);
        tester.Run(8);
        EXPECT_EQ(std::exchange(networkErrors, 0), c.pile ? 0 : 1);
        EXPECT_EQ(Hand().throwedCards, c.pile ? 1 : 0);
        EXPECT_EQ(Hand().Pile(Side::Foe), CardsOf(c.pile.value_or("")));
        EXPECT_EQ(Match().AcceptsTap(), c.pile.has_value());
        EXPECT_TRUE(HandleNetwork::IsLockedQueue());
    }
}

TEST_F(Online, ADeckWithoutFortyRealCardsIsNotDealt) {
    HandleNetwork::SetRole(false, kGuest);
    HandleNetwork::DECK_MULTIPLAYER = "d1|d1|x3";
    Start();
    tester.Run(5);
    EXPECT_EQ(networkErrors, 1);
    EXPECT_FALSE(Match().IsGameStarted());
}

TEST_F(Online, TheComputerThrowsOnlyWhatAVanishedOpponentOwes) {
    // The opponent throws and leaves: before the throw is taken up, as it starts, and while it is shown.
    for (const double seconds : {0.0, 0.1, 0.5}) {
        StartOnline(kGuest, kDeck);
        AwaitPause();
        ReceiveLegalThrow();
        tester.Run(seconds);
        FoeVanishes();
        tester.Run(15);
        EXPECT_EQ(Hand().throwedCards, 1) << seconds;
    }
    link.sent.clear();
    PlayOutHand();
    EXPECT_EQ(summaries, 1);
    // Every later throw goes to the server, the computer's for the opponent's seat.
    EXPECT_EQ(std::ssize(link.sent), kThrowsPerHand - 1);
    EXPECT_EQ(std::ranges::count(link.sent, kOwner, &CCommand::param2), kThrowsPerHand / 2 - 1);
}

TEST_F(Online, HandingTheSeatBackCancelsTheComputersThrowBeforeItIsSent) {
    StartOnline(kOwner, kDeck);
    AwaitTurn();
    FoeVanishes();
    TapCard(CardOf("d1"));
    EXPECT_EQ(Match().CollectGameData(), "") << "a throw is being played";
    ASSERT_TRUE(tester.RunUntil([this] { return Match().state == STATES::AI_TURN; }));

    EXPECT_NE(Match().CollectGameData(), "");
    Match().HandSeatBack();
    tester.Run(10);
    EXPECT_EQ(Hand().throwedCards, 1);
    PlayUntil(3);
    EXPECT_EQ(std::ranges::count(link.sent, kOwner, &CCommand::param2), 2);
    EXPECT_EQ(std::ranges::count(link.sent, kGuest, &CCommand::param2), 0);
}

TEST_F(Online, ARejoinerResumesAPlayOffAtAnyThrowAndScoresEveryCard) {
    for (const int throws : {0, 7, 12, 34, 35}) {
        SCOPED_TRACE(throws);
        StartOnline(kOwner, kDeck, {.NuovaPartita = false, .PreviousScorePlayer = 2, .PreviousScoreFoe = 3});
        PlayUntil(throws);
        const std::string text = Match().CollectGameData();
        const HandState stayer = Hand();
        const bool rejoinerPlays = Match().WaitOpponent();

        HandleNetwork::SetRole(false, kGuest);
        ASSERT_TRUE(GameManagerScopa::UpdateGameData(text));
        link.readySent = 0;
        Start();
        EXPECT_EQ(Match().CollectGameData(), "") << "the table is being rebuilt";
        AwaitPause();
        EXPECT_EQ(link.readySent, 1);
        EXPECT_EQ(Match().AcceptsTap(), rejoinerPlays);
        EXPECT_EQ(Hand().hands.player, stayer.hands.foe);
        EXPECT_EQ(Hand().lastHandWinner, Other(stayer.lastHandWinner));
        ExpectTableShowsHand();

        PlayUntil(36);
        const ScoreData& score = *controller->GetScoreData();
        EXPECT_EQ(score.cardsPlayer + score.cardsFoe, 40);
        EXPECT_EQ(std::pair(score.puntiPrecPlayer, score.puntiPrecFoe), std::pair(3, 2));
    }
}

TEST_F(Online, ATieWaitsForTheOpponentAndTheGuestLeadsThePlayOff) {
    StartOnline(kOwner, kDeck);
    controller->GameOver(2, 2);
    tester.Run(1);
    EXPECT_TRUE(link.waitForFoe);
    StartOnline(kOwner, kDeck, {.NuovaPartita = false, .PreviousScorePlayer = 2, .PreviousScoreFoe = 2});
    EXPECT_EQ(GameManager::PLAYER_HAND, kGuest);
}

} // namespace
} // namespace scopa
