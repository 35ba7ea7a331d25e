#pragma once

#include "cardrules/scopa/HandState.h"
#include "cardtable/match/MatchTypes.h"

namespace scopa {

/// One throw on its way through the controller, and afterwards in the undo record.
struct MovementGame : MovementGameBase {
    MovementGame(Side side, int ownerId, Card card, std::string placeName) : played{.side = side, .card = card} {
        movType = side == Side::Player ? MOV_TYPE::THROWED_PLAYER : MOV_TYPE::THROWED_COMPUTER;
        owner = ownerId;
        namePosition = std::move(placeName);
    }

    /// Its side and card are known from the start, the rest once the throw has been resolved.
    PlayedThrow played;
};

} // namespace scopa
