#pragma once

#include "foundation/events/IGlobalEvent.h"

// The settings view answers these with its web view.

struct IOpenOtherGamesPageRequest : virtual IGlobalEvent {
    virtual void OpenOtherGamesPage() = 0;
};

struct IOpenHelpWebsite : virtual IGlobalEvent {
    virtual void OpenHelpWebsite() = 0;
};
