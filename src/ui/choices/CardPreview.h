#pragma once

#include "ui/ItemComponent.h"
#include "ui/choices/ItemUnit.h"

/// A deck's back and three of its cards (CardPreview.qml). It starts empty.
class CardPreview : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    /// Anything but a deck hides the cards.
    void SetCardPreview(const CatalogueEntry& entry);
    void SetCardDisplay(bool show);

protected:
    void Awake() override { SetCardDisplay(false); }
};
