#pragma once

#include "scopa/players/CAIPlayerScopa.h"

namespace scopa {

/// The online opponent. It passes on the throws of the other device, or plays as the computer while `autobot` is on.
class CRemotePlayerScopa : public CAIPlayerScopa {
public:
    using CAIPlayerScopa::CAIPlayerScopa;
    using CAIPlayerScopa::IA_Gioca_Carta;

    std::string IA_Gioca_Carta(const std::string& cardName, const Cards& choice, CombinationCase captureCase) override {
        if (autobot != 0)
            return IA_Gioca_Carta();
        combinationChoice = choice;
        combinationCase = captureCase;
        return cardName;
    }
};

} // namespace scopa
