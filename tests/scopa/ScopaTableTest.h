#pragma once

#include "scopa/TestCards.h"
#include "scopa/match/GameManagerScopa.h"
#include "scopa/table/CSetLayoutScopaSingle.h"
#include "support/TableHostTest.h"

namespace scopa {

/// Hosts a Scopa table as the match view does, and plays it by taps.
class ScopaTableTest : public TableHostTest {
protected:
    ScopaTableTest();
    ~ScopaTableTest() override;

    void setupRewardSelector() override { controller->ContinueStartGame(); }

    /// Leaves any table that is up and starts a hand on a new one.
    void Start(GameManagerStartGameParameters parameters = {});
    /// A new single-player match whose deck begins with these cards.
    void StartAgainstComputer(Side leader, std::string_view deckStart);
    void StartOnline(int networkId, std::string_view deckStart, GameManagerStartGameParameters parameters = {});

    GameManagerScopa& Match() const { return dynamic_cast<GameManagerScopa&>(*controller->GetGameManager()); }
    CSetLayoutScopaSingle& Layout() const { return dynamic_cast<CSetLayoutScopaSingle&>(*Match().CardGameLayout()); }
    const HandState& Hand() const { return Match().Hand(); }

    /// Runs until the user may throw or the hand has been left for its summary; true for the first.
    bool AwaitTurn();
    void TapCard(Card card);
    /// Taps a random card of the hand, and a random capture if the chooser opens.
    void ThrowAnyCard();
    void PlayOutHand();

    /// Each card object lies, the right way up, where the hand's state has it, and the counters agree.
    void ExpectTableShowsHand();

    int summaries = 0; ///< Since the hand was started.
};

} // namespace scopa
