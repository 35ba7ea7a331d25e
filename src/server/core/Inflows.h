#pragma once

#include "server/core/Time.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace server {

/// How much a player may be sent by others in a window of time: by all of them together, and by any one of them.
struct ReceivingBudget {
    Time window = 0;
    int messages = 0;
    std::size_t bytes = 0;
    int messagesFromOne = 0;
    std::size_t bytesFromOne = 0;
};

/// What was counted in a window of time.
struct WindowTally {
    Time since = 0;
    int messages = 0;
    std::size_t bytes = 0;

    /// Starts a new window once this one has ended.
    void Renew(Time now, Time window);
    /// Whether one more message of so many bytes stays within those bounds.
    bool Allows(std::size_t more, int mostMessages, std::size_t mostBytes) const;
};

/// What each player has been sent by the others in the current window, so that a sender who would go beyond the
/// budget is refused, rather than the recipient's device flooded. A sender who has used less than a quarter of their
/// own share gets through even when the others have used up the whole, so that a flood cannot keep a friend's
/// message out. The recipient may also be a place that many read, such as a chat channel.
class Inflows {
public:
    explicit Inflows(const ReceivingBudget& budget) : budget_(budget) {}

    /// Counts a message of so many bytes, or throws `error::kRecipientBusy` when it is beyond the budget.
    void Admit(const std::string& recipient, const std::string& sender, std::size_t bytes, Time now);
    /// Forgets the windows that have ended.
    void Forget(Time now);

private:
    struct Received {
        WindowTally all;
        std::unordered_map<std::string, WindowTally> bySender;
    };

    ReceivingBudget budget_;
    std::unordered_map<std::string, Received> byRecipient_;
};

} // namespace server
