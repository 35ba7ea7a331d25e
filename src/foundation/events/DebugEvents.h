#pragma once

#include "foundation/events/IGlobalEvent.h"

/// A developer asks the open match view to end its match with these scores.
struct IDebugGameOverRequest : virtual IGlobalEvent {
    virtual void ForceGameOver(int playerScore, int opponentScore) = 0;
};

/// A developer asks the result view to show its share button.
struct IDebugShareButtonRequest : virtual IGlobalEvent {
    virtual void ForceShareButton() = 0;
};
