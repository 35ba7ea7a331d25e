#pragma once

#include "platform/cloud/CloudTransport.h"

#include <map>

namespace platform {

enum class Network {
    Up,
    Down,  ///< Calls fail and the event stream closes.
    Silent ///< Calls vanish, downloads fail, and events are held back until the network is up again.
};

/// What can go wrong with a single call.
enum class CallFault {
    Fail,           ///< It is answered with a server error and has no effect.
    Unanswered,     ///< It never reaches the server, however often it is repeated.
    AnswerLost,     ///< It takes effect but its first answer is lost; the repeat is answered.
    EveryAnswerLost ///< It takes effect, yet the app is told that it failed.
};

/// The line between the client and its transport. It is transparent until a test spoils it.
class CloudLink {
public:
    explicit CloudLink(std::unique_ptr<CloudTransport> transport);
    ~CloudLink();

    void SetNetwork(Network network);
    Network GetNetwork() const { return network_; }
    /// Closes the event stream as a dropped connection does, and keeps it from opening again until the network is
    /// set, while calls still go through.
    void DropEvents();
    /// Spoils the call with this number. The client numbers its calls 1, 2, 3... over its whole life.
    void Spoil(long callNumber, CallFault fault) { faults_[callNumber] = fault; }
    /// The number of the last call that was sent, 0 before the first.
    long LastCallNumber() const { return lastCallNumber_; }
    /// True while the transport really owes an answer: to a call, a download or the opening of the event stream.
    /// Never true for something that was silenced. A virtual clock should stand still meanwhile.
    bool IsWaitingForServer() const;
    /// Has the server mark the end of the events it has pushed so far; `IsWaitingForServer` is true until they have
    /// all arrived. So a virtual clock cannot outrun what another player's finished calls sent this one.
    void SyncEvents();

    void Post(long callNumber, const std::string& accessToken, const std::string& call,
              CloudTransport::AnswerHandler onAnswer);
    std::unique_ptr<CloudTransport::Stream> OpenEvents(const std::string& accessToken,
                                                       CloudTransport::EventHandlers handlers);
    void Download(const std::string& path, CloudTransport::AnswerHandler onAnswer);

private:
    class EventStream;

    CloudTransport::AnswerHandler Awaited(CloudTransport::AnswerHandler onAnswer);

    std::unique_ptr<CloudTransport> transport_;
    Network network_ = Network::Up;
    bool eventsDropped_ = false;
    std::map<long, CallFault> faults_;
    long lastCallNumber_ = 0;
    std::shared_ptr<int> answersOwed_ = std::make_shared<int>(0);
    EventStream* stream_ = nullptr;
};

} // namespace platform
