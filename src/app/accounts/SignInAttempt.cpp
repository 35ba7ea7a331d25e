/*
 * Holds the callbacks in a Waiting object whose presence marks an open attempt, and ends it by
 * success, failure or a timer that ticks each second.
 */
#include "app/accounts/SignInAttempt.h"

void SignInAttempt::Begin(OnSuccess onSuccess, OnFailure onFailure, std::function<bool()> isDialogOpen) {
    Fail("Replaced");
    waiting_ = std::make_unique<Waiting>();
    waiting_->onSuccess = std::move(onSuccess);
    waiting_->onFailure = std::move(onFailure);
    waiting_->isDialogOpen = std::move(isDialogOpen);
    WatchForSilence(0);
}

void SignInAttempt::WatchForSilence(int secondsSoFar) {
    if (secondsSoFar >= kTimeLimit)
        return Fail("TimedOut");
    // An open dialog sets the count back to 0; otherwise 29 becomes 30, and the next call fails.
    waiting_->InvokeUnscaled(
        "", 1, [this, secondsSoFar] { WatchForSilence(waiting_->isDialogOpen() ? 0 : secondsSoFar + 1); });
}

void SignInAttempt::Succeed(const SignInProfile& profile) {
    // Moved out before the callback runs, so a second answer finds nothing and the callback may
    // begin a new attempt.
    if (const auto ended = std::move(waiting_))
        CallIfSet(ended->onSuccess, profile);
}

void SignInAttempt::Fail(const std::string& error) {
    if (const auto ended = std::move(waiting_))
        CallIfSet(ended->onFailure, error);
}
