/*
 * Counts messages and bytes per recipient, jointly and per sender, in windows that start afresh
 * once their time is up. Admit checks both tallies before it adds to either, so a refused message
 * uses up no budget.
 */
#include "server/core/Inflows.h"

#include "server/core/Errors.h"

namespace server {
namespace {

/// The part of a sender's own share that always gets through.
constexpr int kAlwaysAdmittedPart = 4;

} // namespace

void WindowTally::Renew(Time now, Time window) {
    // A clock set back also starts a new window; otherwise the old one would last until the clock
    // caught up.
    if (now - since >= window || now < since)
        *this = {.since = now};
}

bool WindowTally::Allows(std::size_t more, int mostMessages, std::size_t mostBytes) const {
    return messages < mostMessages && bytes + more <= mostBytes;
}

void Inflows::Admit(const std::string& recipient, const std::string& sender, std::size_t bytes, Time now) {
    Received& received = byRecipient_[recipient];
    received.all.Renew(now, budget_.window);
    WindowTally& mine = received.bySender[sender];
    mine.Renew(now, budget_.window);
    Require(mine.Allows(bytes, budget_.messagesFromOne, budget_.bytesFromOne), error::kRecipientBusy,
            "That player has been sent too much by you for now: try again in a few seconds");
    // With messagesFromOne at 20, a sender's first 5 messages pass this, bytes permitting, even if
    // the joint budget is spent. They still count in it, so its tally can exceed the budget. A
    // share below 4 divides to 0 and admits nothing here.
    const bool alwaysAdmitted =
        mine.Allows(bytes, budget_.messagesFromOne / kAlwaysAdmittedPart, budget_.bytesFromOne / kAlwaysAdmittedPart);
    Require(alwaysAdmitted || received.all.Allows(bytes, budget_.messages, budget_.bytes), error::kRecipientBusy,
            "That player has been sent too much for now: try again in a few seconds");
    for (WindowTally* tally : {&received.all, &mine}) {
        ++tally->messages;
        tally->bytes += bytes;
    }
}

void Inflows::Forget(Time now) {
    for (auto next = byRecipient_.begin(); next != byRecipient_.end();) {
        auto& bySender = next->second.bySender;
        std::erase_if(bySender, [&](const auto& sender) { return now - sender.second.since >= budget_.window; });
        next = bySender.empty() ? byRecipient_.erase(next) : std::next(next);
    }
}

} // namespace server
