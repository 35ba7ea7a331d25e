#include "scopa/TestCards.h"
#include "scopa/rules/CaptureReaction.h"

#include <gtest/gtest.h>

namespace scopa {
namespace {

using enum TypeGame;

TEST(Reactions, FollowTheFirstRuleThatApplies) {
    using enum Animations;
    const struct {
        Side side;
        bool isScopa;
        const char* cards;
        TypeGame rules;
        Animations reaction;
    } cases[] = {
        {Side::Foe, true, "d7c7", Classica, ScopaFatta},
        {Side::Player, false, "d7c7", Rebello, Lost7Bello},
        {Side::Foe, false, "d10c10", AssoReb, Taken7},
        {Side::Foe, false, "c3c4s7", Rebello, Idle},
        {Side::Player, false, "c3c4s1", Asso, ScopaSubita},
        {Side::Player, false, "c1s1", Asso, Idle},
        {Side::Player, false, "c3c4s7", Napola, PresaMultiplaLost},
        {Side::Foe, false, "c7s7", Classica, Taken7},
        {Side::Foe, false, "c6s6", Classica, Idle},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckAnimation(c.side, c.isScopa, CardsOf(c.cards), c.rules), c.reaction) << c.cards;
}

} // namespace
} // namespace scopa
