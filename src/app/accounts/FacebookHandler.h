#pragma once

#include "app/accounts/FacebookImageDownloader.h"
#include "app/accounts/FacebookPlatform.h"
#include "app/accounts/SignInAttempt.h"
#include "engine/views/Controls.h"
#include "foundation/startup/CInitialiser.h"

/// The start-up step that starts Facebook's service. Afterwards it logs the player in there, and gives anyone's
/// profile picture.
class FacebookHandler : public CInitialiser, public IFacebookSignIn {
public:
    explicit FacebookHandler(platform::FacebookSdk& sdk);

    /// Shows a player's picture: their Facebook one if they chose it, else their avatar. The image is empty while a
    /// download runs, and shows the default avatar if that fails. Works without a handler in the scene too.
    static void SetFacebookSprite(const engine::Image& image, std::string userId, std::string avatarName);
    /// Whether a JSON Web Token has not yet expired.
    static bool ValidFacebookToken(std::string_view token);

    void Init() override;

    void Login(std::function<void(const SignInProfile&)> onSuccess, DoneCallback onFailure) override;
    void Logout() override { platform_->Logout(); }
    bool WasCancelled() const override { return platform_->WasCancelled(); }
    bool isFBLoggedIn() const override { return sdk_.IsInitialised() && sdk_.IsLoggedIn(); }
    std::string GetId() const override { return ProfileField("id"); }
    std::string GetCurrentAccessId() const override;
    std::string GetCurrentAccessToken() const override;

    /// Without a `userId`, the player's own.
    void LoadImageFacebook(const FacebookImageDownloader::Callback& onPicture, const std::string& userId = "") const;
    void LoadOwnPicture(DoneCallback onDone) override;

protected:
    void OnApplicationPause(bool paused) override;

private:
    void StartSdk(engine::Action onStarted);
    void OnHide(bool isGameShown);
    void Adopt(const SignInProfile& profile);
    std::string ProfileField(const std::string& key) const;
    void FillWhenDownloaded(const engine::Image& image, const std::string& userId);
    void CancelFill(const engine::Image& image);

    platform::FacebookSdk& sdk_;
    std::unique_ptr<FacebookPlatform> platform_;
    FacebookImageDownloader imageDownloader_;
    SignInAttempt attempt_;
    SignInProfile profile_; ///< Of the last completed login.
    std::optional<float> timeScaleWhileShown_;
    /// The images that wait for a download, each with whose picture it is to show.
    std::vector<std::pair<engine::Image, std::string>> fills_;
};
