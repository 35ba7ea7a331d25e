#pragma once

#include "cardtable/layout/CardTapInput.h"

namespace scopa {

/// Hands a tapped card to the current match: as a movement in single player, as a throw command online.
class CCardInput : public CardTapInput {
protected:
    void SelectCardSingle(CCard& card) override;
    void SelectCard(CCard& card) override;
};

} // namespace scopa
