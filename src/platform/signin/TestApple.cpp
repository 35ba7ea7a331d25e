/*
 * Answers the sign-in requests from the name that TestSignIn remembers. Each request goes through
 * Answer with a refusal for the failing case, and only LoginWithAppleId opens the dialog.
 */
#include "platform/signin/TestApple.h"

#include "engine/core/Random.h"
#include "platform/cloud/TestCredentials.h"

namespace platform {
namespace {

// Answer's failing case takes no arguments, so the error is packed into an action here.
engine::Action Refusing(const AppleSignInService::ErrorCallback& onError) {
    return [onError] { onError({"Failed", "The request was refused"}); };
}

} // namespace

void TestApple::GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState,
                                   ErrorCallback onError) {
    // The state is settled at the time of the request, not when the answer arrives. Nobody signed
    // in and somebody else signed in both give NotFound.
    const auto player = SignedIn();
    const auto state = player && player->Id() == userId ? CredentialState::Authorized : CredentialState::NotFound;
    Answer([onState, state] { onState(state); }, Refusing(onError));
}

// Ends in an error either way; only the code tells them apart, "Unknown" here and "Failed" for a
// refusal.
void TestApple::QuickLogin(CredentialCallback /*onCredential*/, ErrorCallback onError) {
    Answer([onError] { onError({"Unknown", "The device holds no credential"}); }, Refusing(onError));
}

void TestApple::LoginWithAppleId(CredentialCallback onCredential, ErrorCallback onError) {
    const auto onNamed = [onCredential, onError](const std::optional<TestIdentity>& player) {
        if (!player)
            return onError({"Canceled", "The dialog was closed"});
        // The user id depends on the name alone and so stays the same at every login, while the
        // authorization code is new each time.
        onCredential({.userId = player->Id(),
                      .identityToken = TestSignInToken(IdentityType::Apple, player->Id()),
                      .authorizationCode = engine::Random::Guid(),
                      .email = player->Email(),
                      .fullName = player->name});
    };
    Answer([this, onNamed] { Ask(onNamed); }, Refusing(onError));
}

} // namespace platform
