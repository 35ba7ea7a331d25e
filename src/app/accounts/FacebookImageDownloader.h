#pragma once

#include "platform/signin/FacebookSdk.h"

#include <string>

/// Fetches profile pictures from the address in the setting "facebookGraphAddress". It keeps none.
class FacebookImageDownloader {
public:
    /// Receives an empty picture when there is none.
    using Callback = std::function<void(const engine::Picture&)>;

    explicit FacebookImageDownloader(platform::FacebookSdk& sdk) : sdk_(sdk) {}

    /// Calls back exactly once. An id may come from another player and goes into an address that carries the app's
    /// token, so one that is not all digits has no picture.
    void DownloadProfileImage(const std::string& userId, const Callback& onPicture) const;

private:
    void FetchProfileImageForUserId(const std::string& userId, const Callback& onPicture) const;

    platform::FacebookSdk& sdk_;
};
