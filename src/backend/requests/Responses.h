/*
 * Gives script answers typed getters over the dictionary that the base class has unwrapped.
 * Getters read the data afresh at each call and do not fail on a missing key: texts come back
 * empty, while numbers follow the rules of `GetInt` and `GetLong`.
 */
#pragma once

#include "backend/requests/BCGSTypedResponse.h"

struct LogEventResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;
};

struct AccountDetailsResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;

    // Nothing when the key is missing, so an unknown value differs from 0; a text such as `12` is
    // converted.
    std::optional<int> Currency1() const { return BaseData().GetInt("currency1"); }
    std::optional<int> Currency2() const { return BaseData().GetInt("currency2"); }
    std::string DisplayName() const { return BaseData().GetString("displayName"); }
    std::string UserId() const { return BaseData().GetString("userId"); }
};

/// A login's answer, or the {"code", "status", "error"} of a failed one.
struct AuthenticationResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;

    std::string UserId() const { return BaseData().GetString("userId"); }
};

struct ChangeUserDetailsResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;
};

struct GetDownloadableResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;

    std::string Url() const { return BaseData().GetString("url"); }
};

struct GetLeaderboardEntriesResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;
};

// `data` is a list here, not an object, so the base class finds nothing to unwrap in an already
// unwrapped answer and keeps it whole.
struct LeaderboardDataResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;

    /// One row of the board.
    struct Entry : BCGSTypedResponse {
        using BCGSTypedResponse::BCGSTypedResponse;

        // A missing rank gives 0, but one that cannot be read as a number gives nothing.
        std::optional<std::int64_t> Rank() const { return GetNumberValue("rank"); }
        std::string UserId() const { return BaseData().GetString("userId"); }
        std::string UserName() const { return BaseData().GetString("userName"); }
        std::optional<std::int64_t> GetNumberValue(std::string_view key) const { return BaseData().GetLong(key); }
    };

    /// The rows; elements that are not objects are skipped.
    std::vector<Entry> Data() const;
};

struct PushRegistrationResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;
};

struct SocialStatusResponse : BCGSTypedResponse {
    using BCGSTypedResponse::BCGSTypedResponse;
};
