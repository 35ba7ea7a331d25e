#pragma once

#include "ui/ItemComponent.h"

/// Shows the player's picture in the player's frame, on a `FramedAvatar` item.
class AvatarFrameUI : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// With a frame's server name, shows that frame instead of the player's own.
    void UpdateUI(std::string_view previewFrame = "");

protected:
    void OnEnable() override { UpdateUI(); }
};
