#pragma once

#include "briscola/TestCards.h"
#include "briscola/match/GameManagerBriscola.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "support/TableHostTest.h"

namespace briscola {

/// Hosts a Briscola table as the match view does, and plays it by taps.
class BriscolaTableTest : public TableHostTest {
protected:
    BriscolaTableTest();
    ~BriscolaTableTest() override;

    void setupRewardSelector() override {}

    /// Each leaves any table that is up and deals a match on a new one.
    void StartAgainstComputer(std::string tableKey = "free");
    void StartOnline(int networkId, const Cards& deck);
    /// Clears the table away first, so that the next one is built for the new screen.
    void Resize(int width, int height);

    GameManagerBriscola& Game() const { return dynamic_cast<GameManagerBriscola&>(*controller->GetGameManager()); }
    CSetLayoutBriscolaSingle& Layout() const {
        return dynamic_cast<CSetLayoutBriscolaSingle&>(*Game().CardGameLayout());
    }
    const MatchState& Match() const { return Game().Match(); }

    /// Runs until the user may throw or the result views have been asked for; true for the first.
    bool AwaitTurn();
    void TapCard(const CCard& card);
    void TapCard(Card card) { TapCard(*FindCard(Layout().cardsUser, card.Name())); }
    /// Taps random cards until the match is over or that many cards have been thrown.
    void PlayUntil(int thrownCards = kDeckSize + 1);

    /// Each card object lies, the right way up, where the match has it, the counters agree, and the trump is marked
    /// once the deck is gone.
    void ExpectTableShowsMatch();

    int resultsOpened = 0; ///< Since the deal.

private:
    void Start();
    void ExpectEveryCardOnce() const;
};

} // namespace briscola
