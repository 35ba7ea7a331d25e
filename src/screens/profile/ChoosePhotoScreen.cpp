/*
 * Shows the avatars in a grid with a large preview, and stores the chosen one on confirmation. A
 * tap on an ItemList comes back through SetPreviewFrame, which keeps the name in selectedItemName_
 * and renews the question asked on Back. Account changes redraw the existing items from the
 * catalogue without losing that pick.
 */
#include "screens/profile/ChoosePhotoScreen.h"

#include "engine/views/Flow.h"
#include "foundation/events/SaveEvents.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"
#include "screens/profile/ItemList.h"
#include "screens/profile/SaveQuestion.h"

#include <algorithm>

namespace {

bool IsFacebook(const ListItemType& avatar) {
    return avatar.serverName == UserGlobals::FACEBOOK_AVATARNAME;
}

} // namespace

ChoosePhotoScreen::ChoosePhotoScreen()
    : Subscribed("screens/profile/ChoosePhotoScreen.qml",
                 TopBarItemsVisibility{.ShowBack = true, .ShowBackground = true}) {}

void ChoosePhotoScreen::AwakeScreen() {
    OnClick("confirm", [this] { SaveChanges(); });
}

void ChoosePhotoScreen::EnterScreen() {
    ViewBase::EnterScreen();
    // Must precede FillGrid and RefreshItems, which both mark the item of this name. It also drops
    // a pick left unsaved on an earlier visit.
    selectedItemName_ = GlobalsManager::Globals().ProfilePictureServerName();
    FillGrid();
    RefreshItems();
}

void ChoosePhotoScreen::LeaveScreen() {
    AskToSaveOnBack(false);
}

void ChoosePhotoScreen::FillGrid() {
    auto avatars = GlobalsManager::Globals().GetAvatars().GetList();
    // Brings the Facebook picture to the front and keeps the others in order: a, Facebook, b
    // becomes Facebook, a, b.
    std::stable_partition(avatars.begin(), avatars.end(), [](const auto& avatar) { return IsFacebook(*avatar); });
    const auto addItem = [this](const ListItemType& avatar, bool selected, std::string_view qmlFile,
                                const engine::List& grid) {
        engine::SceneObject& item = Object().CreateChild(avatar.serverName);
        item.Add<ItemList>(grid.Add(qmlFile), *this).SetupItem(avatar, selected);
        // Added after ItemList, because the opener looks up that component on the same object as
        // it awakes.
        if (IsFacebook(avatar))
            item.Add<ItemListFacebookOpener>();
    };
    FillList(avatars, GetListContainer(), ItemList::kQmlFile, addItem, selectedItemName_);
}

void ChoosePhotoScreen::RefreshItems() {
    const UserGlobals& choices = GlobalsManager::Globals();
    for (ItemList* item : Object().GetAllInChildren<ItemList>())
        item->SetupItem(*choices.GetAvatar(item->ServerName()), item->ServerName() == selectedItemName_);
    // An account change can arrive while another view is open. The items may be updated then, but
    // SetPreviewFrame would also set the question on Back.
    if (!IsOpen())
        return;
    Find("preview").Set("frame", choices.ProfileFrame());
    SetPreviewFrame(choices.GetAvatar(selectedItemName_)->image, selectedItemName_);
}

void ChoosePhotoScreen::SetPreviewFrame(const engine::Picture& picture, const std::string& itemName) {
    Find("preview").Set("avatar", picture);
    selectedItemName_ = itemName;
    AskToSaveOnBack(itemName != GlobalsManager::Globals().ProfilePictureServerName(), Guard([this] { SaveChanges(); }));
}

void ChoosePhotoScreen::SaveChanges() {
    // Stored before the save request and the top bar update, so that both come after the new
    // choice.
    GlobalsManager::Globals().SetProfileAvatar(selectedItemName_);
    EventSystem::Raise(&IGeneralSaveRequest::Save);
    engine::Flow::Send("UI", "Profile");
    TopBar::Instance()->UpdateProfile();
}

void ChoosePhotoScreen::OnAccountStatusChange(const UserLogData& data) {
    if (!data.isLoggedFacebook && !data.isLoggedDevice)
        return;
    // The grid is filled on entry, so before the first one there are no items to refresh.
    if (HasEnteredOnce())
        RefreshItems();
    else
        CLog::Log("Game", "ChoosePhotoScreen items list is null, unable to update items!");
}
