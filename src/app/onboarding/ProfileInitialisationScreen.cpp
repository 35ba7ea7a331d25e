/*
 * Lets the player pick an avatar and a nickname, or sign in with Facebook or Apple, and then moves
 * on to the homepage. Typed, drawn and offered names go through CheckNewUsername into username_,
 * from which the done button chooses between keeping the stored name, changing it for free and
 * asking about the price. A change goes out as an event and comes back through OnNicknameChanged,
 * where isWaiting_ tells the answer to this screen's request from another one. The avatar is kept
 * as an index into a filtered list that is built again at each use.
 */
#include "app/onboarding/ProfileInitialisationScreen.h"

#include "app/accounts/LoginChange.h"
#include "app/saves/SaveHandlerJSON.h"
#include "app/saves/SaveRecords.h"
#include "backend/contract/links/LoginLinks.h"
#include "backend/contract/records/AccountDetailsData.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/system/Input.h"
#include "engine/views/Flow.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/text/Lang.h"
#include "ui/popups/DirectPopup.h"
#include "ui/popups/NicknamePopups.h"
#include "ui/popups/PopupManager.h"
#include "ui/topbar/TopBar.h"

#include <utility>

namespace {

using Login = std::shared_ptr<AuthenticationData>;

/// The first name is as free here as on the lesson's way; a player who renamed themselves before pays as anywhere.
bool IsNameChangeFree() {
    // Without account data the change counts as free.
    return !CUser::accountData || CUser::accountData->IsNameChangeFree();
}

// An index into the list from Avatars, so it counts after the Facebook one is gone. ShowAvatar
// reads it with at(), which throws if fewer than two are left.
constexpr std::size_t kProposedAvatar = 1;
constexpr bool kForceCreate = true;

/// All but the Facebook one, which has no picture yet.
std::vector<std::shared_ptr<ListItemType>> Avatars() {
    // This is a list of its own, so erasing from it leaves the one in the globals whole.
    auto avatars = GlobalsManager::Globals().GetAvatars().GetList();
    std::erase_if(avatars, [](const auto& avatar) { return avatar->serverName == UserGlobals::FACEBOOK_AVATARNAME; });
    return avatars;
}

void ShowLoader(bool shown) {
    if (const auto bar = TopBar::Instance()) {
        bar->ShowLoader(shown);
        bar->DisableLoaderPopup();
    }
}

// Takes the loader down first, since both sign-ins put it up before they ask. With an empty
// message key it only logs, and the caller may show a popup of its own.
void ReportFailure(const std::string& logLine, std::string_view messageKey = "") {
    ShowLoader(false);
    CLog::Log("Network", logLine);
    if (!messageKey.empty())
        DirectPopup::Show(DirectPopup::Type::Singlebutton,
                          {Lang::_L("NETWORK_ERROR"), Lang::_L(messageKey), Lang::_L("CLOSE")});
}

} // namespace

ProfileInitialisationScreen::ProfileInitialisationScreen()
    : Subscribed("app/onboarding/ProfileInitialisationScreen.qml", TopBarItemsVisibility()) {}

void ProfileInitialisationScreen::AwakeScreen() {
    OnClick("nextAvatar", [this] { CycleAvatars(true); });
    OnClick("previousAvatar", [this] { CycleAvatars(false); });
    OnClick("shuffle", [this] { ShowUsername(nicknamesGenerator_.GetRandomName()); });
    // Keeping the stored name needs no request. A new name is sent at once when the change is
    // free; otherwise the panel shows the price first, and the player goes on with "change" or
    // "cancel".
    OnClick("done", [this] {
        if (!HasNewUsername())
            KeepNickname();
        else if (IsNameChangeFree())
            ConfirmAvatarCustomization();
        else
            AskConfirmation();
    });
    Find<engine::Field>("nickname").OnAccepted(*this, [this] { Find("done").Call("click"); });
    OnClick("keep", [this] { KeepNickname(); });
    OnClick("change", [this] { ConfirmAvatarCustomization(); });
    OnClick("cancel", [this] { CloseConfirmationPanel(); });
    OnClick("facebook", [this] { ConnectToFacebook(); });
    OnClick("apple", [this] { ConnectToApple(); });
    Find<engine::Field>("nickname").OnEdited(*this, [this](const std::string& text) { CheckNewUsername(text); });
    engine::Input::OnBackKey(*this, engine::Layer::Views, [this] {
        // IsOpen is tested first, so that a closed screen is not asked for its root. The handler
        // returns true only when there was a panel to close.
        const bool isConfirming = IsOpen() && Root().Get("confirming").AsBool();
        if (isConfirming)
            CloseConfirmationPanel();
        return isConfirming;
    });
}

void ProfileInitialisationScreen::EnterScreen() {
    ViewBase::EnterScreen();
    EndOnboarding();
    Find("apple").SetVisible(false);
    // The name that the start gave the player comes first: keeping it changes nothing and leaves the free change for
    // later, as on the lesson's way. The dice offer others.
    const std::string& given = GlobalsManager::Settings().UserName();
    OfferUsername(given.empty() ? nicknamesGenerator_.GetRandomName() : given);
    index_ = kProposedAvatar;
    ShowAvatar();
    CloseConfirmationPanel();
}

// Clears the flag both in the running state and in its file, so that the two agree at the next
// start.
void ProfileInitialisationScreen::EndOnboarding() {
    CLog::Log("Onboarding", "Ending Onboarding...");
    GlobalsManager::Settings().OnboardingData.SetIsOnboarding(false);
    SaveHandlerJSON::SaveDataAt(OnboardingFlag{false}, OnboardingFlag::kFileName);
}

void ProfileInitialisationScreen::CycleAvatars(bool forward) {
    const std::size_t count = Avatars().size();
    // Going back adds count - 1 instead of subtracting, because the index is unsigned. With 5
    // avatars, back from 0 gives (0 + 4) % 5 = 4, and forward from 4 gives 5 % 5 = 0. The list
    // must not be empty.
    index_ = (index_ + (forward ? 1 : count - 1)) % count;
    ShowAvatar();
}

void ProfileInitialisationScreen::ShowAvatar() const {
    Root().Set("avatar", Avatars().at(index_)->image);
}

void ProfileInitialisationScreen::SaveAvatar() const {
    // The globals change before the event is raised, because SaveHandlerBraincloud::SaveAvatar
    // sends the name that it finds there.
    GlobalsManager::Globals().SetProfileAvatar(Avatars().at(index_)->serverName);
    EventSystem::Raise(&ISaveAvatarRequest::SaveAvatar);
    if (const auto bar = TopBar::Instance())
        bar->UpdateProfile();
}

// Blank text leaves username_ as it was: when the player empties the field after "Ann", "Ann" is
// still the name that done would confirm. The view gets both names either way, so it can compare
// them.
void ProfileInitialisationScreen::CheckNewUsername(const std::string& text) {
    if (const std::string name = engine::Text::Trim(text); !name.empty())
        username_ = name;
    Root().Set("username", username_);
    Root().Set("storedName", GlobalsManager::Settings().UserName());
}

void ProfileInitialisationScreen::ShowUsername(const std::string& name) {
    Find<engine::Field>("nickname").SetText(name);
    // Called directly, so that username_ is right whether or not setting the text counts as an
    // edit.
    CheckNewUsername(name);
}

void ProfileInitialisationScreen::OfferUsername(const std::string& name) {
    ShowUsername(name);
    // Taken from username_ and not from the argument, because username_ is trimmed.
    // OnNicknameChanged compares the two to see whether the player has chosen another name.
    offered_ = username_;
}

// The comparison is exact, so "ann" is new when "Ann" is stored.
bool ProfileInitialisationScreen::HasNewUsername() const {
    return !username_.empty() && username_ != GlobalsManager::Settings().UserName();
}

void ProfileInitialisationScreen::AskConfirmation() {
    Root().Set("price", Constants::PRICE_CHANGE_USERNAME);
    Root().Set("confirming", true);
}

void ProfileInitialisationScreen::ConfirmAvatarCustomization() {
    ShowLoader(true);
    // Set before the event, because an answer that came during the call would otherwise be taken
    // for the first start's.
    isWaiting_ = true;
    EventSystem::Raise(&IChangeNicknameRequest::OnChangeNickname, username_, IsNameChangeFree());
}

void ProfileInitialisationScreen::OnNicknameChanged(bool success, NicknameError error) {
    if (!engine::Flow::IsAt(kName))
        return;
    // The first start's name, when its answer comes only now, is no change of the player's: it is the name to offer,
    // unless the player has typed or drawn another already.
    if (!std::exchange(isWaiting_, false)) {
        if (success && username_ == offered_)
            OfferUsername(GlobalsManager::Settings().UserName());
        return;
    }
    ShowLoader(false);
    // The avatar is saved even when the name is refused, as the two choices are independent.
    SaveAvatar();
    CloseConfirmationPanel();
    // A refused name stays in the field, for the player to mend after reading why.
    if (success && CUser::accountData)
        ++CUser::accountData->UsernameChanged;
    // The player stays on this screen after a success. With the stored name back in the field, the
    // next done finds nothing new and goes on through KeepNickname.
    if (success)
        ShowUsername(GlobalsManager::Settings().UserName());
    else
        PopupManager::Instance().Show(NicknameRefusalPopup(error));
}

void ProfileInitialisationScreen::CloseConfirmationPanel() {
    Root().Set("confirming", false);
}

void ProfileInitialisationScreen::KeepNickname() {
    SaveAvatar();
    GoToHomepage();
}

// Each of the three outcomes takes the loader down: success through GoToHomepage, the others
// through ReportFailure. Success doesn't save the avatar picked here.
void ProfileInitialisationScreen::ConnectToFacebook() {
    ShowLoader(true);
    const auto onSuccess = Guard([this](const Login& login) {
        LoginChange::ToFacebook(login.get());
        GoToHomepage();
    });
    const auto onFailure =
        Guard([](const Login&) { ReportFailure("Facebook Failed to Connect", "FACEBOOK_FAILED_CONNECT"); });
    const auto onRefused = Guard([] {
        // Only a sign-in that exists and says it was cancelled gets the milder popup. Without one
        // the refusal is reported as a failed authentication.
        const IFacebookSignIn* facebook = IFacebookSignIn::Current();
        if (!facebook || !facebook->WasCancelled())
            return ReportFailure("Facebook Failed to Authenticate", "FACEBOOK_FAILED_AUTH");
        ReportFailure("Facebook sign-in cancelled");
        PopupManager::Instance().Show("FacebookConnectionCancelled");
    });
    EventSystem::Raise(&IAuthenticationCallbacks::OnFacebookAuthenticationRequest, onSuccess, onFailure, onRefused,
                       kForceCreate);
}

// Works as ConnectToFacebook does, but its failures name no message for the player, and a
// cancelled sign-in is not told apart from a refused one.
void ProfileInitialisationScreen::ConnectToApple() {
    ShowLoader(true);
    const auto onSuccess = Guard([this](const Login&) {
        LoginChange::ToApple();
        GoToHomepage();
    });
    EventSystem::Raise(&IAuthenticationCallbacks::OnAppleAuthenticationRequest, onSuccess,
                       Guard([](const Login&) { ReportFailure("Apple Failed to Connect"); }),
                       Guard([](const std::string& error) { ReportFailure("Apple Failed to Authenticate, " + error); }),
                       kForceCreate);
}

void ProfileInitialisationScreen::GoToHomepage() {
    CLog::Log("Going to Homepage...");
    // The sign-ins arrive here with the loader still up.
    ShowLoader(false);
    engine::Flow::Send("UI", "HomePage");
}
