/*
 * Queues the events of the stream and hands them out in the client's frame. An opening has two
 * steps: a call checks the login, then the stream is opened, and only an event of the service
 * "events" makes it a success. The stream's handlers merely queue or set a flag and wake the
 * client, which leaves the teardown after a close to the frame's update.
 */
#include "platform/cloud/RealTimeChannel.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudJson.h"

#include <utility>

namespace platform {
namespace {

constexpr double kOpeningSeconds = 10;

EventKind KindOf(const std::string& service) {
    static const std::map<std::string, EventKind> kKinds = {
        {"presence", EventKind::Presence}, {"messaging", EventKind::Messaging}, {"chat", EventKind::Chat},
        {"lobby", EventKind::Lobby},       {"match", EventKind::AsyncMatch},    {"relay", EventKind::RelaySystem}};
    const auto found = kKinds.find(service);
    return found == kKinds.end() ? EventKind::Event : found->second;
}

} // namespace

void RealTimeChannel::Enable(CloudCallback onDone) {
    // Comes before the new callback is stored, so the failure goes to the earlier opening and not
    // to this one.
    Disable();
    opening_ = std::move(onDone);
    // A socket that is refused does not say why, so a call first finds out whether the login still holds.
    client_.Call("events", "check", CloudJson::object(), [this, generation = generation_](const CloudReply& reply) {
        // A first call made at generation 1 finds 2 after another opening, and its late reply is
        // ignored.
        if (generation != generation_)
            return;
        if (reply.Ok())
            Open();
        else
            FinishOpening(reply);
    });
}

void RealTimeChannel::Disable() {
    Shut();
    ++generation_;
    FinishOpening(CloudReply::NetworkFailure("The channel was closed while it was opening"));
}

// Leaves the pending opening alone, so that the caller decides how it is answered. Events still
// queued are lost.
void RealTimeChannel::Shut() {
    stream_.reset();
    received_.clear();
    enabled_ = false;
    closed_ = false;
}

void RealTimeChannel::Open() {
    // Counted from here, so the time that the login check took is not included.
    openingDeadline_ = engine::Time::Unscaled() + kOpeningSeconds;
    const auto receive = [this](std::string event) {
        received_.push_back(std::move(event));
        client_.Wake();
    };
    stream_ = client_.link_.OpenEvents(client_.accessToken_, {receive, [this] { MarkClosed(); }});
}

void RealTimeChannel::Drop() {
    if (stream_)
        MarkClosed();
}

void RealTimeChannel::MarkClosed() {
    closed_ = true;
    client_.Wake();
}

void RealTimeChannel::FinishOpening(CloudReply reply) {
    // Emptying the pending callback first means that an opening is answered once; later calls find
    // nothing to do.
    if (const std::optional<CloudCallback> onDone = std::exchange(opening_, std::nullopt); onDone && *onDone)
        client_.Defer([onDone = *onDone, reply = std::move(reply)] { onDone(reply); });
}

// The queue is tested as well as the count because a handler may close the channel: with three
// events queued, the first handler can leave none. Events that came before a close are handed out
// before the teardown.
void RealTimeChannel::Update() {
    // What the handlers themselves cause waits for the next frame.
    for (std::size_t count = received_.size(); count > 0 && !received_.empty(); --count) {
        const std::string event = std::move(received_.front());
        received_.pop_front();
        engine::Shielded([&] { Dispatch(event); });
    }
    const bool overdue = stream_ && opening_ && engine::Time::Unscaled() > openingDeadline_;
    if (closed_ || overdue) {
        Shut();
        FinishOpening(CloudReply::NetworkFailure("The channel could not be opened"));
    }
}

void RealTimeChannel::Dispatch(const std::string& text) {
    const CloudJson event = ParseCloudJson(text);
    const std::string service = TextOf(event, "service");
    const CloudJson& data = MemberOf(event, "data");

    if (service == "events") {
        enabled_ = true;
        FinishOpening({.text = DumpCloudJson({{"status", CloudReply::kOk}, {"data", data}})});
    } else if (service == "relay" && TextOf(event, "operation") == "DATA") {
        // Calls a copy, so a handler may replace itself while it runs.
        if (const RelayHandler handler = relayHandler_)
            handler(NumberOf(data, "netId"), TextOf(data, "text"));
    } else if (const EventHandler handler = handlers_[KindOf(service)]; handler && event.is_object()) {
        handler(service == "relay" ? DumpCloudJson(data) : text);
    }
}

} // namespace platform
