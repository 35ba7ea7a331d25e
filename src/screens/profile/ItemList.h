#pragma once

#include "foundation/events/AccountEvents.h"
#include "ui/ItemComponent.h"

struct ListItemType;
class ViewBase;

/// One picture of the photo grid.
class ItemList : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "screens/profile/ItemList.qml";

    /// `screen` owns the grid, and has its items as children.
    ItemList(engine::Item tile, ViewBase& screen);

    void SetupItem(const ListItemType& avatar, bool selected);
    void SetPicture(const engine::Picture& picture);
    /// Marks this item alone, and has the screen preview it.
    void SelectItem() const;
    const std::string& ServerName() const { return itemServerName_; }

protected:
    void Awake() override;

private:
    engine::Weak<ViewBase> screen_;
    std::string itemServerName_;
    engine::Picture picture_;
};

/// Beside an `ItemList`: a tap on it offers to connect Facebook, and it then shows the player's picture there.
class ItemListFacebookOpener : public engine::Component, public IFacebookImageStatusCallback {
public:
    static void ConnectToFacebook();
    void OnImageDownloaded() override;

protected:
    void Awake() override;
};
