#pragma once

#include "platform/cloud/CloudReply.h"
#include "platform/cloud/CloudTransport.h"

#include <deque>
#include <map>

namespace platform {

class CloudClient;

enum class EventKind { Event, Presence, Messaging, Chat, Lobby, AsyncMatch, RelaySystem };

/// The events that the server pushes to a logged-in player, handed out in order during the client's frame.
class RealTimeChannel {
public:
    /// Receives {"service", "operation", "data"} as text; a relay system event is {"op", "cxId"}.
    using EventHandler = std::function<void(const std::string&)>;
    using RelayHandler = std::function<void(int netId, const std::string& bytes)>;

    explicit RealTimeChannel(CloudClient& client) : client_(client) {}

    /// Opens the channel, closing an earlier one. A success holds "cxId" and "heartbeatSeconds" under "data"; the
    /// text of a failure holds "40303" when the login is gone. An opening that `Disable` or another `Enable`
    /// overtakes is answered as a network failure.
    void Enable(CloudCallback onDone);
    void Disable();
    /// True from a successful opening until the channel is closed or drops.
    bool IsEnabled() const { return enabled_; }

    /// Replaces the handler of one kind of event. Handlers outlast the channel's closing.
    void SetHandler(EventKind kind, EventHandler handler) { handlers_[kind] = std::move(handler); }
    void SetRelayHandler(RelayHandler handler) { relayHandler_ = std::move(handler); }

private:
    friend class CloudClient;

    bool HasWork() const { return opening_ || closed_ || !received_.empty(); }
    void Update();
    void Open();
    void Shut();
    void Drop();
    void MarkClosed();
    void FinishOpening(CloudReply reply);
    void Dispatch(const std::string& text);

    CloudClient& client_;
    std::map<EventKind, EventHandler> handlers_;
    RelayHandler relayHandler_;
    std::unique_ptr<CloudTransport::Stream> stream_;
    std::deque<std::string> received_;
    std::optional<CloudCallback> opening_;
    double openingDeadline_ = 0;
    unsigned generation_ = 0;
    bool enabled_ = false;
    bool closed_ = false;
};

} // namespace platform
