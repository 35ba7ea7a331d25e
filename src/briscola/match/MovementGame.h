#pragma once

#include "cardtable/cards/CCard.h"
#include "cardtable/match/MatchTypes.h"

namespace briscola {

/// One throw on its way through the controller.
struct MovementGame : MovementGameBase {
    MovementGame(MOV_TYPE type, int ownerId, CCard& card) : cardThrowed(card) {
        movType = type;
        owner = ownerId;
        namePosition = card.SlotName();
    }

    void Destroy() { cardThrowed = nullptr; }

    CardRef cardThrowed;
};

} // namespace briscola
