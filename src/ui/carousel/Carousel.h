#pragma once

#include "ui/carousel/CarouselSlot.h"
#include "ui/carousel/ICarouselItemPool.h"

enum class ECarouselEventType { Before, After };

/// A strip of recycled slots that the player drags sideways (Carousel.qml), or turns by a slot with the arrow keys. On
/// release it eases the nearest slot into the centre and selects it.
class Carousel : public ItemComponent {
public:
    using Slots = std::vector<CarouselSlot*>;

    struct SlotTemplate {
        std::string qmlFile;
        /// Adds whatever listens to a new slot.
        std::function<void(CarouselSlot&)> furnish;
    };

    /// `visibleSlots` is odd.
    Carousel(engine::Item root, SlotTemplate slotPrefab, int visibleSlots = 5);

    /// Rebuilds the strip with that item in the centre.
    void SetPool(std::shared_ptr<const ICarouselItemPool> pool, int selectedItemIndex);
    /// Eases by whole slots. A positive step moves the strip to the right, towards the pool's previous items.
    void MoveTo(int slotIncrement);
    void Click(CarouselSlot& slot) { onCarouselItemClicked.Emit(slot); }
    std::any FetchItem(int index) const;

    bool DragEnabled() const { return dragEnabled_; }
    void SetDragEnabled(bool enabled);
    CarouselSlot* Selected() const { return selected_.Get(); }
    bool IsDragging() const { return isDragging_; }
    bool IsAnimating() const { return isAnimating_; }

    // These take effect at the next rebuild.
    float SlotLocalScale = 1;
    float Spacing = 0;
    float VerticalOffset = 0; ///< Upwards.

    engine::Signal<CarouselSlot&> onCarouselItemSelected;
    engine::Signal<CarouselSlot&, bool /*selected*/> onCarouselItemSelectionChange;
    engine::Signal<CarouselSlot&> onCarouselItemClicked;
    /// Around each pass that moves slots.
    engine::Signal<ECarouselEventType, Carousel&, const Slots&> onCarouselSlotsPositionChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    void AddSlot(int column, int itemIndex);
    void Place(CarouselSlot& slot, float x) const;
    void Shift(float distance);
    void BeginDrag();
    void EndDrag();
    void Tap(float x);
    void Ease();
    void Select(CarouselSlot& slot);

    void UpdateLayout(bool force);
    bool UpdateSlotsOffset(bool force);
    void Recycle();
    void UpdateLayers() const;

    SlotTemplate slotPrefab_;
    int visibleSlots_;
    std::shared_ptr<const ICarouselItemPool> itemPool_;
    /// Nearest to the centre first. They are this object's children, and go only with it or in a rebuild.
    Slots slots_;
    engine::Weak<CarouselSlot> selected_;
    float slotDistance_ = 0;
    float halfWidth_ = 0;
    float animationCurrent_ = 0;
    float animationTarget_ = 0;
    bool dragEnabled_ = true;
    bool isDragging_ = false;
    bool isAnimating_ = false;
};
