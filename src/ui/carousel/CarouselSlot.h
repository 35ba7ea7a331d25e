#pragma once

#include "engine/core/Signal.h"
#include "ui/ItemComponent.h"

#include <any>

class Carousel;

/// One of a carousel's recycled places. What it shows is up to those who listen to it.
class CarouselSlot : public ItemComponent {
public:
    using ItemComponent::ItemComponent;

    Carousel* Owner() const;
    /// -1 until it is first set.
    int ItemIndex() const { return itemIndex_; }
    /// Fetches the item, unless it is the one shown.
    void SetItemIndex(int index);

    void Initialize(Carousel& owner);
    void OnPositionChange();

    /// From the carousel's centre, as of its last pass.
    engine::Vec2 Offset;
    float SiblingDistance = 0;

    engine::Signal<CarouselSlot&> onStart;
    /// `cell` counts the whole slot distances from the centre; `amount` falls from 1 to 0 across a cell; `side` is -1
    /// on the left, else 1.
    engine::Signal<CarouselSlot&, int /*cell*/, float /*amount*/, float /*side*/> onPositionChange;
    engine::Signal<> onCentering;
    engine::Signal<> onCentered;
    engine::Signal<const std::any& /*item*/, int /*index*/> onFetchItemRequested;

private:
    friend class Carousel;

    engine::Weak<Carousel> owner_;
    int itemIndex_ = -1;
    /// Of its middle from the carousel's centre, right now.
    float x_ = 0;
};
