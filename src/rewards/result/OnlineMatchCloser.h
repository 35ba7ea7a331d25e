#pragma once

#include "cardtable/match/CurrentInstance.h"

/// Ends an online match once the player has seen its rewards. The lobby view implements it.
class OnlineMatchCloser : public CurrentInstance<OnlineMatchCloser> {
public:
    virtual ~OnlineMatchCloser() = default;

    /// Closes the match without offering a rematch, and leads away from it.
    virtual void CompleteNewGameSilently() = 0;
};
