/*
 * Plays the login, the profile and the picture downloads from the name that TestSignIn remembers.
 * Both logins lead to ShowDialog, which reports the game as hidden while the dialog asks. The
 * access token and the profile are built anew from the stored name at each call, so they follow a
 * login or logout at once.
 */
#include "platform/signin/TestFacebook.h"

#include "engine/io/Http.h"
#include "platform/cloud/TestCredentials.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace platform {
namespace {

// The refusal stands in both members, for callers that read the JSON and for those that read the
// error.
FacebookSdk::Result Refusal() {
    return {.raw = R"({"error":"Refused"})", .error = "Refused"};
}

/// Always the same one for an address.
engine::Picture PortraitFor(const std::string& address) {
    constexpr unsigned kPortraits = 3;
    // Adds up the characters and maps the sum to 1, 2 or 3: "ab" gives 97 + 98 = 195, which leaves
    // 0, so portrait 1.
    const unsigned number = 1 + std::accumulate(address.begin(), address.end(), 0U) % kPortraits;
    // The detour through PNG makes the result a decoded picture, like a downloaded one.
    return engine::Picture::Decode(
        engine::Picture::Load("characters/premium" + std::to_string(number) + "/happy").EncodePng());
}

} // namespace

void TestFacebook::Initialise(engine::Action onComplete, std::function<void(bool)> onHide) {
    // Kept even if the initialisation then fails, as a login may still open the dialog.
    onHide_ = std::move(onHide);
    Answer(
        [this, onComplete] {
            // Set first, so that onComplete already finds the SDK initialised. The failing case
            // calls onComplete too, and only this flag tells the difference.
            isInitialised_ = true;
            onComplete();
        },
        onComplete);
}

void TestFacebook::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, Callback done) {
    Answer([this, done] { ShowDialog(done); }, [done] { done(Refusal()); });
}

// Nothing is limited here: both logins give the same result, with its "auth_token_string".
void TestFacebook::LogInWithLimitedTracking(const std::vector<std::string>& permissions, Callback done) {
    LogInWithReadPermissions(permissions, std::move(done));
}

void TestFacebook::ShowDialog(const Callback& done) {
    onHide_(false);
    Ask([this, done](const std::optional<TestIdentity>& player) {
        // The game is reported as shown again before the caller gets its result, whether the
        // player signed in or cancelled.
        onHide_(true);
        if (!player)
            return done({.cancelled = true});
        done({.raw =
                  nlohmann::json{{"auth_token_string", TestSignInToken(IdentityType::Facebook, player->Id())}}.dump()});
    });
}

std::optional<FacebookSdk::AccessToken> TestFacebook::CurrentAccessToken() const {
    if (const auto player = SignedIn())
        return AccessToken{TestSignInToken(IdentityType::Facebook, player->Id()), player->Id()};
    return std::nullopt;
}

FacebookSdk::Fields TestFacebook::CurrentProfile() const {
    const auto player = SignedIn();
    if (!player)
        return {};
    // Splits at the first blank: "Red Fox Two" becomes "Red" and "Fox Two". A name without a blank
    // is all first name; without the check below, it would be repeated as the last name.
    const std::size_t blank = player->name.find(' ');
    return {{"id", player->Id()},
            {"first_name", player->name.substr(0, blank)},
            {"last_name", blank == std::string::npos ? "" : player->name.substr(blank + 1)},
            {"email", player->Email()}};
}

// Whatever the query, the answer is the whole profile. The login is checked when the answer is
// given, not when it is asked for.
void TestFacebook::GraphGet(const std::string& /*query*/, const Fields& /*parameters*/, Callback done) {
    Answer([this, done] { done(IsLoggedIn() ? Result{.raw = nlohmann::json(CurrentProfile()).dump()} : Refusal()); },
           [done] { done(Refusal()); });
}

void TestFacebook::FetchPicture(const std::string& address,
                                std::function<void(engine::Picture, const std::string&)> done) {
    if (!address.starts_with("test-graph:")) {
        return engine::Http::Send(*this, {.url = address}, [done](const engine::HttpResponse& response) {
            // Status 0 counts as a failed connection, and any other failure, such as a 404, as a
            // protocol error.
            if (!response.Ok())
                return done({}, response.status == 0 ? "ConnectionError" : "ProtocolError");
            const engine::Picture picture = engine::Picture::Decode(response.body);
            done(picture, picture ? "" : "DataProcessingError");
        });
    }
    // A download always ends, so this one is never silent.
    InvokeUnscaled("", 0, [this, address, done] {
        // Read when the timer ends, so a change made after the request still counts. Anything but
        // success becomes a connection error.
        if (behaviour == Behaviour::Succeed)
            done(PortraitFor(address), "");
        else
            done({}, "ConnectionError");
    });
}

} // namespace platform
