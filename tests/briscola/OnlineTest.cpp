/*
 * Plays online matches on one device while the test acts as the other. The far device is a
 * MatchState seen from its own side: its throws go in through the HandleNetwork queue, and this
 * device's throws are read back from link.sent. Since the two exchange only card names, comparing
 * Match() with the mirrored state shows whether they still agree. The remaining tests disturb that
 * exchange with bad decks, wrong or early cards, an opponent who leaves and a device that rejoins
 * from a snapshot.
 */
#include "briscola/BriscolaTable.h"
#include "briscola/BriscolaTableTest.h"
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardrules/cards/SeededRandom.h"
#include "cardtable/online/HandleNetwork.h"

namespace briscola {
namespace {

constexpr int kOwner = 1;
constexpr int kGuest = 2;

class OnlineTest : public BriscolaTableTest {
protected:
    static void Receive(const std::string& cardName) {
        // The two network ids are 1 and 2, so 3 minus the own id gives the sender: 3 - 1 = 2.
        HandleNetwork::PushCommand(COMMANDS::REMOTE_THROWS_CARD, 0, 3 - HandleNetwork::MY_NETWORK_ID, cardName, "");
    }

    /// As the multiplayer manager does.
    void FoeLeaves() {
        Game().OtherPlayer()->EnableAutobot(1);
        // A delayed throw is asked for only if the match is already waiting on that seat;
        // otherwise the player still has to move first.
        if (Game().WaitOpponent())
            Game().CallDelayAutobotAction();
    }

    /// Plays to the end against another device, which throws the moment it can and knows only what it is sent.
    void PlayAgainst(MatchState other) {
        while (!other.IsOver() && !HasFailure()) {
            // Side::Player of the far state is the opponent here. Its card is only queued, and the
            // loop goes round without running a frame; AwaitTurn later lets the table take it up.
            if (other.turn == Side::Player) {
                const Card card = Util::GetRandomItem(other.hands.player);
                other.Throw(card);
                Receive(card.Name());
                continue;
            }
            ASSERT_TRUE(AwaitTurn());
            ExpectTableShowsMatch();
            // Emptied before the tap so that sent[0] can only be the throw made by it.
            link.sent.clear();
            TapCard(Util::GetRandomItem(Match().hands.player));
            ASSERT_EQ(link.sent.size(), 1);
            other.Throw(Card::FromName(link.sent[0].param3).value());
        }
        // With no turn left this comes back false, after the last trick has run its course.
        EXPECT_FALSE(AwaitTurn());
        EXPECT_EQ(Match(), Mirrored(other));
        EXPECT_EQ(controller->GetScoreData()->resultData.foePoints, other.Points(Side::Player));
        EXPECT_EQ(Records(EGameEventType::GameOver_SaveGame).size(), 1);
        EXPECT_EQ(networkErrors, 0);
    }

    const Cards deck = CardsNamed(ShuffledDeck(11));
};

TEST_F(OnlineTest, TheOwnerIsServedFirstTheGuestLeadsAndBothDevicesAgreeToTheEnd) {
    link.friendly = true;
    StartOnline(kOwner, deck);
    // The state belongs to the far device, so for an owner here Side::Foe is the owner, who is
    // served first, and Side::Player is the guest, who leads. The second match swaps both.
    PlayAgainst(MatchState::Deal(deck, Side::Foe, Side::Player));
    StartOnline(kGuest, deck);
    PlayAgainst(MatchState::Deal(deck, Side::Player, Side::Foe));

    const DataMap saved = Records(EGameEventType::GameOver_SaveGame).at(0);
    EXPECT_EQ(std::any_cast<int>(saved.at("LEVEL")), 4);
    EXPECT_EQ(std::any_cast<int>(saved.at("FRIENDLYMATCH")), 1);
    EXPECT_EQ(link.newSeeds, 2);
}

TEST_F(OnlineTest, ADeckMustHoldFortyDistinctCardsUnlessItIsLeftToTheSeed) {
    // Two ways to be unsound: forty cards with one repeated, and thirty-nine distinct ones.
    Cards doubled = deck;
    doubled[5] = doubled[6];
    for (const Cards& unsound : {doubled, Cards(deck.begin(), deck.end() - 1)}) {
        networkErrors = 0;
        StartOnline(kGuest, unsound);
        EXPECT_EQ(networkErrors, 1);
        EXPECT_FALSE(Game().IsGameStarted());
    }

    // With an empty deck both roles deal from this seed, so the guest's match must be the owner's
    // mirrored.
    HandleNetwork::SEED_MULTIPLAYER = 4321;
    StartOnline(kOwner, {});
    const MatchState owners = Match();
    StartOnline(kGuest, {});
    EXPECT_TRUE(Game().IsGameStarted());
    EXPECT_EQ(Match(), Mirrored(owners));
}

TEST_F(OnlineTest, AReceivedCardThatTheOpponentDoesNotHoldEndsTheMatch) {
    // No name, a name that is no card, a card dealt to this player, and one still in the deck,
    // since the deal takes only the first six.
    for (const std::string& name : {std::string(), std::string("denari11"), deck[0].Name(), deck[20].Name()}) {
        networkErrors = 0;
        StartOnline(kOwner, deck);
        Receive(name);
        // The opponent does hold this card, yet it must stay unplayed because the error has locked
        // the queue.
        Receive(deck[1].Name());
        tester.Run(6);
        EXPECT_EQ(networkErrors, 1) << name;
        EXPECT_EQ(Match().ThrownCards(), 0);
        EXPECT_TRUE(HandleNetwork::IsLockedQueue());
    }
}

TEST_F(OnlineTest, AnEarlyThrowWaitsAndARefusedTapLocksNothing) {
    StartOnline(kGuest, deck);
    ASSERT_TRUE(AwaitTurn());
    // deck[0] went to the owner, so the guest's throw of it is refused. A queue left locked here
    // would hold back the opponent's next card for good.
    Game().ExecLocalCommand(COMMANDS::THROWS_CARD, 1, kGuest, deck[0].Name(), "");
    EXPECT_FALSE(HandleNetwork::IsLockedQueue());

    // The guest leads, so this card comes too soon and waits in the queue. The desk order at the
    // end shows it landed after the guest's own.
    Receive(deck[0].Name());
    tester.Run(3);
    EXPECT_EQ(Match().ThrownCards(), 0);
    TapCard(deck[1]);
    tester.Run(0.5);
    EXPECT_EQ(Game().DescribeTable()->desk, NamesOf(Cards{deck[1], deck[0]}));
}

TEST_F(OnlineTest, TheComputerThrowsOnlyWhatAVanishedOpponentStillOwes) {
    // The opponent's last throw has either been taken up or is still in the queue.
    for (const double beforeLeaving : {0.1, 0.0}) {
        StartOnline(kOwner, deck);
        tester.Run(3);
        Receive(deck[3].Name());
        if (beforeLeaving > 0)
            tester.Run(beforeLeaving);
        FoeLeaves();
        tester.Run(8);
        // Just the opponent's own card may lie there; a second one would mean the computer threw
        // again for a seat that owed nothing.
        EXPECT_EQ(Game().DescribeTable()->desk, CardNames{deck[3].Name()});
    }
    link.sent.clear();
    PlayUntil();
    EXPECT_TRUE(Match().IsOver());
    // Every later throw goes to the server, the computer's for the opponent's seat.
    EXPECT_EQ(link.sent.size(), static_cast<std::size_t>(kDeckSize - 1));
    // One of the opponent's twenty throws came from the opponent, which leaves 19 for the
    // computer, out of 39 sent in all.
    EXPECT_EQ(std::ranges::count(link.sent, 2, &CCommand::param2), kDeckSize / 2 - 1);
}

TEST_F(OnlineTest, ThePlayerWhoStayedHandsTheSeatBackEvenWhileTheComputerIsAboutToThrow) {
    // Even counts stop between tricks, odd ones with a card on the desk; 39 leaves a single throw
    // to make.
    for (const int thrown : {0, 14, 15, 39}) {
        SCOPED_TRACE(thrown);
        StartOnline(kOwner, deck);
        FoeLeaves();
        EXPECT_EQ(Game().CollectGameData(), "") << "the deal is not between throws";
        // The count alone is not enough: game data is empty while the table is not between throws,
        // so the wait is for both.
        const auto isDue = [&] { return Match().ThrownCards() == thrown && !Game().CollectGameData().empty(); };
        while (!isDue() && !HasFailure()) {
            ASSERT_TRUE(tester.RunUntil([&] { return isDue() || Game().AcceptsTap(); }));
            if (!isDue())
                TapCard(Match().hands.player[0]);
        }

        const auto snapshot = Snapshot::Read(Game().CollectGameData(), kGuest);
        Game().HandSeatBack();
        // Long enough for a throw the computer had pending to show up; the unchanged count proves
        // it was dropped.
        tester.Run(6);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(Match().ThrownCards(), thrown);
        PlayAgainst(snapshot->match);
        EXPECT_EQ(Game().CollectGameData(), "");
    }
}

TEST_F(OnlineTest, ARejoinerFindsTheTableAsTheOpponentHasItAndPlaysOn) {
    for (const int thrown : {0, 14, 15, 33, 36, 39}) {
        for (const int me : {kOwner, kGuest}) {
            SCOPED_TRACE(testing::Message() << thrown << " thrown, player " << me);
            // The guest leads in either role, and in the far state that is Side::Foe when this
            // device is the guest.
            MatchState other = MatchState::Deal(deck, Side::Player, me == kGuest ? Side::Foe : Side::Player);
            ThrowAtRandom(other, thrown);
            HandleNetwork::SetRole(false, me);
            // The snapshot must be accepted before the start, which is then given no deck and
            // takes up the stored match. It is written under the other player's number.
            ASSERT_TRUE(BriscolaTable().acceptSnapshot(Snapshot{5, other}.Write(3 - me)));
            StartOnline(me, {});
            EXPECT_EQ(Match(), Mirrored(other));
            // Integer division rounds down to whole tricks: with 15 thrown, 14 count as seen and
            // the card on the desk does not.
            EXPECT_EQ(dynamic_cast<CAIPlayerBriscola*>(Game().OtherPlayer())->Known().seen.count(), thrown / 2 * 2);
            PlayAgainst(other);
        }
    }
}

} // namespace
} // namespace briscola
