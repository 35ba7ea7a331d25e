#pragma once

#include "foundation/events/IGlobalEvent.h"

#include <memory>

struct ScoreData;

/// Asks the match view for the score of the hand that it has just left.
struct IScoreDataRequests : virtual IGlobalEvent {
    /// Gives null when that hand was not played to its end.
    virtual void GetLastScoreData(std::shared_ptr<ScoreData>& scoreData) = 0;
};
