#pragma once

#include "services/messages/RemoteMessageType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Popup;
}

/// What one kind of message does.
class RemoteMessageBehaviour {
public:
    virtual ~RemoteMessageBehaviour() = default;

    /// Gives the popup that it has opened, or null.
    virtual engine::Popup* ShowMessage(const std::shared_ptr<RemoteMessageType>& message) const = 0;
    /// Adjusts a record as it is read.
    virtual void ModifyMessage(RemoteMessageType& /*message*/) const {}
    /// While false, such messages are not listed, and one listed before waits; the backend offers them again later.
    virtual bool CanBeDisplayed() const { return true; }
    /// Whether such a message may come from another player.
    virtual bool IsOpenToPlayers() const { return false; }
};

/// The kinds of message that the app knows.
class RemoteMessagesTable {
public:
    RemoteMessagesTable();

    /// Null for an unknown kind.
    const RemoteMessageBehaviour* Find(std::string_view kind) const;

private:
    std::map<std::string, std::unique_ptr<RemoteMessageBehaviour>, std::less<>> behaviours_;
};
