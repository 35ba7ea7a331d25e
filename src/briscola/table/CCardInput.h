#pragma once

#include "cardtable/layout/CardTapInput.h"

namespace briscola {

/// Hands a tapped card to the current match: as a movement in single player, as a throw command online. The match
/// locks the input when it accepts the throw.
class CCardInput : public CardTapInput {
protected:
    void SelectCardSingle(CCard& card) override;
    void SelectCard(CCard& card) override;
};

} // namespace briscola
