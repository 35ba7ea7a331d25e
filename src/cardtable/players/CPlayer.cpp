/*
 * Stores what the controller tells an opponent model before a throw, and converts between card
 * names and the numbers that the models use. AI_Update() and SimulateLaunch() only record their
 * arguments, for derived models to choose from. The hand has fixed places, which Init() empties
 * and AddCard() fills by index.
 */
#include "cardtable/players/CPlayer.h"

#include <algorithm>

namespace {

constexpr std::array kNumberedSuits{Suit::Bastoni, Suit::Coppe, Suit::Denari, Suit::Spade};

} // namespace

void CPlayer::Init(const CardNames&) {
    INHAND = {};
}

void CPlayer::AddCard(Card card, int index) {
    INHAND.at(index) = card;
}

void CPlayer::AI_Update(int cardsOfPlayer, int cardsOfFoe, const TakenCardsPlayers& taken, const Cards& desk) {
    totCardsPlayer = cardsOfPlayer;
    totCardsFoe = cardsOfFoe;
    takenCards = taken;
    cardsOnDesk = desk;
}

void CPlayer::SimulateLaunch(Card card, CombinationCase captureCase, const std::vector<Cards>& combinations) {
    simulationsLaunch.push_back({.cardLaunched = card, .combinationCase = captureCase, .combinations = combinations});
}

int CPlayer::NumUserCardInHand() const {
    constexpr std::array kCardsHeld{3, 2, 2, 1, 1};
    // Throw 0 gives 3 cards and throw 3 gives 1; a count outside the table gives 0.
    return numHand >= 0 && numHand < std::ssize(kCardsHeld) ? kCardsHeld[numHand] : 0;
}

std::string CPlayer::Num2CardName(int card) {
    if (card < 0 || card >= MAXCARD)
        return {};
    // Card 17 is in suit 17 / 10 = 1, coppe, with number 17 % 10 + 1 = 8.
    return Card{kNumberedSuits[card / kCardsPerSuit], card % kCardsPerSuit + 1}.Name();
}

int CPlayer::CardName2Num(std::string_view name) {
    for (int suit = 0; suit < std::ssize(kNumberedSuits); ++suit) {
        if (name.find(SuitWord(kNumberedSuits[suit])) != std::string_view::npos)
            return suit * kCardsPerSuit + CardNumber(name) - 1;
    }
    return -1;
}

void CPlayer::PopulateDeck(const CardNames& deck) {
    DECK.assign(std::max<size_t>(MAXCARD, deck.size()), 0);
    std::transform(deck.begin(), deck.end(), DECK.begin(), CardName2Num);
}
