#pragma once

#include "ui/ItemComponent.h"

// Each shows one of the player's present choices, and refreshes it whenever it is enabled.

/// The deck, on a `Picture`.
class CardsTypeUI : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};

/// The icons of the match length and of the variant's special rules (GameStyleUI.qml).
class GameStyleUI : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};
