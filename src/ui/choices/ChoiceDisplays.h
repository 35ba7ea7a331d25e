#pragma once

#include "foundation/events/PlayerEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/ItemComponent.h"

// Each shows one of the player's present choices. A screen calls `UpdateUI` when it is entered.

/// The deck, on a `Picture`.
class CardsTypeUI : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};

/// The rule variant above the match length, on a `Label`. It follows them and the language by itself.
class GameModeUI : public Subscribed<ItemComponent>, public IRulesChange {
public:
    using Subscribed::Subscribed;

    void UpdateUI();
    void OnRulesChanged(const std::string&, const std::string&) override { UpdateUI(); }

protected:
    void Awake() override;
};

/// The icons of the match length and of the variant's special rules (GameStyleUI.qml).
class GameStyleUI : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    void UpdateUI();

protected:
    void OnEnable() override { UpdateUI(); }
};
