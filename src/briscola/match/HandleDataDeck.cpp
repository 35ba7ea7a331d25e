/*
 * Produces the card order for a match. Online, an agreed deck takes precedence; otherwise
 * GenerateDeck draws distinct names at random and then swaps some of them, as many times as the
 * local day of the month says.
 */
#include "briscola/match/HandleDataDeck.h"

#include "cardtable/cards/CCard.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "foundation/log/CLog.h"

#include <algorithm>

namespace briscola {
namespace {

int DayOfMonth() {
    const auto today = std::chrono::floor<std::chrono::days>(engine::Time::UtcNow() + engine::Time::UtcOffset());
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(today).day()));
}

} // namespace

CardNames HandleDataDeck::GenerateDeck() {
    if (!HandleNetwork::SINGLE_PLAYER && !HandleNetwork::DECK_MULTIPLAYER.empty()) {
        CLog::Log("Multiplayer", "Loaded Multiplayer Deck.");
        return StringCompactToDeck(HandleNetwork::DECK_MULTIPLAYER);
    }

    // A downloaded cell map that lacks a card would keep the draw going for ever.
    const CardNames names = IsFullDeck(CCard::cardsName) ? CCard::cardsName : NamesOf(OrderedDeck());
    CardNames deck;
    // A name that is already in the deck is drawn again, so the loop ends only if `names` holds
    // kDeckSize different cards.
    while (std::ssize(deck) < kDeckSize) {
        const std::string& name = names[r.Next(0, kDeckSize)];
        if (std::find(deck.begin(), deck.end(), name) == deck.end())
            deck.push_back(name);
    }
    // On the 15th, positions 14 down to 0 are swapped, fifteen in all. Even the 31st starts at
    // position 30, inside the deck.
    for (int position = DayOfMonth() - 1; position >= 0; --position)
        std::swap(deck[position], deck[r.Next(0, kDeckSize - 1)]);
    return deck;
}

CardNames HandleDataDeck::CHEATING() {
    return StringCompactToDeck("b1|d9|b9|s3|b10|s1|s4|s6|b7|d3|b4|b6|b5|s10|s9|s8|s7|s5|s2|b3|"
                               "b2|c9|c8|c7|c6|c5|c4|c3|c2|c1|d10|c10|d8|d7|d6|d5|d4|b8|d2|d1");
}

} // namespace briscola
