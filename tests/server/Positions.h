#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/online/OnlineRules.h"

#include <algorithm>
#include <utility>

/// A Briscola deal in which the guest, who leads, holds a three outside the trump suit, and the owner that suit's ace:
/// its seed and the three.
inline std::pair<std::int32_t, Card> ThreeLedUnderItsAce() {
    for (std::int32_t seed = 1;; ++seed) {
        const auto match = briscola::MatchState::Deal(online::Deal(seed), Side::Player, Side::Foe);
        for (const Card card : match.hands.foe)
            if (card.value == 3 && card.suit != match.faceUp.suit &&
                std::ranges::count(match.hands.player, Card{card.suit, 1}) == 1)
                return {seed, card};
    }
}
