#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The reason codes that the app tells apart.
namespace reason {
inline constexpr int kBadRequest = 40001;
inline constexpr int kUnknownIdentity = 40206; ///< With status 202: no account has this identity.
inline constexpr int kLoginLost = 40303;       ///< With status 403: the server does not know this login.
inline constexpr int kTokenRefused = 40307;    ///< The token does not belong to the identity.
inline constexpr int kTooManyAccounts = 42903; ///< With status 429: this network has made too many new accounts.
inline constexpr int kNoNetwork = 90001;       ///< With status 900: the server was not reached, or did not answer.
} // namespace reason

/// How one call ended.
struct CloudReply {
    static constexpr int kOk = 200;
    static constexpr int kNetworkFailure = 900;

    int status = kOk;
    int reasonCode = 0;
    /// The whole answer as JSON: {"status": 200, "data": {...}} or {"status", "reason_code", "status_message"}.
    /// It never holds the access token.
    std::string text;

    bool Ok() const { return status == kOk; }
    /// Whether a status says that the backend was unreachable or broken, and so nothing about the request itself.
    static bool IsOutage(int status) { return status >= 500; }

    /// A failure that the client reports by itself, in the form of the server's own.
    static CloudReply Failure(int status, int reasonCode, const std::string& message);
    static CloudReply NetworkFailure(const std::string& message);
};

/// Called exactly once, on a later frame than the call. It may be empty. The client outlives scene objects, so a
/// callback that refers to one must be bound to its owner.
using CloudCallback = std::function<void(const CloudReply&)>;

/// Receives a file's bytes, or nothing when it could not be fetched.
using DownloadCallback = std::function<void(std::optional<std::string>)>;

} // namespace platform
