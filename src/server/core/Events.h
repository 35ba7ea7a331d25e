#pragma once

#include "server/core/Edition.h"
#include "server/core/Json.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    /// A device that has this much from others still to receive is behind: it misses what else others cause, and
    /// what they send it directly is refused, until it has caught up.
    static constexpr std::size_t kMostUnsentFromOthers = 1 << 20;

    /// Says who causes the events sent while it lasts: a player, or nobody for the server's own.
    class Cause {
    public:
        Cause(Events& events, std::string playerId)
            : events_(events), before_(std::exchange(events.cause_, std::move(playerId))) {}
        Cause(const Cause&) = delete;
        Cause& operator=(const Cause&) = delete;
        ~Cause() { events_.cause_ = std::move(before_); }

    private:
        Events& events_;
        std::string before_;
    };

    explicit Events(Sessions& sessions) : sessions_(sessions) {}

    /// A login without an open channel misses the event, and so does one that is behind with what others caused.
    void Send(const Session& session, const Event& event);
    static bool IsBehind(const Session& session);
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
        bool fromOthers = false;
    };

    Sessions& sessions_;
    std::string cause_;
    std::vector<Held> held_;
};

} // namespace server
