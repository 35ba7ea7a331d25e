#pragma once

#include "cardtable/layout/CSetLayoutBase.h"

namespace scopa {

/// The base of Scopa's table views, with the speed that the player has chosen for the cards.
class CSetLayout : public CSetLayoutBase {
public:
    static constexpr const char* kLayoutFolder = "Ostravelkin/Scopa/Layout";
    static constexpr const char* MY_TURN_TEXT = "Your turn";
    static constexpr const char* FOE_TURN_TEXT = "Thinking...";
    static constexpr const char* SELECT_CARDS = "Choose the cards to take";

    /// Slow, normal and fast.
    static constexpr std::array SPEEDS{0.41F, 0.36F, 0.31F};
    /// The unit, in seconds, of every card move.
    static inline float GLOBAL_ANIMATION_SPEED = SPEEDS[1];

    /// Takes the player's setting. An index that `SPEEDS` lacks changes nothing.
    static void SetAnimationSpeed(int index) {
        if (index >= 0 && index < std::ssize(SPEEDS))
            GLOBAL_ANIMATION_SPEED = SPEEDS[index];
    }

    CSetLayout() : CSetLayoutBase(kLayoutFolder) {}
};

} // namespace scopa
