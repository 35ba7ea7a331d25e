#include "cardrules/scopa/computer/Computer.h"

#include <algorithm>
#include <cmath>

namespace scopa {
namespace {

/// Damages closer than this count as equal.
constexpr float kDamageTolerance = 0.01F;
/// Below any rating that a capture can have.
constexpr float kWorstGain = -100;

struct RatedCard {
    Card card;
    std::vector<Cards> captures;
    std::size_t best = 0;
    float rating = 0; ///< Stays 0 for a card that takes nothing.
};

/// Each capture is worth what it gains less what the other could take back from the table that it leaves. A card that
/// takes nothing keeps 0, so it is preferred to a capture that gives away more than it gains; of equal ratings the
/// later card and the earlier capture.
ComputerThrow BestRated(const ThrowView& view, std::vector<RatedCard> cards) {
    const RatedCard* best = &cards.front();
    for (RatedCard& rated : cards) {
        if (!rated.captures.empty())
            rated.rating = kWorstGain;
        for (std::size_t index = 0; index < rated.captures.size(); ++index) {
            const Cards& capture = rated.captures[index];
            const float rating =
                view.Gain(rated.card, capture) - view.CalculateDamage(view.CardOnDeskAfterLaunchSim(capture));
            if (rating > rated.rating) {
                rated.rating = rating;
                rated.best = index;
            }
        }
        if (rated.rating >= best->rating)
            best = &rated;
    }
    if (best->captures.empty())
        return {.card = best->card};
    return {.card = best->card, .capture = best->captures[best->best]};
}

/// Near ties go to the lower card, and of equal values to the later one.
ComputerThrow LeastDamaging(const ThrowView& view) {
    std::optional<Card> safest;
    float leastDamage = 0;
    for (const Card card : view.own) {
        Cards table = view.table;
        table.push_back(card);
        const float damage = view.CalculateDamage(table);
        const bool isNearTie = std::abs(damage - leastDamage) < kDamageTolerance;
        if (!safest || (isNearTie ? card.value <= safest->value : damage < leastDamage)) {
            safest = card;
            leastDamage = damage;
        }
    }
    return {.card = safest.value_or(view.own.at(0))};
}

} // namespace

ComputerThrow StrongThrow(const ThrowView& view) {
    std::vector<RatedCard> cards;
    for (const Card card : view.own)
        cards.push_back(
            {.card = card, .captures = CheckCombinationsAllowed(card, view.table, view.rules).combinations});
    const bool canCapture = std::ranges::any_of(cards, [](const RatedCard& rated) { return !rated.captures.empty(); });
    return canCapture ? BestRated(view, std::move(cards)) : LeastDamaging(view);
}

ComputerThrow ComputerChoice(const HandState& hand, Side side) {
    ThrowView view{.rules = hand.rules,
                   .own = hand.hands[side],
                   .table = hand.table,
                   .taken = hand.takenCardsPlayers,
                   .numHand = hand.NumHand(),
                   .numCardDeck = static_cast<int>(hand.deck.size())};
    // Both ends must agree on the throw, whatever order their tables keep the cards in.
    std::ranges::sort(view.own);
    std::ranges::sort(view.table);
    return StrongThrow(view);
}

} // namespace scopa
