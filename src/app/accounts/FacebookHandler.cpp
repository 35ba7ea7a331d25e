/*
 * Starts the Facebook SDK as a start-up step, then runs logins and fills images with profile
 * pictures. A completed login passes through Adopt, which stores the profile that GetId and the
 * access getters read later. Picture requests are recorded in fills_ until their download ends, so
 * that an outdated answer can be told from a current one. The SDK also drives the game's time
 * scale, which is zero while the game is hidden.
 */
#include "app/accounts/FacebookHandler.h"

#include "backend/requests/json/BCGSRequestData.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "foundation/data/JsonFields.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CGlobals.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"

namespace {

void Log(std::string_view message) {
    CLog::Log("Facebook Handler", message);
}

void ShowAvatar(const engine::Image& image, std::string_view avatarName) {
    image.SetPicture(GlobalsManager::Globals().GetAvatar(avatarName)->image);
}

// Reads the "exp" claim from the middle part of a JSON Web Token. Gives nothing if the token has
// fewer than two parts or its payload does not decode to JSON.
std::optional<long long> ExpiryOf(std::string_view token) {
    using engine::Text::Replace;
    const auto parts = engine::Text::Split(token, '.');
    if (parts.size() < 2)
        return std::nullopt;
    // Tokens use the URL form of Base64, so its two special characters are changed back to the
    // ordinary ones.
    std::string payload = Replace(Replace(parts[1], "_", "/"), "-", "+");
    // Restores the padding that tokens leave out: a length of 10 gets (4 - 2) % 4 = 2 signs, and a
    // length of 12 gets (4 - 0) % 4 = 0. Without the outer remainder, 12 would get four.
    payload.append((4 - payload.size() % 4) % 4, '=');
    const auto json = engine::Text::FromBase64(payload);
    if (!json || !JsonFields::Parse(*json))
        return std::nullopt;
    return BCGSData(*json).GetLong("exp");
}

} // namespace

FacebookHandler::FacebookHandler(platform::FacebookSdk& sdk)
    : sdk_(sdk), platform_(FacebookPlatform::Create(sdk)), imageDownloader_(sdk) {}

void FacebookHandler::Init() {
    if (sdk_.IsInitialised()) {
        Log("Facebook is already active!");
        sdk_.ActivateApp();
        return Done();
    }
    Log("Facebook NOT initialised, starting Init process...");
    constexpr float kPatience = 5;
    // Start-up goes on after this wait even if the SDK has not answered.
    InvokeUnscaled("GiveUp", kPatience, [this] { Done(); });
    StartSdk([this] {
        Log(sdk_.IsInitialised() ? "Facebook is initialized from callback!" : "Failed to initialize from callback!");
        // A timer still pending means that Done has not run yet. After GiveUp has fired, a late
        // answer must not finish the step a second time.
        if (IsInvoking("GiveUp")) {
            CancelInvoke("GiveUp");
            Done();
        }
    });
}

// Runs onStarted whether or not the SDK came up, so callers must check IsInitialised themselves.
// An empty action is allowed.
void FacebookHandler::StartSdk(engine::Action onStarted) {
    const auto onComplete = [this, onStarted = std::move(onStarted)] {
        if (sdk_.IsInitialised())
            sdk_.ActivateApp();
        CallIfSet(onStarted);
    };
    sdk_.Initialise(Guard(onComplete), Guard([this](bool isGameShown) { OnHide(isGameShown); }));
}

void FacebookHandler::OnHide(bool isGameShown) {
    if (isGameShown) {
        // Gives back the stored scale and clears it in one step; if the game was never hidden, the
        // scale becomes 1.
        engine::Time::SetScale(std::exchange(timeScaleWhileShown_, std::nullopt).value_or(1));
    } else if (!timeScaleWhileShown_) {
        // Only the first of several hide calls stores the scale. With a scale of 0.5, a second
        // call would otherwise store 0, and the game would stay frozen when shown again.
        timeScaleWhileShown_ = engine::Time::Scale();
        engine::Time::SetScale(0);
    }
}

void FacebookHandler::OnApplicationPause(bool paused) {
    if (paused)
        return;
    // Coming back to the app also retries a start that failed. The action is empty because Init
    // alone reports the step as done.
    if (sdk_.IsInitialised())
        sdk_.ActivateApp();
    else
        StartSdk({});
}

void FacebookHandler::Login(std::function<void(const SignInProfile&)> onSuccess, DoneCallback onFailure) {
    attempt_.Begin(
        std::move(onSuccess), [onFailure](const std::string&) { CallIfSet(onFailure); },
        [this] { return sdk_.IsDialogOpen(); });

    // Read before the login starts, since the login itself changes the answer. It chooses the
    // route below and is captured for the log.
    const bool isAutomatic = sdk_.IsLoggedIn();
    const auto onComplete = attempt_.Guard([this, isAutomatic](const std::optional<SignInProfile>& profile) {
        if (!profile)
            return attempt_.Fail("");
        // The profile is adopted first, so that the success callback can already read the new ID
        // and token.
        Adopt(*profile);
        Log(fmt::format("{} Login complete, profile id {}", isAutomatic ? "Auto" : "Manual", GetId()));
        attempt_.Succeed(*profile);
    });
    if (isAutomatic)
        platform_->AutoLogin(profile_, onComplete);
    else
        platform_->Login(onComplete);
}

void FacebookHandler::Adopt(const SignInProfile& profile) {
    profile_ = profile;
    BCGSRequestData json;
    for (const auto& [key, value] : profile)
        json.Add(key, value);
    CGlobals::FB_OBJ = json.JSON();
    CUser::UpdateDataUserFacebook(profile);
}

std::string FacebookHandler::ProfileField(const std::string& key) const {
    const auto field = profile_.find(key);
    return field == profile_.end() ? "" : field->second;
}

std::string FacebookHandler::GetCurrentAccessId() const {
    const auto token = sdk_.CurrentAccessToken();
    return token ? token->userId : GetId();
}

std::string FacebookHandler::GetCurrentAccessToken() const {
    const auto token = sdk_.CurrentAccessToken();
    // The iOS login stores its authentication token under this key, so the fallback finds it when
    // the SDK has no current access token.
    return token ? token->token : ProfileField("token_for_business");
}

bool FacebookHandler::ValidFacebookToken(std::string_view token) {
    const auto expiry = ExpiryOf(token);
    if (!expiry) {
        CLog::Log("Facebook Authentication", "Token base64 failed: no expiry can be read");
        return false;
    }
    // The claim counts in seconds, hence the division. A token is still valid during its last
    // second: an expiry of 1000 passes at 1,000,999 ms.
    const long long now = engine::Time::EpochMilliseconds() / 1000;
    CLog::Log("Facebook Authentication", fmt::format("Token expiration: {}, current time: {}", *expiry, now));
    return *expiry >= now;
}

void FacebookHandler::LoadImageFacebook(const FacebookImageDownloader::Callback& onPicture,
                                        const std::string& userId) const {
    Log(userId.empty() ? "Starting image download of current user..."
                       : "Starting image download for external user with ID '" + userId + "'");
    // Before any login GetId is empty too; the downloader then answers with an empty picture.
    imageDownloader_.DownloadProfileImage(userId.empty() ? GetId() : userId, Guard(onPicture));
}

void FacebookHandler::LoadOwnPicture(DoneCallback onDone) {
    LoadImageFacebook([onDone = std::move(onDone)](const engine::Picture& picture) {
        GlobalsManager::Globals().SetFacebookImage(picture);
        CallIfSet(onDone);
    });
}

void FacebookHandler::SetFacebookSprite(const engine::Image& image, std::string userId, std::string avatarName) {
    // "fb_123" without a user ID becomes the Facebook avatar of user "123". A user ID that was
    // passed in takes precedence over the one in the name.
    if (const std::string_view prefix = "fb_"; avatarName.starts_with(prefix)) {
        if (userId.empty())
            userId = avatarName.substr(prefix.size());
        avatarName = UserGlobals::FACEBOOK_AVATARNAME;
    }
    const bool isFacebookAvatar = avatarName == UserGlobals::FACEBOOK_AVATARNAME || avatarName == "avatar_fb";
    auto* handler = dynamic_cast<FacebookHandler*>(IFacebookSignIn::Current());
    // Done even when an ordinary avatar follows, since an older download could otherwise replace
    // it later.
    if (handler)
        handler->CancelFill(image);

    if (handler && isFacebookAvatar && !userId.empty())
        handler->FillWhenDownloaded(image, userId);
    else
        ShowAvatar(image, isFacebookAvatar ? UserGlobals::DEFAULT_AVATARNAME : avatarName);
}

void FacebookHandler::CancelFill(const engine::Image& image) {
    std::erase_if(fills_, [&](const auto& fill) { return !fill.first || fill.first == image; });
}

void FacebookHandler::FillWhenDownloaded(const engine::Image& image, const std::string& userId) {
    image.SetArt("");
    // Must come before the request: an ID that is not a number is answered at once, and the
    // callback would find no entry and leave the image empty.
    fills_.emplace_back(image, userId);
    const auto onPicture = [this, image, userId](const engine::Picture& picture) {
        // The image may have been given to another player meanwhile.
        if (std::erase(fills_, std::pair(image, userId)) == 0)
            return;
        if (picture)
            return image.SetPicture(picture);
        Log("Facebook sprite download error, downloaded texture is null!");
        ShowAvatar(image, UserGlobals::DEFAULT_AVATARNAME);
    };
    LoadImageFacebook(onPicture, userId);
}
