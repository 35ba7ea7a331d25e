#pragma once

#include "cardrules/score/ScoreData.h"
#include "foundation/events/IGlobalEvent.h"

/// The match is decided, and its result opens once the table has shown the end: the result view gets ready meanwhile,
/// so that its first frames wait on nothing.
struct IResultAhead : virtual IGlobalEvent {
    virtual void OnResultAhead(GameResult result) = 0;
};
