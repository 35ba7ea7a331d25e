/*
 * Decides which of two cards takes a trick and adds up the points of cards.
 */
#include "cardrules/briscola/Trick.h"

#include <utility>

namespace briscola {

bool AnswerWins(Card led, Card answer, Suit trump) {
    if (answer.suit != led.suit)
        return answer.suit == trump;
    // Points come first, so an ace, value 1, beats a seven; between cards without points the value
    // decides.
    return std::pair(answer.Points(), answer.value) > std::pair(led.Points(), led.value);
}

int PointsOf(const Cards& cards) {
    int points = 0;
    for (const Card card : cards)
        points += card.Points();
    return points;
}

} // namespace briscola
