#pragma once

#include "backend/contract/links/LoginLinks.h"
#include "engine/core/Owner.h"

#include <memory>

/// Makes a sign-in with a provider end in exactly one answer, whatever the provider does.
class SignInAttempt {
public:
    using OnSuccess = std::function<void(const SignInProfile&)>;
    using OnFailure = std::function<void(const std::string& error)>;

    /// The seconds that a provider may stay silent. The player may take as long as they like in its dialog.
    static constexpr int kTimeLimit = 30;

    /// An attempt that is still waiting fails first.
    void Begin(OnSuccess onSuccess, OnFailure onFailure, std::function<bool()> isDialogOpen);
    /// Both do nothing unless an attempt is waiting.
    void Succeed(const SignInProfile& profile);
    void Fail(const std::string& error);

    /// Wraps a provider's callback so that it does nothing once the waiting attempt has ended.
    template <class Callback>
    auto Guard(Callback callback) const {
        return waiting_->Guard(std::move(callback));
    }

private:
    struct Waiting : engine::Owner {
        OnSuccess onSuccess;
        OnFailure onFailure;
        std::function<bool()> isDialogOpen;
    };

    void WatchForSilence(int secondsSoFar);

    std::unique_ptr<Waiting> waiting_;
};
