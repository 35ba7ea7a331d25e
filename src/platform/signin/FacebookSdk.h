#pragma once

#include "engine/core/Owner.h"
#include "engine/io/Picture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// What the app needs of Facebook. Every answer comes on a later frame.
class FacebookSdk {
public:
    struct Result {
        std::string raw; ///< JSON.
        std::string error;
        bool cancelled = false;
    };
    struct AccessToken {
        std::string token;
        std::string userId;
    };
    using Fields = std::map<std::string, std::string>;
    using Callback = std::function<void(const Result&)>;

    virtual ~FacebookSdk() = default;

    virtual bool IsInitialised() const = 0;
    /// `onHide` is told whether the game is shown whenever a dialog of Facebook's opens or closes.
    virtual void Initialise(engine::Action onComplete, std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual bool IsDialogOpen() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) = 0;
    /// Gives no access token: the result holds an "auth_token_string" instead.
    virtual void LogInWithLimitedTracking(const std::vector<std::string>& permissions, Callback done) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    /// "id", "first_name", "last_name" and "email".
    virtual Fields CurrentProfile() const = 0;

    virtual void GraphGet(const std::string& query, const Fields& parameters, Callback done) = 0;
    /// The picture is empty when there is an error.
    virtual void FetchPicture(const std::string& address,
                              std::function<void(engine::Picture, const std::string& error)> done) = 0;
};

} // namespace platform
