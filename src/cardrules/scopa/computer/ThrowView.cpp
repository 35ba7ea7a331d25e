/*
 * Estimates in points what a throw brings and what it exposes. Gain adds up the cards taken, while
 * CalculateDamage weighs the cards left on a table by the chance that the other side can take
 * them. Both use the weights of the races still open. That chance comes from Risk, which combines
 * the cards not yet seen with the size of the other hand and the deck.
 */
#include "cardrules/scopa/computer/Computer.h"

#include <algorithm>
#include <array>

namespace scopa {
namespace {

/// How many of each it takes to be sure of the point for cards, for coins and for the primiera.
constexpr int kCardsToWin = 21;
constexpr int kCoinsToWin = 6;
constexpr int kSevensToWin = 3;

constexpr float kSevenWeight = 0.25F;
constexpr int kSeven = 7;

/// How many cards the other side holds after this many throws of a deal.
constexpr std::array kCardsHeld{3, 2, 2, 1, 1};

} // namespace

ThrowView::Weights ThrowView::CurrentWeights() const {
    // One side reaching the mark settles the race for both, so the weight drops to 0. Until then a
    // card is worth 1/21 of a point and a coin 1/6.
    const auto whileOpen = [](float weight, int player, int foe, int toWin) {
        return std::max(player, foe) < toWin ? weight : 0;
    };
    return {.card = whileOpen(1.0F / kCardsToWin, taken.player.Count(), taken.foe.Count(), kCardsToWin),
            .coin = whileOpen(1.0F / kCoinsToWin, taken.TotDenariPlayer(), taken.TotDenariFoe(), kCoinsToWin),
            .seven = whileOpen(kSevenWeight, taken.NumberSevenPlayer(), taken.NumberSevenFoe(), kSevensToWin)};
}

bool ThrowView::IsPointCard(Card card) const {
    return card == TakenCardsPlayers::kSettebello || (HasRebello(rules) && card == TakenCardsPlayers::kRebello);
}

float ThrowView::Gain(Card thrown, const Cards& capture) const {
    const Weights weights = CurrentWeights();
    // The extra one is the thrown card, which joins the pile too: taking three cards counts four,
    // about 0.19 points.
    float gain = weights.card * static_cast<float>(capture.size() + 1);
    if (capture.size() == table.size())
        gain += 1;

    const auto addBonus = [&](Card card) {
        if (IsPointCard(card))
            gain += 1;
        if (card.suit == Suit::Denari)
            gain += weights.coin;
        if (card.value == kSeven)
            gain += weights.seven;
    };
    addBonus(thrown);
    std::ranges::for_each(capture, addBonus);
    return gain;
}

float ThrowView::CalculateDamage(const Cards& cardsDesk) const {
    const Weights weights = CurrentWeights();
    float damage = SweepDamage(cardsDesk);
    for (const Card card : cardsDesk) {
        const float risk = Risk(card.value);
        damage += weights.card * risk;
        if (card.value == kSeven)
            damage += weights.seven * risk;
        if (card == TakenCardsPlayers::kSettebello)
            damage += risk;
        if (card.suit == Suit::Denari)
            damage += weights.coin * risk;
    }
    return damage;
}

float ThrowView::SweepDamage(const Cards& cardsDesk) const {
    int sum = 0;
    for (const Card card : cardsDesk)
        sum += card.value;
    // No card is worth more than 10, so a higher sum cannot be taken whole by one card.
    if (sum == 0 || sum > kCardsPerSuit || ReplyIsLastThrow())
        return 0;

    const Weights weights = CurrentWeights();
    const auto cards = static_cast<float>(cardsDesk.size() + 1);
    const auto coins = static_cast<float>(std::ranges::count(cardsDesk, Suit::Denari, &Card::suit));
    const float risk = Risk(sum);
    // The last term is for the thrown card itself: a table of 3 and 4 is swept by a seven, which
    // also counts in the race for sevens.
    return (1 + weights.card * cards + weights.coin * coins) * risk + (sum == kSeven ? weights.seven * risk : 0);
}

bool ThrowView::ReplyIsLastThrow() const {
    // With four throws made, this side plays the fifth and the reply is the sixth. On an empty
    // deck that reply ends the hand, where a sweep scores no scopa.
    return numCardDeck == 0 && numHand == kThrowsPerDeal - 2;
}

int ThrowView::UserCardsInHand() const {
    return numHand >= 0 && numHand < std::ssize(kCardsHeld) ? kCardsHeld[static_cast<std::size_t>(numHand)] : 0;
}

float ThrowView::Risk(int value) const {
    const int held = UserCardsInHand();
    // The unseen cards are the other hand and the deck together, and the other hand is treated as
    // a random draw from them.
    return Prob_Spec_CardsUserHand(held + numCardDeck, held, NumCardsExitSpecificValue(value));
}

float ThrowView::Prob_Spec_CardsUserHand(int population, int drawn, int wanted) {
    float noneDrawn = 1;
    // Multiplies the chances of missing on each draw. With 8 unseen cards, 2 drawn and 2 wanted,
    // that is 6/8 * 5/7 = 0.54, so the result is about 0.46. Risk passes a population no smaller
    // than `drawn`, which keeps the divisor above 0; with no draws the result is 0.
    for (int draw = 0; draw < drawn; ++draw)
        noneDrawn *= static_cast<float>(population - wanted - draw) / static_cast<float>(population - draw);
    return 1 - noneDrawn;
}

int ThrowView::NumCardsExitSpecificValue(int value) const {
    const auto onTable = std::ranges::count(table, value, &Card::value);
    const auto inHand = std::ranges::count(own, value, &Card::value);
    // Uses the table and hand from before the throw, even while a simulated table is being rated,
    // so the thrown and captured cards still count as seen.
    return taken.TotCardsSpecificValueInGame(value) - static_cast<int>(onTable + inHand);
}

Cards ThrowView::CardOnDeskAfterLaunchSim(const Cards& combination) const {
    // Works on a copy, since `table` must stay as it is for rating the next capture. The thrown
    // card is not added.
    Cards left = table;
    for (const Card card : combination)
        std::erase(left, card);
    return left;
}

} // namespace scopa
