#pragma once

#include "foundation/records/OpponentData.h"
#include "services/messages/RemoteMessageType.h"

#include <memory>

// What the behaviours look for on the objects of the popups that screens define.

/// On "PopupRating".
struct RemoteMessageReceiver {
    virtual ~RemoteMessageReceiver() = default;
    virtual void SetDataMessage(std::shared_ptr<RemoteMessageType> message) = 0;
};

/// On "PopupFriendRequest": the row that shows who is asking.
struct OpponentReceiver {
    virtual ~OpponentReceiver() = default;
    virtual void UpdateVisuals(const OpponentData& opponent) = 0;
};
