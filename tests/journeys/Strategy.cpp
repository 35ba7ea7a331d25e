/*
 * Scores each card of the hand by what it gains or gives away against the opponent's visible
 * cards, and picks the highest score. A table with a trump is judged as briscola, any other as
 * scopa.
 */
#include "journeys/Strategy.h"

#include "cardrules/briscola/Trick.h"

#include <algorithm>
#include <bitset>

namespace {

/// Roughly what a card would still be good for if it were kept.
int Worth(Card card, Suit trump) {
    return card.suit == trump ? 4 + card.Points() : card.Points() / 3;
}

int TrickGain(Card led, Card answer, Suit trump) {
    const int points = led.Points() + answer.Points();
    // Seen from the leader. A plain ace worth 11 taken by a trump worth 0 gives -11 - 3 + 4 = -10.
    return (briscola::AnswerWins(led, answer, trump) ? -points : points) - Worth(led, trump) + Worth(answer, trump);
}

int BriscolaGain(Card card, const TableDescription& table) {
    const Suit trump = Card::FromName(*table.trump).value().suit;
    if (!table.desk.empty())
        return -TrickGain(Card::FromName(table.desk.front()).value(), card, trump);
    // A start above any real gain; with no foe cards known, every card keeps it and ties.
    int worst = 2 * briscola::kHalfOfThePoints;
    for (const Card answer : CardsNamed(table.foeHand))
        worst = std::min(worst, TrickGain(card, answer, trump));
    return worst;
}

bool Captures(Card card, const Cards& desk) {
    // Bit n is set when some of the cards add up to n: 2 and 5 set 0, 2, 5 and 7.
    std::bitset<kCardsPerSuit + 1> sums = 1;
    for (const Card lying : desk)
        sums |= sums << lying.value;
    return sums[card.value];
}

int ScopaWorth(Card card) {
    return 1 + (card.suit == Suit::Denari ? 1 : 0) + (card.value == 7 ? 2 : 0);
}

int ScopaGain(Card card, const TableDescription& table) {
    Cards desk = CardsNamed(table.desk);
    if (Captures(card, desk))
        return 2 + ScopaWorth(card);
    desk.push_back(card);
    const Cards replies = CardsNamed(table.foeHand);
    return -ScopaWorth(card) *
           static_cast<int>(std::ranges::count_if(replies, [&](Card it) { return Captures(it, desk); }));
}

} // namespace

// The hand must not be empty. Among equals the first card wins.
std::string ChooseCard(const TableDescription& table, Aim aim) {
    const auto merit = [&](Card card) {
        const int gain = table.trump ? BriscolaGain(card, table) : ScopaGain(card, table);
        return aim == Aim::Win ? gain : -gain;
    };
    return std::ranges::max(CardsNamed(table.hand), {}, merit).Name();
}
