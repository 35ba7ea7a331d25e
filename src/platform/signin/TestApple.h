#pragma once

#include "platform/signin/AppleSignInService.h"
#include "platform/signin/TestSignIn.h"

namespace platform {

/// Stands in for Sign in with Apple, under the name "apple". It holds no credential for a quick login.
class TestApple : public AppleSignInService, public TestSignIn {
public:
    TestApple() : TestSignIn("Apple") {}

    bool IsSupported() const override { return true; }
    bool IsDialogOpen() const override { return IsAsking(); }
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                            ErrorCallback onError) override;
    void QuickLogin(CredentialCallback onCredential, ErrorCallback onError) override;
    void LoginWithAppleId(CredentialCallback onCredential, ErrorCallback onError) override;
};

} // namespace platform
