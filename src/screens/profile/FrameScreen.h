#pragma once

#include "ui/views/ViewBase.h"

/// The choice of the frame round the player's picture.
class FrameScreen : public ViewBase {
public:
    FrameScreen();

    engine::List GetListContainer() const override { return Find<engine::List>("grid"); }
    void EnterScreen() override;
    void LeaveScreen() override;

    void PreviewFrame(const ListItemType& frame);
    void SaveChanges();

protected:
    void AwakeScreen() override;

private:
    void ShowFrames();
    /// A frame may have been earned since the login.
    void RefreshLocks();

    std::string selectedItemName_;
};
