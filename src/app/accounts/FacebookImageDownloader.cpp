/*
 * Checks a user ID, builds the address of the profile picture and passes the SDK's picture, or an
 * empty one, to the callback.
 */
#include "app/accounts/FacebookImageDownloader.h"

#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/log/CLog.h"

namespace {

void Log(std::string_view message) {
    CLog::Log("Facebook Handler", message);
}

} // namespace

void FacebookImageDownloader::DownloadProfileImage(const std::string& userId, const Callback& onPicture) const {
    // An ID such as "12a4" is turned down here. The callback then runs before this method returns,
    // so callers must have their state ready before they call.
    if (userId.empty() || userId.find_first_not_of("0123456789") != std::string::npos) {
        Log("A Facebook ID that is not a number has no picture");
        return onPicture({});
    }
    Log("Downloading FB image: userId " + userId);
    FetchProfileImageForUserId(userId, onPicture);
}

void FacebookImageDownloader::FetchProfileImageForUserId(const std::string& userId, const Callback& onPicture) const {
    using engine::Resources::Setting;
    // Kept apart from the token, which is added only in the request, so that the log lines below
    // can print this address without it.
    const std::string address = Setting("facebookGraphAddress") + userId + "/picture?type=square&width=256&height=256";
    sdk_.FetchPicture(address + "&access_token=" + engine::Text::UrlEncode(Setting("facebookAppToken")),
                      [address, onPicture](const engine::Picture& picture, const std::string& error) {
                          Log(picture
                                  ? "FB Image downloaded at url " + address
                                  : fmt::format("Failed to download FB image at url {}, result {}", address, error));
                          onPicture(picture);
                      });
}
