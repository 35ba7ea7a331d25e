/*
 * Handles referral links from both ends. For the inviter it builds a link around a code made from
 * the profile id; for the invited friend it keeps the code of the opened address in the static
 * deeplinkURL until RedeemDeepLink offers the reward. Accepting the offer sends the code to the
 * backend, and the gems are credited only after a successful answer.
 */
#include "app/links/DeepLinkManager.h"

#include "app/links/WebLinkContainer.h"
#include "backend/contract/BackendService.h"
#include "backend/contract/components/BackendDataManipulator.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/system/Device.h"
#include "engine/system/Localization.h"
#include "engine/views/Popup.h"
#include "foundation/Edition.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "foundation/util/Util.h"
#include "ui/popups/PopupManager.h"
#include "ui/topbar/TopBar.h"

namespace {

/// This side of a referral is the friend's; the inviter collects from a message.
constexpr bool kIssuer = false;
constexpr int kLongestName = 24;

/// What lies between the first `sign` and the next one or the end; nothing without a `sign`.
std::optional<std::string> SecondPiece(const std::string& text, char sign) {
    const auto pieces = engine::Text::Split(text, sign);
    return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

// The name is the part of the code after the bar: "RRAB12|Anna%20B" greets the friend with "Anna
// B". A code without a name, or with a blank one, gets the nameless text.
std::string InvitationText(const std::string& code) {
    const std::string name = engine::Text::Trim(engine::Text::UrlDecode(SecondPiece(code, '|').value_or("")));
    if (name.empty())
        return Lang::_L("invite_friends_redeem_nameless");
    // Cut first and escaped afterwards, so that the limit counts the characters of the name and no
    // escape sequence is cut in half.
    return Lang::_L("invite_friends_redeem_foe",
                    {"[%username]", engine::Markup::Escape(Util::CutOffString(name, kLongestName))});
}

} // namespace

void DeepLinkManager::Init() {
    // The first instance keeps the role; a further one connects nothing but still reports Done, so
    // that the start-up goes on.
    if (!Instance) {
        Instance = this;
        engine::Application::AddressOpened().Connect(*this, &onDeepLinkActivated);
        // The code is static and could still hold a value from an earlier instance.
        deeplinkURL.clear();
        // The signal covers addresses opened from now on; the one that launched the app has to be
        // fetched.
        if (const std::string& address = engine::Application::LaunchAddress(); !address.empty())
            onDeepLinkActivated(address);
    }
    CLog::Log("Network", "DeepLink started.");
    Done();
}

void DeepLinkManager::onDeepLinkActivated(const std::string& address) {
    const auto query = SecondPiece(address, '?');
    // From "page?r=RRAB12" this keeps "RRAB12". A query without an equals sign is kept whole, and
    // so is an address without a query.
    deeplinkURL = query ? SecondPiece(*query, '=').value_or(*query) : address;
    CLog::Log("Network", fmt::format("Handle Universal Link: {}, URL: {}", deeplinkURL, address));
}

IDeepLinks::Referral DeepLinkManager::GenerateDeepLink(const std::string& commandCode) const {
    const std::string& profileId = GlobalsManager::Settings().ProfileId;
    // The code uses the profile id up to its first hyphen: "RR" and "ab12-cd34" give "RRAB12".
    // Without a hyphen, find returns npos and substr takes the whole id.
    const std::string code = commandCode + engine::Text::Upper(profileId.substr(0, profileId.find('-')));
    const std::string base = WebLinkContainer::BuiltIn().GetLocalizedLink("Deep Link " + Edition::Current().Title());
    return {.link = base + "?r=" + code, .code = code};
}

void DeepLinkManager::RedeemDeepLink() {
    if (!deeplinkURL.starts_with(CMD_REFERRAL) || GlobalsManager::Settings().referralRedeemed)
        return;
    const std::vector<std::string> texts{InvitationText(deeplinkURL),
                                         fmt::format("+{}", Constants::REFERRAL_GEM_REWARD)};
    const PopupActions actions{Guard([this] { ObtainAward(); })};
    // Measured while the popup exists, because CreditAward needs the position after it has closed.
    // Show may return null, and then the old rectangle stays.
    if (const engine::Popup* popup = PopupManager::Instance().Show("GetReferral", texts, actions))
        popupRect_ = popup->Find("iconGift").CanvasRect();
}

void DeepLinkManager::ObtainAward() {
    const auto onAnswer = [this](ResponseType result, const auto&) {
        if (result == ResponseType::Success)
            CreditAward();
        else if (result == ResponseType::Fail)
            CLog::Log("Game", "Unable obtain reward!");
    };
    if (auto* data = FindBackendComponent<BackendDataManipulator>())
        data->RedeemReferralReward(Guard(onAnswer), kIssuer, deeplinkURL);
}

void DeepLinkManager::CreditAward() const {
    CLog::Log("Game", "Award obtained!");
    // The flying gems are only decoration: without a top bar they are skipped, and the balance
    // below still rises.
    if (const auto bar = TopBar::Instance()) {
        const engine::Item origin = engine::Item::Of(engine::Layer::Bar).Create("engine/Kit/Picture.qml");
        origin.SetPosition(popupRect_.Centre());
        // The picture serves only as the starting point of the animation, whose callback removes
        // it.
        bar->PlayCurrencyAttractor(TopBar::AttractorType::Premium, origin, TopBar::ValueDirection::Up,
                                   [origin] { origin.Destroy(); });
    }
    UserSettings& player = GlobalsManager::Settings();
    player.SetCurrency2(player.Currency2() + Constants::REFERRAL_GEM_REWARD);
}
