/*
 * Passes calls, downloads and the event stream to the transport and, when told to, fails, silences
 * or loses them on the way. Post checks the network first and then the fault set for the call's
 * number. The latest event stream registers itself in stream_, through which network changes reach
 * it. Requests handed to the transport are counted in answersOwed_, so silenced ones do not make
 * the link appear to wait.
 */
#include "platform/cloud/CloudLink.h"

#include "platform/cloud/CloudReply.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int kServerError = 500;
constexpr int kServerErrorReason = 50001;

} // namespace

class CloudLink::EventStream : public CloudTransport::Stream {
public:
    EventStream(CloudLink& link, const std::string& accessToken, CloudTransport::EventHandlers handlers)
        : link_(link), handlers_(std::move(handlers)) {
        link_.stream_ = this;
        // A stream opened while the line is down reports its closing from within this constructor,
        // so the handler must not count on holding the finished object yet.
        if (link_.network_ == Network::Down || link_.eventsDropped_)
            Close();
        if (link_.network_ != Network::Up || link_.eventsDropped_)
            return;
        // Set before OpenEvents, because an event or a closing that arrives during that call must
        // be able to clear it.
        opening_ = true;
        inner_ = link_.transport_->OpenEvents(
            accessToken, {[this](std::string event) { Receive(std::move(event)); }, [this] { Close(); }});
    }

    ~EventStream() override {
        // A newer stream may have registered already, and its entry must stay.
        if (link_.stream_ == this)
            link_.stream_ = nullptr;
    }

    bool IsOpening() const { return opening_; }
    bool IsSyncing() const override { return inner_ && inner_->IsSyncing(); }

    void Sync() override {
        if (inner_ && !opening_ && link_.network_ == Network::Up)
            inner_->Sync();
    }

    void FollowNetwork() {
        if (link_.network_ == Network::Up) {
            for (std::string& event : std::exchange(held_, {}))
                handlers_.onEvent(std::move(event));
        } else if (link_.network_ == Network::Down) {
            inner_.reset();
            Close();
        }
    }

    void Drop() {
        inner_.reset();
        Close();
    }

private:
    void Receive(std::string event) {
        opening_ = false;
        if (link_.network_ == Network::Silent)
            held_.push_back(std::move(event));
        else
            handlers_.onEvent(std::move(event));
    }

    void Close() {
        opening_ = false;
        held_.clear();
        handlers_.onClosed();
    }

    CloudLink& link_;
    CloudTransport::EventHandlers handlers_;
    std::unique_ptr<CloudTransport::Stream> inner_;
    std::vector<std::string> held_;
    bool opening_ = false;
};

CloudLink::CloudLink(std::unique_ptr<CloudTransport> transport) : transport_(std::move(transport)) {}

CloudLink::~CloudLink() = default;

void CloudLink::DropEvents() {
    eventsDropped_ = true;
    if (stream_)
        stream_->Drop();
}

void CloudLink::SetNetwork(Network network) {
    eventsDropped_ = false;
    network_ = network;
    if (stream_)
        stream_->FollowNetwork();
}

bool CloudLink::IsWaitingForServer() const {
    return *answersOwed_ > 0 || (stream_ && (stream_->IsOpening() || stream_->IsSyncing()));
}

void CloudLink::SyncEvents() {
    if (stream_)
        stream_->Sync();
}

// The counter is shared, so a late answer can still lower it after the link is gone. It falls
// before the handler runs, so the handler does not see its own answer as owed.
CloudTransport::AnswerHandler CloudLink::Awaited(CloudTransport::AnswerHandler onAnswer) {
    ++*answersOwed_;
    return [owed = answersOwed_, onAnswer = std::move(onAnswer)](std::optional<std::string> answer) {
        --*owed;
        onAnswer(std::move(answer));
    };
}

void CloudLink::Post(long callNumber, const std::string& accessToken, const std::string& call,
                     CloudTransport::AnswerHandler onAnswer) {
    // The same number twice in a row marks a repeat, which works because the queue ends one call
    // before it sends the next. With AnswerLost on call 5, the first post follows 4 and loses its
    // answer; the second follows 5 and is answered.
    const bool isRepeat = std::exchange(lastCallNumber_, callNumber) == callNumber;
    const auto spoiled = [&](CallFault fault) {
        const auto found = faults_.find(callNumber);
        return found != faults_.end() && found->second == fault;
    };

    if (network_ == Network::Down)
        return onAnswer(std::nullopt);
    // The handler is not run, so the queue notices only when the attempt's five seconds are over.
    if (network_ == Network::Silent || spoiled(CallFault::Unanswered))
        return;
    if (spoiled(CallFault::Fail))
        return onAnswer(CloudReply::Failure(kServerError, kServerErrorReason, "The call was made to fail").text);
    if (spoiled(CallFault::EveryAnswerLost) || (spoiled(CallFault::AnswerLost) && !isRepeat))
        onAnswer = [](const std::optional<std::string>&) {};
    transport_->Post(accessToken, call, Awaited(std::move(onAnswer)));
}

std::unique_ptr<CloudTransport::Stream> CloudLink::OpenEvents(const std::string& accessToken,
                                                              CloudTransport::EventHandlers handlers) {
    return std::make_unique<EventStream>(*this, accessToken, std::move(handlers));
}

void CloudLink::Download(const std::string& path, CloudTransport::AnswerHandler onAnswer) {
    // Silence fails a download at once, because an answer that never came would keep the client's
    // count of downloads above zero.
    if (network_ == Network::Up)
        transport_->Download(path, Awaited(std::move(onAnswer)));
    else
        onAnswer(std::nullopt);
}

} // namespace platform
