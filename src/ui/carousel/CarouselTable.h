#pragma once

#include "foundation/events/AccountEvents.h"
#include "foundation/events/Subscribed.h"
#include "ui/carousel/Carousel.h"
#include "ui/carousel/CarouselSlotTable.h"
#include "ui/layout/AspectRatioUtils.h"

#include <map>

class DrapeContainer;
class TableParchment;

/// The home page's table picker (CarouselTable.qml, which scales itself into whatever room it is given): a ring of the
/// free table and the three premium ones. The table that settles in the centre becomes
/// `Shared::CGlobals::TYPE_TABLE_SINGLE`; a tap on a neighbour brings it there.
class CarouselTable : public Subscribed<ItemComponent>, public IDataDeletion, public IAspectRatioValuesChanged {
public:
    using Subscribed::Subscribed;

    /// Rebuilds the strip with that table in the centre; with a negative index, the one chosen last.
    void Initialize(int itemIndex = -1);

    /// For its events. A listener is called after this class has taken in the selection.
    Carousel& GetCarousel() const { return *carousel_; }
    /// Both are null before `Initialize`. A slot's item index is its table's number, 0 for the free one.
    CarouselSlot* SelectedSlot() const { return selectedSlot_.Get(); }
    CarouselSlotTable* SelectedSlotTable() const;

    bool OnlineMode() const { return onlineMode_; }
    void SetOnlineMode(bool online);
    /// Shows the centre table alone, and holds the strip still.
    bool OnboardingMode() const { return onBoardingMode_; }
    void SetOnboardingMode(bool onboarding);

    /// -1 for an item that has not played yet.
    int GetLastAnimation(const std::string& itemId) const;
    void SetLastAnimation(const std::string& itemId, int animation) { lastItemAnimation_[itemId] = animation; }

    /// A slot that is less than one slot distance from the centre has moved.
    void OnPositionChanged(CarouselSlot& slot, const CarouselSlotTable& slotTable, float amount, float side);
    void OnLanguageUpdate() { RefreshInfo(); }
    void DeleteData() override;
    void OnAspectRatioValuesChanged(AspectRatioType type, const AspectRatioValues& values) override;

protected:
    void Awake() override;

private:
    static int PreviousSelection();

    void ListenToCarousel();
    void OnSelected(CarouselSlot& slot);
    void OnClicked(const CarouselSlot& slot);
    void OnSlotsPositionChanged(ECarouselEventType type);
    void UpdateInfo(CarouselSlot& slot);
    void RefreshInfo();

    std::shared_ptr<const ICarouselItemPool> itemPool_;
    engine::Weak<Carousel> carousel_;
    engine::Weak<DrapeContainer> drapeContainer_;
    engine::Weak<TableParchment> parchment_;
    engine::Weak<CarouselSlot> selectedSlot_;
    /// The slot whose table the parchment shows.
    engine::Weak<CarouselSlot> infoSlot_;
    /// What the tables near the centre have asked of the drape in this pass.
    engine::Vec2 drapeGrowth_;
    std::map<std::string, int> lastItemAnimation_;
    bool onBoardingMode_ = false;
    bool onlineMode_ = true;
};

/// Stretches a tap area over the centre table by the screen shape's "scaleX" and "scaleY".
class CarouselInvisibleButton : public ItemComponent, public IAspectRatioValuesChanged {
public:
    explicit CarouselInvisibleButton(engine::Item root) : ItemComponent(std::move(root)) {}

    void OnAspectRatioValuesChanged(AspectRatioType type, const AspectRatioValues& values) override;
};
