/*
 * Declares a Facebook whose login state lives in the TestSignIn base, while the object itself
 * holds only whether it was initialised and whom to tell about dialogs.
 */
#pragma once

#include "platform/signin/FacebookSdk.h"
#include "platform/signin/TestSignIn.h"

namespace platform {

/// Stands in for Facebook, under the name "facebook". It serves the pictures of addresses that begin with
/// "test-graph:" itself, and fetches any other.
class TestFacebook : public FacebookSdk, public TestSignIn {
public:
    TestFacebook() : TestSignIn("Facebook") {}

    bool IsInitialised() const override { return isInitialised_; }
    void Initialise(engine::Action onComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override {}

    // Rests on the stored name, so it can be true in a new run even before Initialise.
    bool IsLoggedIn() const override { return SignedIn().has_value(); }
    bool IsDialogOpen() const override { return IsAsking(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) override;
    void LogInWithLimitedTracking(const std::vector<std::string>& permissions, Callback done) override;
    void LogOut() override { SignOut(); }
    std::optional<AccessToken> CurrentAccessToken() const override;
    Fields CurrentProfile() const override;

    void GraphGet(const std::string& query, const Fields& parameters, Callback done) override;
    void FetchPicture(const std::string& address,
                      std::function<void(engine::Picture, const std::string&)> done) override;

private:
    // Calls onHide_ with false, then asks, then calls it with true before `done`.
    void ShowDialog(const Callback& done);

    // Stays false when the initialisation fails.
    bool isInitialised_ = false;
    // Does nothing until Initialise replaces it, so that a login before then does not call an
    // empty function, which would throw.
    std::function<void(bool)> onHide_ = [](bool) {};
};

} // namespace platform
