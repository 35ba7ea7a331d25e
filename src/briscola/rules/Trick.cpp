/*
 * Holds the rules for a single trick: who takes it, what it is worth and which reaction it earns.
 */
#include "briscola/rules/Trick.h"

#include <utility>

namespace briscola {

bool AnswerWins(Card led, Card answer, Suit trump) {
    // An answer in another suit wins as trump or not at all, whatever its points.
    if (answer.suit != led.suit)
        return answer.suit == trump;
    // Points decide before face value: a three, worth 10, beats a king, worth 4. Value settles
    // cards of equal points, so a seven beats a two.
    return std::pair(answer.Points(), answer.value) > std::pair(led.Points(), led.value);
}

int PointsOf(const Cards& cards) {
    int points = 0;
    for (const Card card : cards)
        points += card.Points();
    return points;
}

std::optional<Animations> ReactionToTrick(int points, bool characterTookIt) {
    constexpr int kGoodTrickPoints = 10;
    constexpr int kFairTrickPoints = 6;
    if (points >= kHeavyTrickPoints)
        return characterTookIt ? Animations::Min20Taken : Animations::Min20Lost;
    if (points >= kGoodTrickPoints)
        return characterTookIt ? Animations::Min10Taken : Animations::Min10Lost;
    if (points >= kFairTrickPoints)
        return characterTookIt ? Animations::Min6Taken : Animations::Min6Lost;
    return std::nullopt;
}

} // namespace briscola
