#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace server {

struct ErrorCode {
    int status;
    int reason;
};

namespace error {
inline constexpr ErrorCode kBadRequest{400, 40001};
inline constexpr ErrorCode kUnknownIdentity{202, 40206};
inline constexpr ErrorCode kIdentityTaken{409, 40211};
inline constexpr ErrorCode kLoginLost{403, 40303};
inline constexpr ErrorCode kTokenRefused{403, 40307};
inline constexpr ErrorCode kNotAllowed{403, 40310};
inline constexpr ErrorCode kNotFound{404, 40401};
inline constexpr ErrorCode kStaleCall{409, 40901};
inline constexpr ErrorCode kWrongMoment{409, 40902};
inline constexpr ErrorCode kTooMany{429, 42901};
/// The recipient has been sent as much as their budget allows for now.
inline constexpr ErrorCode kRecipientBusy{429, 42902};
/// The address has made as many new accounts as it may for now.
inline constexpr ErrorCode kTooManyAccounts{429, 42903};
inline constexpr ErrorCode kInternal{500, 50001};
/// A record that the database holds cannot be read; the database itself is sound.
inline constexpr ErrorCode kDamagedRecord{500, 50002};
/// Another program holds the database's lock, so nothing can be written.
inline constexpr ErrorCode kDatabaseInUse{500, 50003};
/// The disk has no room for what the call would write.
inline constexpr ErrorCode kNoRoom{500, 50004};
} // namespace error

/// Ends a call with an error status and undoes its changes.
struct CallError : std::runtime_error {
    CallError(ErrorCode errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
    ErrorCode code;
};

/// A stored record that cannot be read. It ends the call, whatever the call, with `error::kDamagedRecord`.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Ends a script with "error" in its response and undoes its changes. The message is a word such as "TABLE_LOCKED";
/// the response's "scriptData" may say more (a JSON object's text), as what an earlier call already saved.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
    Refusal(const char* word, std::string details) : std::runtime_error(word), scriptData(std::move(details)) {}
    std::string scriptData;
};

inline void RefuseUnless(bool condition, const char* word) {
    if (!condition)
        throw Refusal(word);
}

inline void Require(bool condition, ErrorCode code, const char* message) {
    if (!condition)
        throw CallError(code, message);
}

} // namespace server
