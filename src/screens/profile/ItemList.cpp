/*
 * Runs one photo tile, and the extra behaviour of the Facebook one. ItemList holds the name and
 * picture it hands to the screen on a tap, while ItemListFacebookOpener sits on the same object
 * and replaces that picture once it has been downloaded.
 */
#include "screens/profile/ItemList.h"

#include "foundation/events/EventSystem.h"
#include "foundation/player/GlobalsManager.h"
#include "ui/views/ViewBase.h"

ItemList::ItemList(engine::Item tile, ViewBase& screen) : ItemComponent(std::move(tile)), screen_(screen) {}

void ItemList::Awake() {
    Root().As<engine::Button>().OnClick(*this, [this] { SelectItem(); });
}

void ItemList::SetupItem(const ListItemType& avatar, bool selected) {
    itemServerName_ = avatar.serverName;
    Root().SetName(avatar.serverName);
    Root().Set("selected", selected);
    SetPicture(avatar.image);
}

void ItemList::SetPicture(const engine::Picture& picture) {
    // Kept as well as shown, because SelectItem passes this copy on: a tap after a download
    // previews the new picture.
    picture_ = picture;
    Root().Set("photo", picture);
}

void ItemList::SelectItem() const {
    for (const ItemList* item : screen_->Object().GetAllInChildren<ItemList>())
        item->Root().Set("selected", item == this);
    screen_->SetPreviewFrame(picture_, itemServerName_);
}

void ItemListFacebookOpener::Awake() {
    // Needs the ItemList to be on this object already, as its tile is the one that gets the second
    // click action.
    const auto tile = Object().Get<ItemList>()->Root().As<engine::Button>();
    tile.Set("facebook", true);
    tile.OnClick(*this, ConnectToFacebook);
    EventSystem::Subscribe(this);
}

void ItemListFacebookOpener::ConnectToFacebook() {
    // Once Facebook is connected, a tap asks for no further connection.
    if (!GlobalsManager::Settings().LogData.isLoggedFacebook)
        EventSystem::Raise(&IAccountStatusCallbacks::ConnectFacebook);
}

void ItemListFacebookOpener::OnImageDownloaded() {
    Object().Get<ItemList>()->SetPicture(GlobalsManager::Globals().GetFacebookImage());
}
