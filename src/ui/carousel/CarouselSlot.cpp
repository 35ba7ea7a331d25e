/*
 * Ties a slot to its carousel and turns changes of index and offset into signals. `Initialize`
 * comes before the first `SetItemIndex`, which fetches through the owner.
 */
#include "ui/carousel/CarouselSlot.h"

#include "ui/carousel/Carousel.h"

#include <cmath>

Carousel* CarouselSlot::Owner() const {
    return owner_.Get();
}

void CarouselSlot::Initialize(Carousel& owner) {
    owner_ = owner;
    onStart.Emit(*this);
}

void CarouselSlot::SetItemIndex(int index) {
    if (std::exchange(itemIndex_, index) != index)
        onFetchItemRequested.Emit(owner_->FetchItem(index), index);
}

void CarouselSlot::OnPositionChange() {
    if (SiblingDistance <= 0)
        return;
    // With siblings 200 apart, an offset of -250 gives 1.25: cell 1, amount 0.75, side -1.
    const float distance = std::abs(Offset.x) / SiblingDistance;
    const float cell = std::floor(distance);
    onPositionChange.Emit(*this, static_cast<int>(cell), 1 - (distance - cell), Offset.x >= 0 ? 1.0F : -1.0F);
}
