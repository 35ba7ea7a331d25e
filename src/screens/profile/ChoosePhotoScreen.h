/*
 * Declares the photo view, which serves its ItemList tiles as grid owner and preview target, and
 * listens for account changes that may alter the pictures.
 */
#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/views/ViewBase.h"

/// The choice of the player's picture.
class ChoosePhotoScreen : public Subscribed<ViewBase>, public IAccountStatusChangeCallback {
public:
    ChoosePhotoScreen();

    engine::List GetListContainer() const override { return Find<engine::List>("grid"); }
    void SetPreviewFrame(const engine::Picture& picture, const std::string& itemName) override;
    void EnterScreen() override;
    void LeaveScreen() override;
    void SaveChanges();

    void OnAccountStatusChange(const UserLogData& data) override;

protected:
    void AwakeScreen() override;

private:
    void FillGrid();
    void RefreshItems();

    // The avatar now previewed; it becomes the player's picture in SaveChanges.
    std::string selectedItemName_;
};
