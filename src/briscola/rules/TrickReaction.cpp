/*
 * Picks the reaction to a trick from its points and from who took it.
 */
#include "briscola/rules/TrickReaction.h"

#include "cardrules/briscola/Trick.h"

namespace briscola {

std::optional<Animations> ReactionToTrick(int points, bool characterTookIt) {
    constexpr int kGoodTrickPoints = 10;
    constexpr int kFairTrickPoints = 6;
    // The thresholds run from high to low, so the first match is the strongest: 7 points pass the
    // fair one, and 5 give no reaction.
    if (points >= kHeavyTrickPoints)
        return characterTookIt ? Animations::Min20Taken : Animations::Min20Lost;
    if (points >= kGoodTrickPoints)
        return characterTookIt ? Animations::Min10Taken : Animations::Min10Lost;
    if (points >= kFairTrickPoints)
        return characterTookIt ? Animations::Min6Taken : Animations::Min6Lost;
    return std::nullopt;
}

} // namespace briscola
