/*
 * Checks that undo brings back an earlier turn of a match against the computer, both in the hand's
 * state and on the table. Each test plays by taps, keeps copies of Hand() from before a throw, and
 * compares them once the undo has run and the user may throw again. The limits are tested as well:
 * how far back undo reaches, and when it is refused.
 */
#include "scopa/ScopaTableTest.h"
#include "scopa/undo/HandleUndo.h"

#include <cmath>

namespace scopa {
namespace {

class Undo : public ScopaTableTest {
protected:
    void TapUndoAndExpect(const HandState& before) {
        ASSERT_TRUE(tester.Tap("undo/undo"));
        // The undo takes time to run, and taps must be refused until it is over.
        EXPECT_FALSE(Match().AcceptsTap());
        AwaitTurn();
        EXPECT_EQ(Tidied(Hand()), Tidied(before));
        ExpectTableShowsHand();
    }

    /// Where the cards of the user's hand are, from left to right.
    std::vector<int> HandPositions() const {
        // Positions are rounded to tenths, so tiny differences after the cards have moved do not
        // count. They are sorted because undo may return the cards in another order, while the
        // places they fill must be the same.
        std::vector<int> positions;
        for (const CardRef& card : Layout().cardsUser)
            positions.push_back(static_cast<int>(std::lround(card->Object().Position().x * 10)));
        std::ranges::sort(positions);
        return positions;
    }
};

TEST_F(Undo, ReturnsEveryCardAndCountAtEachTurnOfAHand) {
    GlobalsManager::Globals().SetGameType("AssoNapReb");
    // It opens with a scopa, which the computer answers with an ace that takes only itself.
    StartAgainstComputer(Side::Player, "c10d1s5b1s6s1c1c2c3c4");
    int undone = 0;
    // A failed ASSERT in a helper leaves just that helper, so the loop has to look for failures
    // itself.
    while (AwaitTurn() && !HasFailure()) {
        // The cards need time to come to rest before their positions are noted.
        tester.Run(1);
        const HandState before = Hand();
        const std::vector<int> positions = HandPositions();
        if (undone == 0)
            TapCard(CardOf("c10"));
        else
            ThrowAnyCard();
        // After the last card of a deal new cards are dealt, and undo does not reach back over a
        // deal.
        if (before.hands.player.size() == 1)
            continue;

        AwaitTurn();
        TapUndoAndExpect(before);
        EXPECT_EQ(HandPositions(), positions);
        ++undone;
        ThrowAnyCard();
    }
    // The user throws 18 cards in six deals of three. The last of each deal is skipped, which
    // leaves 6 * 2 = 12 undone turns.
    EXPECT_EQ(undone, 12);
    EXPECT_EQ(controller->GetScoreData()->cardsPlayer + controller->GetScoreData()->cardsFoe, 40);
}

TEST_F(Undo, ReachesBackTwiceButNotIntoTheComputersLeadOrAnEarlierDeal) {
    StartAgainstComputer(Side::Foe, "");
    AwaitTurn();
    const HandState first = Hand();
    ThrowAnyCard();
    AwaitTurn();
    const HandState second = Hand();
    ThrowAnyCard();
    AwaitTurn();
    TapUndoAndExpect(second);
    TapUndoAndExpect(first);
    // What came before this turn is the computer's own lead, so there is no throw of the user's
    // left to take back.
    EXPECT_FALSE(Match().Undo().CanUndo());

    // The user holds three cards again after the two undos, so three throws use up the deal and
    // bring the next one.
    for (int turn = 0; turn < 3; ++turn) {
        ThrowAnyCard();
        AwaitTurn();
    }
    EXPECT_FALSE(Match().Undo().CanUndo());
}

TEST_F(Undo, IsRefusedUnlessTheUsersTurnIsIdle) {
    StartAgainstComputer(Side::Player, "");
    for (int turn = 0; turn < 2; ++turn) {
        AwaitTurn();
        ThrowAnyCard();
    }
    // Undo is called again and again while the computer answers, and must do nothing. Two throws
    // by each side make 4, and an undo that got through would lower that count.
    EXPECT_TRUE(tester.RunUntil([this] {
        if (!Match().AcceptsTap())
            Match().Undo().Undo();
        return Match().AcceptsTap();
    }));
    EXPECT_EQ(Hand().throwedCards, 4);
}

} // namespace
} // namespace scopa
