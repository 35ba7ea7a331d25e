#pragma once

#include "server/core/Edition.h"
#include "server/core/Json.h"

#include <memory>

namespace server {

class EventSink;
class Sessions;
struct Session;

/// An event as it goes over the wire, written once for all who get it.
using Event = std::shared_ptr<const std::string>;

Event MakeEvent(const char* service, const char* operation, Json data);

/// Events on their way out. They are held, in order, until what caused them is durable.
class Events {
public:
    explicit Events(Sessions& sessions) : sessions_(sessions) {}

    /// A login without an open channel misses the event.
    void Send(const Session& session, const Event& event);
    /// To every device on which the player has that edition open.
    void Send(const std::string& playerId, Edition edition, const Event& event);
    void Close(std::shared_ptr<EventSink> sink);

    std::size_t HeldCount() const { return held_.size(); }
    void DiscardFrom(std::size_t count);
    void Release();

private:
    struct Held {
        std::shared_ptr<EventSink> sink;
        Event event; ///< Null closes the channel.
    };

    Sessions& sessions_;
    std::vector<Held> held_;
};

} // namespace server
