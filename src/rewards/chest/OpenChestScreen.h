#pragma once

#include "ui/views/ViewBase.h"

/// Hands over the rewards of `ChestRewardViewModel`. Whoever filled that has already settled them with the backend.
class OpenChestScreen : public ViewBase {
public:
    OpenChestScreen();

    void EnterScreen() override;
    void LeaveScreen() override;
    void OpenChestView(bool open);
    void CloseScreen();

protected:
    void AwakeScreen() override;

private:
    void CreateRows();
    void OpenChest();
    void SetClosable(bool closable);

    /// The parent of this showing's rows.
    engine::Weak<engine::SceneObject> rows_;
    bool canPlayCoinsParticle_ = false;
    bool canPlayPremiumParticle_ = false;
};
