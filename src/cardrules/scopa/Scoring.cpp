/*
 * Turns a finished hand into points and the match totals into a result. CheckScore makes a tally
 * for each side, compares the two in both directions and adds the points to the earlier totals.
 * MatchResult is a separate step that takes the new totals and the target.
 */
#include "cardrules/scopa/Scoring.h"

#include <algorithm>

namespace scopa {
namespace {

/// What one side has to show at the end of a hand.
struct Tally {
    int scope = 0;
    int cards = 0;
    int denari = 0;
    int primiera = 0;
    int napola = 0;
    bool settebello = false;
    bool rebello = false;
};

Tally TallyOf(const HandState& hand, Side side) {
    const TakenCards& taken = hand.Taken(side);
    return {.scope = hand.numScope[side],
            .cards = taken.Count(),
            .denari = taken.CountOfSuit(Suit::Denari),
            .primiera = taken.Primiera(),
            .napola = HasNapola(hand.rules) ? taken.Napola() : 0,
            .settebello = taken.Has(TakenCardsPlayers::kSettebello),
            .rebello = HasRebello(hand.rules) && taken.Has(TakenCardsPlayers::kRebello)};
}

// Three prizes need a strict lead, and two go with a single card. With 22 cards to 18, five denari
// each, equal primiera, the settebello and one scopa, a side gets 2 prizes + 1 = 3.
int PointsOf(const Tally& own, const Tally& other) {
    const auto prizes = {own.cards > other.cards, own.denari > other.denari, own.primiera > other.primiera,
                         own.settebello, own.rebello};
    return own.scope + own.napola + static_cast<int>(std::ranges::count(prizes, true));
}

} // namespace

// Counts the piles as they stand, so TakeLastCards has to run first or the cards left on the table
// count for nobody. `resultData` keeps its defaults here.
ScoreData CheckScore(const HandState& hand, PerSide<int> previousTotals) {
    const Tally player = TallyOf(hand, Side::Player);
    const Tally foe = TallyOf(hand, Side::Foe);

    ScoreData score(hand.rules);
    score.scopePlayer = player.scope;
    score.scopeFoe = foe.scope;
    score.cardsPlayer = player.cards;
    score.cardsFoe = foe.cards;
    score.denariPlayer = player.denari;
    score.denariFoe = foe.denari;
    score.settebelloPlayer = player.settebello;
    score.settebelloFoe = foe.settebello;
    score.primieraPlayer = player.primiera;
    score.primieraFoe = foe.primiera;
    score.rebelloPlayer = player.rebello;
    score.rebelloFoe = foe.rebello;
    score.puntiNapolaPlayer = player.napola;
    score.puntiNapolaFoe = foe.napola;

    score.puntiManoPlayer = PointsOf(player, foe);
    score.puntiManoFoe = PointsOf(foe, player);
    score.puntiPrecPlayer = previousTotals.player;
    score.puntiPrecFoe = previousTotals.foe;
    score.puntiTotPlayer = previousTotals.player + score.puntiManoPlayer;
    score.puntiTotFoe = previousTotals.foe + score.puntiManoFoe;
    return score;
}

std::optional<GameResult> MatchResult(PerSide<int> totals, int target) {
    if (totals.player < target && totals.foe < target)
        return std::nullopt;
    // Reached once at least one side has the target, so an equal score below it is no tie. With a
    // target of 11, 10-10 gives nothing, 11-11 a tie and 12-11 a win.
    if (totals.player == totals.foe)
        return GameResult::Tie;
    return totals.player > totals.foe ? GameResult::Win : GameResult::Lost;
}

} // namespace scopa
