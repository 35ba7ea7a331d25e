#pragma once

#include "ui/ItemComponent.h"

/// The part of a table's unlock popup that shows its character and the kinds of reward that it gives. The popup's
/// texts are the table's name, the coins and the gems.
class PopupUnlockTable : public ItemComponent {
public:
    static constexpr const char* kPlain = "PopupUnlockTable";
    static constexpr const char* kWithReward = "PopupUnlockTableWithReward";

    struct Rewards {
        bool Currency1 = false;
        bool Currency2 = false;
    };

    using ItemComponent::ItemComponent;

    /// Makes both popups known to `engine::Popup::Get`.
    static void Define();

    /// The code's case does not matter. A table without a character shows none.
    void Initialize(Rewards rewards, std::string_view characterShortcode) const;
};
