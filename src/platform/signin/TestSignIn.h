#pragma once

#include "platform/StandIn.h"

#include <optional>
#include <string>

namespace engine {
class Popup;
}

namespace platform {

/// A made-up person. The same name is the same person on every device.
struct TestIdentity {
    /// Fifteen digits.
    std::string Id() const;
    std::string Email() const;

    std::string name;
};

/// What the stand-ins for the sign-in providers share: a dialog that asks for a name, and the memory, across runs, of
/// who is signed in.
class TestSignIn : public StandIn {
protected:
    /// `provider` is the name that a player reads; in lower case it names the stand-in.
    explicit TestSignIn(std::string provider);

    std::optional<TestIdentity> SignedIn() const;
    void SignOut();
    /// Whoever the player names is signed in by the time `done` is called; nobody means that they cancelled.
    void Ask(std::function<void(std::optional<TestIdentity>)> done);
    bool IsAsking() const;

private:
    std::string StorageKey() const { return "TestSignIn." + provider_; }

    std::string provider_;
    engine::Weak<engine::Popup> dialog_;
};

} // namespace platform
