/*
 * Shows the saying of a fortune cookie and lets it be cracked. Awake adds the special object and
 * connects InitializeCookie to its initialisation, which fills in the message and the share link.
 * Crack, reached by a tap or after 8 seconds, plays the opening and then signals the end through
 * the special object.
 */
#include "rewards/result/FortuneCookie.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/avatar/CharacterProps.h"
#include "engine/core/Text.h"
#include "engine/io/Resources.h"
#include "foundation/Edition.h"
#include "foundation/player/GlobalsManager.h"
#include "rewards/result/WinLoseScreen.h"
#include "ui/views/ViewModels.h"

namespace {

constexpr const char* kCrack = "Crack";
constexpr float kPatience = 8;
constexpr float kOpeningSeconds = 1.2F;

std::string ShareUrl(std::string_view language, std::string_view id) {
    using engine::Text::Replace;
    const std::string url =
        Replace(engine::Resources::Setting("COOKIE_SHARE_URL"), "{0}", Edition::Current().Segment());
    // The id is encoded because it may hold characters that a URL reserves.
    return Replace(Replace(url, "{1}", language), "{2}", engine::Text::UrlEncode(id));
}

} // namespace

FortuneCookie::FortuneCookie(engine::Item root, WinLoseScreen& screen)
    : ItemComponent(std::move(root)), screen_(screen) {}

void FortuneCookie::Awake() {
    specialObject_ = Object().Add<CharacterSpecialObject>();
    specialObject_->onInitialize.Connect(*this, [this] { InitializeCookie(); });
    Find<engine::Button>("cookie").OnClick(*this, [this] { Crack(); });
    Invoke(kCrack, kPatience, [this] { Crack(); });
}

void FortuneCookie::InitializeCookie() {
    const auto& cookie = UIViewExtensions::GetViewModel<WinLoseViewModel>().Cookie;
    // Without a cookie in the view model, the message and the share button stay as they are.
    if (!cookie)
        return;
    const std::string language = GlobalsManager::Settings().SettingsData.languagePrefix();
    Find<engine::Label>("cookieMessage").SetText(cookie->GetString(language));
    screen_->SetupSocialShareButton(SocialShareType::FBShareUrl,
                                    cookie->ContainsKey("id") ? ShareUrl(language, cookie->GetString("id")) : "");
}

void FortuneCookie::Crack() {
    // After a tap the timed crack must not follow.
    CancelInvoke(kCrack);
    Root().Set("cracked", true);
    AudioManager::Play(AudioManagerHelper::StandardLoseCrack);
    // END is sent 1.2 seconds later, which leaves time for the opening.
    Invoke(kOpeningSeconds, [this] { specialObject_->SendEventMessage("END"); });
}
