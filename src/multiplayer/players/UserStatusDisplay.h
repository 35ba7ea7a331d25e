#pragma once

#include "ui/ItemComponent.h"
#include "ui/layout/AspectRatioUtils.h"

class AvatarDisplay;

/// A small panel about one player: the player themselves in the lobby, the opponent in an online match. The
/// opponent's has buttons to befriend and to block them. Its item is a UserStatusDisplay.qml.
class UserStatusDisplay : public ItemComponent, public IAspectRatioValuesChanged {
public:
    using ItemComponent::ItemComponent;

    void SetUp(bool isPlayer);
    void SetupFriendsButtons(bool show) const;
    void SetVisibility(bool show) const;
    /// The opponent's panel says, under their name, that the computer plays their cards.
    void ShowPlayedByComputer(bool shown) const;
    /// Moves the panel to the value "top", if there is one.
    void OnAspectRatioValuesChanged(AspectRatioType type, const AspectRatioValues& values) override;

    void DoBlockFoe();
    void DoAddFoeToFriend();

protected:
    void Awake() override;

private:
    void ShowPlayer() const;
    void ShowFoe() const;
    void HideButtonsAbout(const std::string& foeId) const;

    engine::Weak<AvatarDisplay> avatarDisplay_;
};
