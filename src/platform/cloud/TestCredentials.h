#pragma once

#include "platform/cloud/CloudServices.h"

// What the stand-ins for the sign-in providers and the store hand out. The backend checks these, and accepts them only
// inside the app or when it was started with --sandbox.
namespace platform {

/// The token that proves a Facebook or Apple test identity.
inline std::string TestSignInToken(IdentityType provider, const std::string& userId) {
    return std::string("test-signin:") + NameOf(provider) + ":" + userId;
}

/// The receipt of one test purchase, for the script "events/VERIFY_PURCHASE".
inline std::string TestReceipt(const std::string& productId, const std::string& transactionId) {
    return "test-receipt:" + productId + ":" + transactionId;
}

} // namespace platform
