#pragma once

#include "platform/cloud/CloudReply.h"

#include <deque>
#include <memory>

namespace platform {

class CloudLink;

/// The client's calls: numbered, sent one at a time and in order, and repeated under the same number while no answer
/// comes.
class CallQueue {
public:
    /// Hears of every call's end just before its own callback does.
    using Observer = std::function<void(const std::string& accessToken, const CloudReply& reply, bool timedOut)>;

    /// A call goes out with whatever `accessToken` holds when its turn comes.
    CallQueue(CloudLink& link, const std::string& accessToken, Observer observer)
        : link_(link), accessToken_(accessToken), observer_(std::move(observer)) {}

    /// How long a call is repeated while the server cannot be reached or does not answer.
    enum class Patience {
        Brief,        ///< A few attempts within seconds.
        UntilAnswered ///< Through a restart of the server or a short outage, with a growing pause between attempts.
    };

    /// `members` is the call's JSON object without its number.
    void Push(const std::string& members, CloudCallback onDone, Patience patience = Patience::Brief);
    /// Ties the waiting calls to the present token, before it changes.
    void KeepTokenForWaitingCalls();
    void Update();
    bool IsEmpty() const { return calls_.empty(); }

private:
    struct Call {
        long number = 0;
        std::string text;
        CloudCallback onDone;
        std::optional<std::string> accessToken;
        long long madeInFrame = 0;
        int attempts = 0;
        Patience patience = Patience::Brief;
        double givesUpAt = 0; ///< For a patient call, in unscaled time.
        double attemptEnds = 0;
        bool unreachable = false; ///< The latest attempt failed without waiting.
        std::optional<CloudReply> reply;
    };

    void Attempt(const std::shared_ptr<Call>& call);
    bool MayAttemptAgain(const Call& call) const;
    void Finish(const CloudReply& reply, bool timedOut);
    void GiveUp();

    CloudLink& link_;
    const std::string& accessToken_;
    Observer observer_;
    std::deque<std::shared_ptr<Call>> calls_;
    long lastNumber_ = 0;
};

} // namespace platform
