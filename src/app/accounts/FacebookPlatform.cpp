/*
 * Logs the player in through the Facebook SDK and turns the answer into a profile, or into nothing
 * on failure. On Android a login is followed by a Graph request for the profile, the same request
 * that AutoLogin makes on both platforms. On iOS the profile comes from the SDK itself. The
 * completion also runs on failure, as the login attempt waits for it.
 */
#include "app/accounts/FacebookPlatform.h"

#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "foundation/data/JsonFields.h"
#include "foundation/log/CLog.h"
#include "foundation/util/Util.h"

namespace {

using Result = platform::FacebookSdk::Result;

// FacebookHandler reads "id" and "token_for_business" from the finished profile, so both must stay
// in the query.
constexpr const char* kProfileQuery = "me?fields=id,name,first_name,last_name,token_for_business,gender,email";

void Log(std::string_view message) {
    CLog::Log("Facebook Authentication", message);
}

} // namespace

std::unique_ptr<FacebookPlatform> FacebookPlatform::Create(platform::FacebookSdk& sdk) {
    // Every platform other than iOS gets the Android way of logging in.
    if (engine::Device::GetPlatform() == engine::Device::Platform::IOS)
        return std::make_unique<FacebookPlatformIOS>(sdk);
    CLog::Log("Facebook Handler", "FB Android Platform active!");
    return std::make_unique<FacebookPlatformAndroid>(sdk);
}

void FacebookPlatform::AutoLogin(const SignInProfile& storedProfile, Completion onLoginComplete) {
    Log(fmt::format("Deferred AutoLogin, profile dictionary is valid: {}", storedProfile.empty() ? "False" : "True"));
    FetchProfile(storedProfile, onLoginComplete);
}

void FacebookPlatform::Logout() {
    if (sdk_.IsLoggedIn())
        sdk_.LogOut();
}

void FacebookPlatform::FetchProfile(const SignInProfile& parameters, const Completion& onLoginComplete) {
    const auto onAnswer = [this, onLoginComplete](const Result& result) {
        if (result.error.empty())
            return onLoginComplete(Util::DeserializeJSONProfile(result.raw));
        Log("Error logging with Facebook: " + result.error);
        // Ends the session as well, because FacebookHandler chooses AutoLogin while the SDK is
        // logged in; the next attempt then opens a proper login.
        Logout();
        onLoginComplete(std::nullopt);
    };
    try {
        sdk_.GraphGet(kProfileQuery, parameters, Guard(onAnswer));
    } catch (const std::exception& error) {
        // An exception from the request takes the same path as an error in the answer, so the
        // completion still runs.
        onAnswer({.error = error.what()});
    }
}

void FacebookPlatformAndroid::Login(Completion onLoginComplete) {
    Log("Android Facebook is not logged in, use permissions to log...");
    const auto onResult = [this, onLoginComplete](const Result& result) {
        Log("Android Facebook LoginReadPermission Callback");
        // Noted before the completion runs, because the failure popup is chosen by WasCancelled.
        NoteCancelled(result.cancelled);
        // Being logged in is not enough: an answer whose text contains "error" is treated as
        // failed, and the session is closed below.
        if (Sdk().IsLoggedIn() && !engine::Text::Contains(result.raw, "error")) {
            Log("Android Facebook login successfull, retrieving data...");
            return FetchProfile({}, onLoginComplete);
        }
        if (Sdk().IsLoggedIn())
            Log("Android Facebook LoginResult contains errors, logging out...");
        else if (result.cancelled)
            Log("Android Facebook login cancelled, logging out...");
        Logout();
        onLoginComplete(std::nullopt);
    };
    Sdk().LogInWithReadPermissions(kPermissions, Guard(onResult));
}

void FacebookPlatformIOS::Login(Completion onLoginComplete) {
    Log("New iOS Facebook Login started...");
    const auto onResult = [this, onLoginComplete](const Result& result) {
        const auto fields = JsonFields::Parse(result.raw);
        NoteCancelled(result.cancelled);
        // An answer that does not parse as JSON also counts as a failure, since the token has to
        // be read from it.
        if (result.cancelled || !result.error.empty() || !fields) {
            Log(result.cancelled ? "Facebook login cancelled!" : "Error logging with Facebook: " + result.error);
            return onLoginComplete(std::nullopt);
        }
        SignInProfile profile = Sdk().CurrentProfile();
        // Stored under the key that Android gets from its query, so that GetCurrentAccessToken can
        // look in one place for both.
        profile["token_for_business"] = fields->Text("auth_token_string");
        onLoginComplete(profile);
    };
    Sdk().LogInWithLimitedTracking(kPermissions, Guard(onResult));
}
