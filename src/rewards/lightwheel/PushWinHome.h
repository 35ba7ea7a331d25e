#pragma once

#include "cardtable/match/CurrentInstance.h"

class Timer;

/// What the light wheels need of the home page, which keeps the gold wheel's countdown.
class PushWinHome : public CurrentInstance<PushWinHome> {
public:
    virtual ~PushWinHome() = default;

    virtual void StartPushWinGoldTimer() = 0;
    virtual void StopPushWinGoldTimer() = 0;
    virtual ::Timer& Timer() = 0;
    /// Restarts the countdown and opens the wheel that is on offer.
    virtual void BackendDataLoadedForPushWin() = 0;
};
