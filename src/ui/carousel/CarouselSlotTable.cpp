/*
 * Turns one slot's signals into properties of that slot's root item. A fetched item first resets
 * the view to closed and settles the lock; later position changes open, close and fade it. Within
 * the centre cell it also reports to the `CarouselTable`, which sums the drape's growth and
 * chooses the table to describe.
 */
#include "ui/carousel/CarouselSlotTable.h"

#include "cardtable/audio/AudioManager.h"
#include "cardtable/audio/AudioManagerHelper.h"
#include "cardtable/tables/ConfigTables.h"
#include "foundation/log/CLog.h"
#include "ui/animation/Attention.h"
#include "ui/carousel/CarouselTable.h"

namespace {

/// A table opens once it is more than halfway to the centre.
constexpr float kOpenAmount = 0.5F;
constexpr float kPopDelay = 0.1F;
constexpr float kLockShakeDegrees = 20;

} // namespace

CarouselSlotTable::CarouselSlotTable(CarouselSlot& slot, CarouselTable& carouselTable)
    : ItemComponent(slot.Root()), slot_(slot), carouselTable_(carouselTable) {}

void CarouselSlotTable::Awake() {
    slot_->onFetchItemRequested.Connect(*this,
                                        [this](const std::any& item, int index) { OnFetchItemRequested(item, index); });
    slot_->onPositionChange.Connect(
        *this, [this](CarouselSlot&, int cell, float amount, float side) { OnPositionChanged(cell, amount, side); });
}

std::optional<DrapeSettings> CarouselSlotTable::DrapeSettings() const {
    if (!currentItem_)
        return std::nullopt;
    // The `::` is needed because, inside the class, the method's name hides the type's.
    return ::DrapeSettings{{}, currentItem_->drapeSize};
}

void CarouselSlotTable::Select(bool selected) {
    Root().Set("selected", selected);
}

void CarouselSlotTable::DoLockAnimation() {
    if (!isLocked_)
        return;
    // A shake still under way ends first, so that two never turn the lock at once.
    lockShake_.Stop();
    lockShake_ = PunchAndShake(*this, Find("lock"), kLockShakeDegrees);
}

void CarouselSlotTable::OnSelected() const {
    engine::Console::Info("CarouselSlotTable.OnSelected()");
}

void CarouselSlotTable::OnFetchItemRequested(const std::any& item, int index) {
    CLog::Log("Game", fmt::format("OnFetchItemRequested({})", index));
    // The pointer form of `any_cast` gives null instead of throwing, so an empty item leaves the
    // slot without a table, and locked.
    const auto* table = std::any_cast<CarouselTableItem>(&item);
    currentItem_ = table ? std::optional(*table) : std::nullopt;
    // With the flag down, the next position change can run `Open` afresh for the new table.
    isOpened_ = false;
    Root().Set("open", false);
    Root().Set("table", table ? table->tableCode : "");
    CheckLockedState();
}

void CarouselSlotTable::CheckLockedState() {
    const auto table = currentItem_ ? ConfigTables::GetTableData(currentItem_->tableCode) : nullptr;
    isLocked_ = !table || !table->isUnlocked;
    Root().Set("locked", isLocked_);
}

void CarouselSlotTable::OnPositionChanged(int cell, float amount, float side) {
    const bool onboarding = carouselTable_->OnboardingMode();
    // Cell 1 fades with distance: 1.25 slots away gives an opacity of 0.75. From cell 2 on nothing
    // shows, and in onboarding neither does cell 1.
    if (cell > 0) {
        Close();
        Root().Set("nearness", 0);
        Root().SetOpacity(cell > 1 || onboarding ? 0 : amount);
        return;
    }

    // At exactly half, neither branch runs and the slot stays as it was.
    if (amount > kOpenAmount)
        Open();
    else if (amount < kOpenAmount)
        Close();
    Root().Set("nearness", amount);
    Root().SetOpacity(onboarding && amount < kOpenAmount ? 0 : 1);
    // Comes last because the carousel table reads `IsLocked`, which `Open` and `Close` may just
    // have refreshed.
    carouselTable_->OnPositionChanged(*slot_, *this, amount, side);
}

void CarouselSlotTable::Open() {
    if (std::exchange(isOpened_, true))
        return;
    CheckLockedState();
    SetupAnimation();
    Root().Set("open", true);

    // A slot that opens while the strip is neither dragged nor eased stays silent.
    if (const Carousel* carousel = slot_->Owner(); carousel->IsAnimating() || carousel->IsDragging()) {
        AudioManager::Play(AudioManagerHelper::Swipe());
        AudioManager::Play(AudioManagerHelper::SwipePop, kPopDelay);
    }
}

void CarouselSlotTable::Close() {
    if (!std::exchange(isOpened_, false))
        return;
    CheckLockedState();
    Root().Set("open", false);
}

void CarouselSlotTable::SetupAnimation() {
    if (!currentItem_ || currentItem_->animations == 0)
        return;
    // The first turn gives -1 + 1 = 0, and with 5 animations 4 is followed by 0. The count is kept
    // by item name in the carousel table, so it carries on whichever slot shows the item.
    const int next = (carouselTable_->GetLastAnimation(currentItem_->name) + 1) % currentItem_->animations;
    Root().Set("animation", next);
    carouselTable_->SetLastAnimation(currentItem_->name, next);
}
