/*
 * Moves a fixed set of slots along a strip and gives them new items as they wrap around, so a pool
 * of any length needs only `visibleSlots_` widgets. Drags, taps and keys change the slots' `x_`,
 * either directly or through an easing that `Update` advances. `UpdateLayout` then publishes the
 * positions, recycles slots beyond the edges and sorts the rest. Between layouts `slots_` runs
 * from the centre outwards, so its front is the slot nearest the centre, which the easing and the
 * selection rely on.
 */
#include "ui/carousel/Carousel.h"

#include "engine/core/Time.h"
#include "engine/system/Input.h"

#include <algorithm>
#include <cmath>

namespace {

/// The distance at which the easing jumps to its target.
constexpr float kNearThreshold = 0.1F;
/// The share of the distance that the easing leaves after each fixed step of time.
constexpr float kRemainderPerStep = 0.8F;
// A smaller move than this raises no position events and leaves the layout alone.
constexpr float kUnmoved = 1e-5F;

} // namespace

Carousel::Carousel(engine::Item root, SlotTemplate slotPrefab, int visibleSlots)
    : ItemComponent(std::move(root)), slotPrefab_(std::move(slotPrefab)), visibleSlots_(visibleSlots) {}

void Carousel::Awake() {
    using Values = engine::Value::List;
    Root().On("dragBegan", *this, [this] { BeginDrag(); });
    Root().On("dragged", *this, [this](const Values& values) {
        if (isDragging_)
            Shift(values.at(0).AsFloat());
    });
    Root().On("dragEnded", *this, [this] { EndDrag(); });
    Root().On("tapped", *this, [this](const Values& values) { Tap(values.at(0).AsFloat()); });
    // The arrows turn the strip as a swipe would, where a swipe could.
    engine::Input::OnKey(*this, engine::Layer::Views, [this](engine::Key key) {
        if ((key != engine::Key::Left && key != engine::Key::Right) || !dragEnabled_ || !Root().IsReachable())
            return false;
        // Left pushes the strip one slot to the right, which brings the previous item to the
        // centre.
        MoveTo(key == engine::Key::Left ? 1 : -1);
        return true;
    });
}

// Rebuilds the strip from nothing. A null pool, or fewer than one visible slot, leaves the
// carousel empty.
void Carousel::SetPool(std::shared_ptr<const ICarouselItemPool> pool, int selectedItemIndex) {
    itemPool_ = std::move(pool);
    isDragging_ = false;
    isAnimating_ = false;
    // Forgotten before the slots go, so that the first `Select` below reports no deselection of a
    // destroyed slot.
    selected_ = nullptr;
    for (const CarouselSlot* slot : std::exchange(slots_, {})) {
        // The slot was not made by `ItemComponent::Create`, so its item has to be destroyed
        // separately from its object.
        slot->Root().Destroy();
        slot->Object().Destroy();
    }
    if (!itemPool_ || visibleSlots_ < 1)
        return;

    for (int number = 0; number < visibleSlots_; ++number) {
        // Numbers 0 to 4 give the columns 0, -1, 1, -2, 2. The slots are thus created from the
        // centre outwards, and the front one holds the selected item.
        const int column = number % 2 == 0 ? number / 2 : -(number + 1) / 2;
        AddSlot(column, itemPool_->NormalizeIndex(selectedItemIndex + column));
    }
    // The distance from the centre at which a slot wraps around. With a slot distance of 100, a
    // spacing of 10 and 5 slots it is 245, so the outer slots at 200 stay.
    halfWidth_ = (slotDistance_ * static_cast<float>(visibleSlots_) - Spacing) / 2;
    Select(*slots_.front());
    // Forced, because the offsets already equal the positions and the slots would otherwise not be
    // notified.
    UpdateLayout(true);
}

void Carousel::AddSlot(int column, int itemIndex) {
    auto& slot = Object().CreateChild("CarouselSlot").Add<CarouselSlot>(Find("slots").Create(slotPrefab_.qmlFile));
    slots_.push_back(&slot);
    const engine::Vec2 size = slot.Root().Size();
    // Taken anew from each slot, which presumes that the template gives them all the same width.
    slotDistance_ = size.x + Spacing;
    slot.Root().SetScale(SlotLocalScale);
    slot.Root().Set("y", -VerticalOffset - size.y / 2);
    slot.SiblingDistance = slotDistance_;
    slot.Offset = {slotDistance_ * static_cast<float>(column), VerticalOffset};
    Place(slot, slot.Offset.x);

    // Runs before `Initialize` and `SetItemIndex`, so that what it adds is in place when the slot
    // gets its item.
    if (slotPrefab_.furnish)
        slotPrefab_.furnish(slot);
    slot.Initialize(*this);
    slot.SetItemIndex(itemIndex);
}

std::any Carousel::FetchItem(int index) const {
    return itemPool_ ? itemPool_->Fetch(index) : std::any();
}

// `x_` is the slot's centre measured from the middle of the strip, while the item is placed by its
// left edge: a slot 90 wide at 0 gets -45.
void Carousel::Place(CarouselSlot& slot, float x) const {
    slot.x_ = x;
    slot.Root().Set("x", x - slot.Root().Get("width").AsFloat() / 2);
}

// Leaves `Offset` behind on purpose: its difference from `x_` is how `UpdateSlotsOffset` notices a
// move.
void Carousel::Shift(float distance) {
    for (CarouselSlot* slot : slots_)
        Place(*slot, slot->x_ + distance);
}

void Carousel::SetDragEnabled(bool enabled) {
    if (std::exchange(dragEnabled_, enabled) == enabled)
        return;
    isDragging_ = false;
    // Returns at once when dragging has just been switched off; when it has been switched on, this
    // eases the nearest slot to the centre.
    EndDrag();
    UpdateLayout(true);
}

void Carousel::BeginDrag() {
    isDragging_ = dragEnabled_ && !slots_.empty();
}

void Carousel::EndDrag() {
    if (!dragEnabled_ || slots_.empty())
        return;
    // The pointer may have moved since the last frame.
    UpdateLayout(false);
    isDragging_ = false;
    isAnimating_ = true;
    animationCurrent_ = 0;
    // The way the strip has to travel, so its sign is opposite to the slot's position: a slot at
    // 30 needs -30.
    animationTarget_ = -slots_.front()->x_;
    slots_.front()->onCentering.Emit();
}

// `x` is measured from the middle of the strip, like `x_`. On the border between two slots, the
// one nearer the centre in the list wins.
void Carousel::Tap(float x) {
    for (CarouselSlot* slot : slots_)
        if (std::abs(x - slot->x_) <= slotDistance_ / 2)
            return Click(*slot);
}

void Carousel::MoveTo(int slotIncrement) {
    if (!dragEnabled_ || slots_.empty())
        return;
    // From rest or out of a drag, the move starts at the nearest slot. During an easing the step
    // is added to the target instead, so quick presses add up: with a slot distance of 100, two
    // presses from rest aim for 200.
    if (std::exchange(isDragging_, false) || !isAnimating_) {
        animationCurrent_ = 0;
        animationTarget_ = -slots_.front()->x_;
    }
    animationTarget_ += slotDistance_ * static_cast<float>(slotIncrement);
    isAnimating_ = true;
}

void Carousel::Update() {
    if (isDragging_)
        UpdateLayout(false);
    else if (isAnimating_)
        Ease();
}

void Carousel::Ease() {
    // Eased every frame: fixed steps would beat against the display's rate.
    const float remainder = std::pow(kRemainderPerStep, engine::Time::Delta() / engine::Time::kFixedDelta);
    // For a frame as long as one fixed step, 0.8 of the distance remains: from 0 towards 100 this
    // gives 20, and the next such frame 36.
    float next = engine::Lerp(animationTarget_, animationCurrent_, remainder);
    const bool arrived = std::abs(animationTarget_ - next) <= kNearThreshold;
    if (arrived) {
        // Lands exactly on the target, so small remainders do not build up over many moves.
        next = animationTarget_;
        isAnimating_ = false;
    }
    // `animationCurrent_` counts the travel since the easing began, so the slots are moved by the
    // difference alone. That lets `Recycle` relocate a slot midway without disturbing the easing.
    Shift(next - std::exchange(animationCurrent_, next));
    UpdateLayout(false);
    if (!arrived)
        return;

    // The layout has just been brought up to date, so the front is the slot that arrived.
    CarouselSlot& centred = *slots_.front();
    centred.onCentered.Emit();
    Select(centred);
}

// Choosing the selected slot again raises nothing. Otherwise the former slot, if it still exists,
// is reported as deselected before the new one is announced.
void Carousel::Select(CarouselSlot& slot) {
    const engine::Weak<CarouselSlot> former = std::exchange(selected_, slot);
    if (former == &slot)
        return;
    if (former)
        onCarouselItemSelectionChange.Emit(*former, false);
    onCarouselItemSelectionChange.Emit(slot, true);
    onCarouselItemSelected.Emit(slot);
}

void Carousel::UpdateLayout(bool force) {
    if (slots_.empty() || !UpdateSlotsOffset(force))
        return;
    Recycle();
    // `Recycle` leaves the slots ordered from left to right; this restores the order from the
    // centre outwards.
    std::ranges::stable_sort(slots_, {}, [](const CarouselSlot* slot) { return std::abs(slot->x_); });
    UpdateLayers();
}

bool Carousel::UpdateSlotsOffset(bool force) {
    // One slot is enough for the test, since `Shift` moves them all by the same distance.
    if (!force && std::abs(slots_.front()->x_ - slots_.front()->Offset.x) < kUnmoved)
        return false;

    const Slots slots = slots_;
    onCarouselSlotsPositionChanged.Emit(ECarouselEventType::Before, *this, slots);
    // All offsets first, so that a listener can compare one slot with another.
    for (CarouselSlot* slot : slots)
        slot->Offset.x = slot->x_;
    for (CarouselSlot* slot : slots)
        slot->OnPositionChange();
    onCarouselSlotsPositionChanged.Emit(ECarouselEventType::After, *this, slots);
    return true;
}

// Moves slots that have passed one edge to the other end and gives them the item that follows
// there. Sorting from left to right first makes the front and the back the two ends of the strip.
void Carousel::Recycle() {
    std::ranges::stable_sort(slots_, {}, &CarouselSlot::x_);
    const auto moveBeside = [this](CarouselSlot& leaving, const CarouselSlot& end, int side) {
        const int endIndex = end.ItemIndex();
        Place(leaving, end.x_ + slotDistance_ * static_cast<float>(side));
        // A slot that comes back to the centre with another item must be selected anew.
        if (selected_ == &leaving) {
            selected_ = nullptr;
            onCarouselItemSelectionChange.Emit(leaving, false);
        }
        // The new item continues from the neighbour's, not from the slot's own: beside an end slot
        // with item 4, a slot placed on the right gets `GetNext(4)`.
        leaving.SetItemIndex(side > 0 ? itemPool_->GetNext(endIndex) : itemPool_->GetPrevious(endIndex));
    };

    int moved = 0;
    // The count limits a long jump to one move per slot in each layout.
    for (; moved < visibleSlots_ && slots_.front()->x_ < -halfWidth_; ++moved) {
        moveBeside(*slots_.front(), *slots_.back(), 1);
        // Keeps the order from left to right, so the next pass finds the new ends without sorting
        // again.
        std::rotate(slots_.begin(), slots_.begin() + 1, slots_.end());
    }
    // A slot just moved to the right may lie beyond that edge, and the second loop would send it
    // straight back. With slots 100 apart and an edge at 245, one leaving at -250 lands at 250.
    if (moved > 0)
        return;
    for (; moved < visibleSlots_ && slots_.back()->x_ > halfWidth_; ++moved) {
        moveBeside(*slots_.back(), *slots_.front(), -1);
        std::rotate(slots_.begin(), slots_.end() - 1, slots_.end());
    }
}

void Carousel::UpdateLayers() const {
    int place = 0;
    // The slots get the layers 0, -1, -1, -2, -2 from the centre outwards, so nearer ones cover
    // those farther out and each pair of neighbours shares a layer.
    for (const CarouselSlot* slot : slots_)
        slot->Root().Set("z", -(++place / 2));
}
