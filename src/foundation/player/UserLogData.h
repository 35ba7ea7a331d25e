#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the player is logged in on this device.
struct UserLogData {
    bool firstLogNewVersion = false; ///< The player has been welcomed to this version of the app.
    bool isLoggedDevice = false;
    bool isLoggedFacebook = false;
    bool isLoggedApple = false;
    std::string idFacebook;

    /// Each sets its own flag and clears the other two. Only `ConnectFacebook` keeps the Facebook id.
    void ConnectDevice();
    void ConnectFacebook();
    void ConnectApple();

    void LoggedToNewVersion() { firstLogNewVersion = true; }

    std::string ToJson() const;
    /// Nothing unless the text is a JSON object. A missing or mistyped member keeps its default.
    static std::optional<UserLogData> FromJson(std::string_view json);

    bool operator==(const UserLogData&) const = default;
};
