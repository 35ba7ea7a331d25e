#include "platform/cloud/CallQueue.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "platform/cloud/CloudJson.h"
#include "platform/cloud/CloudLink.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

constexpr int kAttempts = 3;
constexpr double kAttemptSeconds = 5;
constexpr double kPauseAfterFailureSeconds = 0.25;
/// A patient call outlasts a restart of the server, an upgrade included, and then gives up.
constexpr double kPatientSeconds = 90;
/// The pause after a patient call's failed attempt doubles up to this.
constexpr double kLongestPauseSeconds = 4;

/// Nothing for a text that is not the server's own, such as a proxy's error page.
std::optional<CloudReply> ReadReply(std::string text) {
    const CloudJson answer = ParseCloudJson(text);
    const int status = NumberOf(answer, "status");
    if (status == 0)
        return std::nullopt;
    return CloudReply{status, NumberOf(answer, "reason_code"), std::move(text)};
}

/// A server that restarts refuses at once for a while: a patient call waits longer after each refusal.
double PauseAfterFailure(const CallQueue::Patience patience, int attempts) {
    if (patience == CallQueue::Patience::Brief)
        return kPauseAfterFailureSeconds;
    return std::min(kLongestPauseSeconds, kPauseAfterFailureSeconds * (1 << std::min(attempts - 1, 8)));
}

} // namespace

void CallQueue::Push(const std::string& members, CloudCallback onDone, Patience patience) {
    const long number = ++lastNumber_;
    calls_.push_back(std::make_shared<Call>(
        Call{.number = number,
             .text = fmt::format("{},\"number\":{}}}", std::string_view(members).substr(0, members.size() - 1), number),
             .onDone = std::move(onDone),
             .madeInFrame = engine::Time::Frame(),
             .patience = patience}));
    if (calls_.size() == 1)
        Attempt(calls_.front());
}

void CallQueue::KeepTokenForWaitingCalls() {
    for (const auto& call : calls_)
        if (!call->accessToken)
            call->accessToken = accessToken_;
}

void CallQueue::Update() {
    if (calls_.empty() || calls_.front()->madeInFrame == engine::Time::Frame())
        return;
    const std::shared_ptr<Call> call = calls_.front();
    if (call->reply)
        Finish(*call->reply, false);
    else if (engine::Time::Unscaled() < call->attemptEnds)
        return;
    else if (MayAttemptAgain(*call))
        Attempt(call);
    else
        GiveUp();

    if (!calls_.empty() && calls_.front()->attempts == 0)
        Attempt(calls_.front());
}

bool CallQueue::MayAttemptAgain(const Call& call) const {
    if (call.patience == Patience::UntilAnswered && call.attempts > 0)
        return engine::Time::Unscaled() < call.givesUpAt;
    return call.attempts < kAttempts;
}

void CallQueue::Attempt(const std::shared_ptr<Call>& call) {
    if (!call->accessToken)
        call->accessToken = accessToken_;
    if (call->attempts == 0)
        call->givesUpAt = engine::Time::Unscaled() + kPatientSeconds;
    call->unreachable = false;
    call->attemptEnds = engine::Time::Unscaled() + kAttemptSeconds;
    // A late answer to an earlier attempt is as good as any; a late failure says nothing about the present one.
    link_.Post(call->number, *call->accessToken, call->text,
               [weak = std::weak_ptr(call), attempt = ++call->attempts](std::optional<std::string> answer) {
                   const std::shared_ptr<Call> pending = weak.lock();
                   if (!pending || pending->reply)
                       return;
                   pending->reply = answer ? ReadReply(std::move(*answer)) : std::nullopt;
                   if (!pending->reply && attempt == pending->attempts) {
                       pending->unreachable = true;
                       pending->attemptEnds =
                           engine::Time::Unscaled() + PauseAfterFailure(pending->patience, pending->attempts);
                   }
               });
}

void CallQueue::Finish(const CloudReply& reply, bool timedOut) {
    const std::shared_ptr<Call> call = calls_.front();
    observer_(call->accessToken.value_or(""), reply, timedOut);
    // The call leaves the queue last, so that one made by its callback waits behind the others.
    if (call->onDone)
        engine::Shielded([&] { call->onDone(reply); });
    calls_.pop_front();
}

/// After so long a silence the calls behind would each wait as long again, so they fail with it.
void CallQueue::GiveUp() {
    if (calls_.front()->unreachable)
        return Finish(CloudReply::NetworkFailure("The server cannot be reached"), false);
    const CloudReply reply = CloudReply::NetworkFailure("The server did not answer: timeout");
    while (!calls_.empty() && calls_.front()->madeInFrame != engine::Time::Frame())
        Finish(reply, true);
}

} // namespace platform
