#include "screens/profile/ChangeNicknameScreen.h"

#include "backend/contract/records/AccountDetailsData.h"
#include "cardtable/tables/Constants.h"
#include "engine/core/Text.h"
#include "engine/views/Flow.h"
#include "foundation/events/PlayerEvents.h"
#include "foundation/player/CUser.h"
#include "foundation/player/GlobalsManager.h"
#include "foundation/util/Util.h"
#include "ui/popups/NicknamePopups.h"
#include "ui/popups/PopupManager.h"

namespace {

bool IsFree() {
    return !CUser::accountData || CUser::accountData->IsNameChangeFree();
}

bool CanAfford() {
    return IsFree() || GlobalsManager::Settings().Currency1() >= Constants::PRICE_CHANGE_USERNAME;
}

} // namespace

ChangeNicknameScreen::ChangeNicknameScreen()
    : Subscribed("screens/profile/ChangeNicknameScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowCoins = true, .ShowGems = true, .ShowBackground = true}) {
}

void ChangeNicknameScreen::AwakeScreen() {
    OnClick("confirm", [this] { SaveChanges(); });
    // Enter in the field presses Save, when Save can be pressed.
    Find<engine::Field>("newNickname").OnAccepted(*this, [this] { Find("confirm").Call("click"); });
}

void ChangeNicknameScreen::EnterScreen() {
    ViewBase::EnterScreen();
    Find<engine::Field>("newNickname")
        .SetText(refusedName_.empty() ? GlobalsManager::Settings().DisplayName : refusedName_);
    Find("portrait").Set("avatar", GlobalsManager::Globals().ProfilePicture());
    Find("portrait").Set("frame", GlobalsManager::Globals().ProfileFrame());
    CheckButtonStatus();
    CheckTextCostStatus();
}

void ChangeNicknameScreen::CheckButtonStatus() const {
    Find<engine::Button>("confirm").SetInteractable(!isWaiting_ && CanAfford());
}

void ChangeNicknameScreen::CheckTextCostStatus() const {
    const auto cost = Find<engine::Label>("cost");
    if (IsFree())
        cost.SetKey("PRICE_COINS_GIFT");
    else
        cost.SetMarkup(Util::InserThousandInToString(Constants::PRICE_CHANGE_USERNAME) + " <sprite=coin>");
    Root().Set("affordable", CanAfford());
}

void ChangeNicknameScreen::SaveChanges() {
    if (isWaiting_)
        return;
    typedName_ = Find<engine::Field>("newNickname").Text();
    // The backend trims a name as it takes it, so a name that only gained spaces at its ends has not changed.
    if (engine::Text::Trim(typedName_) == GlobalsManager::Settings().DisplayName) {
        refusedName_.clear();
        return engine::Flow::Send("UI", "Profile");
    }
    isWaiting_ = true;
    CheckButtonStatus();
    EventSystem::Raise(&IChangeNicknameRequest::OnChangeNickname, typedName_, IsFree());
}

void ChangeNicknameScreen::OnNicknameChanged(bool success, NicknameError error) {
    // The answer to another screen's request, such as the first start's name, is not this screen's change.
    if (!std::exchange(isWaiting_, false))
        return;
    if (success && CUser::accountData) {
        const int count = ++CUser::accountData->UsernameChanged;
        EventSystem::Raise(&IUpdateUsernameCallback::OnUpdateUsernameChangedCounter, count);
    }
    refusedName_ = success ? "" : typedName_;
    // After a refusal the player stays, with the name as typed, to mend it.
    if (engine::Flow::IsAt(kName) && success)
        PopupManager::Instance().Show("ChangeNicknameSuccess", {[] { engine::Flow::Send("UI", "Profile"); }});
    else if (engine::Flow::IsAt(kName))
        PopupManager::Instance().Show(NicknameRefusalPopup(error));
    CheckButtonStatus();
    CheckTextCostStatus();
}
