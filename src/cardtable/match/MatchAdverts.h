#pragma once

#include "cardtable/match/CurrentInstance.h"

/// What a match needs of the adverts. The ads manager implements it, and its rules read the results kept here.
class MatchAdverts : public CurrentInstance<MatchAdverts> {
public:
    static inline bool WonLastMatch = false;
    static inline int WonCounter = 0;
    static inline int LooseCounter = 0;

    static void RecordWin() {
        WonLastMatch = true;
        ++WonCounter;
    }
    static void RecordLoss() {
        WonLastMatch = false;
        ++LooseCounter;
    }

    virtual ~MatchAdverts() = default;

    virtual void DestroyBanner() = 0;
};
