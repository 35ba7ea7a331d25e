/*
 * Gives backend requests classes whose setters fill the JSON body. A setter returns the request
 * itself, so calls can be chained, and nothing leaves until `Send`, which turns the reply into the
 * paired response type. The text passed to the base constructor selects the script, so changing it
 * calls another one. The first template argument must be the struct itself, because the base casts
 * itself to that type.
 */
#pragma once

#include "backend/requests/BCGSTypedRequest.h"
#include "backend/requests/Responses.h"

/// Runs the script "events/<key>", with the attributes as top-level members of the body.
struct LogEventRequest : BCGSTypedRequest<LogEventRequest, LogEventResponse> {
    // This exact type text makes `ScriptName` use the event key; with any other it would run an
    // `ootb/` script.
    LogEventRequest() : BCGSTypedRequest("LogEventRequest") {}

    // Needed before sending: the key completes the script name, so `Example` runs
    // `events/Example`.
    LogEventRequest& SetEventKey(std::string_view key) { return Set("eventKey", key); }
    LogEventRequest& SetEventAttribute(std::string_view name, BCGSValue value) { return Set(name, std::move(value)); }
    // Nests the data as one JSON object under `name` instead of spreading its members over the
    // body.
    LogEventRequest& SetEventAttribute(std::string_view name, const BCGSData& data) {
        return Set(name, data.BaseData());
    }
};

// Runs `ootb/AccountDetailsRequest`, as the type text is appended to `ootb/`.
struct AccountDetailsRequest : BCGSTypedRequest<AccountDetailsRequest, AccountDetailsResponse> {
    AccountDetailsRequest() : BCGSTypedRequest("AccountDetailsRequest") {}
};

struct ChangeUserDetailsRequest : BCGSTypedRequest<ChangeUserDetailsRequest, ChangeUserDetailsResponse> {
    ChangeUserDetailsRequest() : BCGSTypedRequest("ChangeUserDetailsRequest") {}
};

struct GetDownloadableRequest : BCGSTypedRequest<GetDownloadableRequest, GetDownloadableResponse> {
    GetDownloadableRequest() : BCGSTypedRequest("GetDownloadableRequest") {}

    GetDownloadableRequest& SetShortCode(std::string_view code) { return Set("shortCode", code); }
};

struct GetLeaderboardEntriesRequest : BCGSTypedRequest<GetLeaderboardEntriesRequest, GetLeaderboardEntriesResponse> {
    GetLeaderboardEntriesRequest() : BCGSTypedRequest("GetLeaderboardEntriesRequest") {}

    GetLeaderboardEntriesRequest& SetLeaderboards(const std::vector<std::string>& ids) {
        return Set("leaderboards", ids);
    }
};

struct LeaderboardDataRequest : BCGSTypedRequest<LeaderboardDataRequest, LeaderboardDataResponse> {
    LeaderboardDataRequest() : BCGSTypedRequest("LeaderboardDataRequest") {}

    LeaderboardDataRequest& SetLeaderboardShortCode(std::string_view id) { return Set("leaderboardShortCode", id); }
    LeaderboardDataRequest& SetEntryCount(std::int64_t count) { return Set("entryCount", count); }
    LeaderboardDataRequest& SetIncludeFirst(std::int64_t count) { return Set("includeFirst", count); }
    LeaderboardDataRequest& SetIncludeLast(std::int64_t count) { return Set("includeLast", count); }
    LeaderboardDataRequest& SetDontErrorOnNotSocial(bool flag) { return Set("dontErrorOnNotSocial", flag); }
    LeaderboardDataRequest& SetInverseSocial(bool flag) { return Set("inverseSocial", flag); }
};

struct PushRegistrationRequest : BCGSTypedRequest<PushRegistrationRequest, PushRegistrationResponse> {
    PushRegistrationRequest() : BCGSTypedRequest("PushRegistrationRequest") {}

    PushRegistrationRequest& SetPushId(std::string_view token) { return Set("pushId", token); }
    PushRegistrationRequest& SetDeviceOS(std::string_view system) { return Set("deviceOS", system); }
};

// The password is part of the request body, so log that body only through `WithoutSecrets`, which
// masks the key `password`.
struct AuthenticationRequest : BCGSTypedRequest<AuthenticationRequest, AuthenticationResponse> {
    AuthenticationRequest() : BCGSTypedRequest("AuthenticationRequest") {}

    AuthenticationRequest& SetUserName(std::string_view name) { return Set("userName", name); }
    AuthenticationRequest& SetPassword(std::string_view password) { return Set("password", password); }
};

struct SocialStatusRequest : BCGSTypedRequest<SocialStatusRequest, SocialStatusResponse> {
    SocialStatusRequest() : BCGSTypedRequest("SocialStatusRequest") {}
};
