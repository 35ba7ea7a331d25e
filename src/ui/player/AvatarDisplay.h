#pragma once

#include "ui/ItemComponent.h"

class AvatarFrameUI;

/// The player's avatar, name, level and experience. AvatarDisplay.qml has them all; any other root may hold some of
/// "avatarFrame" (a `FramedAvatar`), "userName", "userLevel", "userExperience" (a `ProgressBar`) and
/// "userExperienceLabel".
class AvatarDisplay : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "ui/player/AvatarDisplay.qml";

    using ItemComponent::ItemComponent;

    void UpdateValues();
    /// Takes experience totals. The bar is empty when the level has no length.
    void UpdateExperienceSlider(int experience, int levelStart, int nextLevel);
    void UpdateExperienceLabel();

    /// Clear it on a widget that shows someone else, so that `TopBar::UpdateProfile` passes it by.
    bool followsPlayer = true;

protected:
    void Awake() override;

private:
    engine::Weak<AvatarFrameUI> avatarFrame_;
};
