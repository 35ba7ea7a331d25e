/*
 * Joins a carousel, a drape and a parchment into the table picker. Each pass of the strip clears
 * the drape's growth, lets the slots near the centre add their shares and compete for the
 * parchment, then hands the sum to the drape. A settled selection goes into
 * `Shared::CGlobals::TYPE_TABLE_SINGLE`, where a later `Initialize` without an index finds it
 * again. `Awake` has to run before `Initialize`, since it makes both the pool and the carousel.
 */
#include "ui/carousel/CarouselTable.h"

#include "cardtable/tables/ConfigTables.h"
#include "cardtable/tables/SharedGlobals.h"
#include "engine/core/Text.h"
#include "engine/system/Localization.h"
#include "foundation/log/CLog.h"
#include "ui/carousel/CarouselItemPoolTable.h"
#include "ui/carousel/DrapeContainer.h"
#include "ui/carousel/TableParchment.h"
#include "ui/layout/AspectRatioHandlers.h"

#include <cmath>

namespace {

// The order counts: an item's position is the number from which `TableParchment::TableCode` builds
// its code, so "premium2" has to stay at index 2.
std::shared_ptr<const ICarouselItemPool> MakePool() {
    constexpr int kAnimations = 5;
    auto pool = std::make_shared<CarouselItemPoolTable<CarouselTableItem>>();
    pool->Add(CarouselTableItem{"CarouselTableEmpty", "free", 0, {1, 1}});
    pool->Add(CarouselTableItem{"CarouselCharacterMaestro", "premium1", kAnimations, {1.03F, 1.02F}});
    pool->Add(CarouselTableItem{"CarouselCharacterPeste", "premium2", kAnimations, {1.06F, 1.04F}});
    pool->Add(CarouselTableItem{"CarouselCharacterLuckyCat", "premium3", kAnimations, {1.09F, 1.06F}});
    return pool;
}

// Neither shape names "scale", "scaleY" or "VerticalOffset", so the receivers use their fallbacks
// for those.
ByAspectRatio<AspectRatioValues> ValuesByShape() {
    const AspectRatioValues phone{{{"scalePergamena", 1}, {"scaleX", 1}}};
    const AspectRatioValues tablet{{{"scalePergamena", 1.06F}, {"scaleX", 1.05F}}};
    return {{AspectRatioType::_9x18, phone}, {AspectRatioType::_3x4, tablet}};
}

} // namespace

void CarouselTable::Awake() {
    itemPool_ = MakePool();
    drapeContainer_ = Object().Add<DrapeContainer>(Find("drape"));
    parchment_ = Object().Add<TableParchment>(Root(), *drapeContainer_);
    carousel_ = Object().Add<Carousel>(Find("strip"),
                                       Carousel::SlotTemplate{CarouselSlotTable::kQmlFile, [this](CarouselSlot& slot) {
                                                                  // Sits on the slot's own object, where
                                                                  // `Get<CarouselSlotTable>` finds it later.
                                                                  slot.Object().Add<CarouselSlotTable>(slot, *this);
                                                              }});
    // Onboarding may have been switched on before there was a carousel; `SetOnboardingMode` then
    // only stores the flag, and it takes effect here.
    carousel_->SetDragEnabled(!onBoardingMode_);
    ListenToCarousel();
    engine::Localization::Changed().Connect(*this, [this] { OnLanguageUpdate(); });

    auto& centreArea = Object().Add<CarouselInvisibleButton>(Find("centreArea"));
    Object().Add<uiValueAspectRatioHandler>(
        uiValueAspectRatioHandler::Receivers{{this, *this}, {&centreArea, centreArea}},
        EAspectRatioHandlerBehaviour::ApplyOnNearestAspectRatio, ValuesByShape());
}

void CarouselTable::ListenToCarousel() {
    carousel_->onCarouselItemSelected.Connect(*this, [this](CarouselSlot& slot) { OnSelected(slot); });
    carousel_->onCarouselItemClicked.Connect(*this, [this](CarouselSlot& slot) { OnClicked(slot); });
    carousel_->onCarouselItemSelectionChange.Connect(
        *this, [](CarouselSlot& slot, bool selected) { slot.Object().Get<CarouselSlotTable>()->Select(selected); });
    carousel_->onCarouselSlotsPositionChanged.Connect(
        *this, [this](ECarouselEventType type, Carousel&, const Carousel::Slots&) { OnSlotsPositionChanged(type); });
}

void CarouselTable::Initialize(int itemIndex) {
    // The slots look their tables up while the strip is built, so an empty config gets its default
    // data first.
    if (ConfigTables::dictTables.empty())
        ConfigTables::DefaultTableFreeData();
    // Forgotten before the rebuild, so that an old slot's offset cannot keep a new slot from the
    // parchment.
    infoSlot_ = nullptr;
    carousel_->SetPool(itemPool_, itemIndex < 0 ? PreviousSelection() : itemIndex);
}

int CarouselTable::PreviousSelection() {
    const std::string_view root = ConfigTables::PREMIUM_ROOT_KEY;
    const std::string& code = Shared::CGlobals::TYPE_TABLE_SINGLE;
    // Takes the root to be at the start of the code: "premium2" leaves "2" and gives 2. "free" has
    // no such root and gives 0, as does a rest that is not a number.
    return engine::Text::Contains(code, root) ? engine::Text::ToInt(code.substr(root.size())).value_or(0) : 0;
}

CarouselSlotTable* CarouselTable::SelectedSlotTable() const {
    return selectedSlot_ ? selectedSlot_->Object().Get<CarouselSlotTable>() : nullptr;
}

void CarouselTable::SetOnlineMode(bool online) {
    if (std::exchange(onlineMode_, online) != online)
        RefreshInfo();
}

void CarouselTable::SetOnboardingMode(bool onboarding) {
    if (std::exchange(onBoardingMode_, onboarding) == onboarding || !carousel_)
        return;
    // The rebuild below then places the slots with onboarding off, which lets the neighbours show
    // again.
    carousel_->SetDragEnabled(!onboarding);
    if (!onboarding)
        Initialize();
}

int CarouselTable::GetLastAnimation(const std::string& itemId) const {
    const auto found = lastItemAnimation_.find(itemId);
    return found == lastItemAnimation_.end() ? -1 : found->second;
}

void CarouselTable::OnSelected(CarouselSlot& slot) {
    selectedSlot_ = slot;
    const int index = slot.ItemIndex();
    CLog::Log("Game", index > 0 ? fmt::format("Selected premium table {}", index) : "Selected empty table");
    Shared::CGlobals::TYPE_TABLE_SINGLE = TableParchment::TableCode(index);
    UpdateInfo(slot);
}

void CarouselTable::OnClicked(const CarouselSlot& slot) {
    // A slot on the left needs the strip to move right, so an offset of -200 gives +1. The strip
    // turns by one slot however far off the tapped one is.
    if (!carousel_->IsAnimating() && selectedSlot_ != &slot)
        carousel_->MoveTo(slot.Offset.x < 0 ? 1 : -1);
}

void CarouselTable::OnSlotsPositionChanged(ECarouselEventType type) {
    if (type == ECarouselEventType::Before)
        drapeGrowth_ = {};
    else
        drapeContainer_->SetSizeIncrementFactor(drapeGrowth_);
}

void CarouselTable::OnPositionChanged(CarouselSlot& slot, const CarouselSlotTable& slotTable, float amount,
                                      float side) {
    // Two slots on either side of the centre agree on this value: with the left one 0.25 of a slot
    // away and the right one 0.75, they set 0.75 and 1 - 0.25.
    Root().Set("swipe", side < 0 ? amount : 1 - amount);
    // A locked table asks for nothing. An unlocked one of {1.09, 1.06} at amount 0.5 adds {0.045,
    // 0.03}, so the drape changes size gradually as neighbours trade places.
    if (const auto drape = slotTable.DrapeSettings(); drape && !slotTable.IsLocked())
        drapeGrowth_ = drapeGrowth_ + (drape->SizeOffset - engine::Vec2{1, 1}) * amount;
    UpdateInfo(slot);
}

void CarouselTable::UpdateInfo(CarouselSlot& slot) {
    // The slot already shown is skipped, which spares the parchment a refill on each move. Another
    // slot takes over once it is at least as near to the centre.
    if (infoSlot_ && (infoSlot_ == &slot || std::abs(slot.Offset.x) > std::abs(infoSlot_->Offset.x)))
        return;
    infoSlot_ = slot;
    RefreshInfo();
}

void CarouselTable::RefreshInfo() {
    if (infoSlot_)
        parchment_->Show(infoSlot_->ItemIndex(), onlineMode_);
}

void CarouselTable::DeleteData() {
    Shared::CGlobals::TYPE_TABLE_SINGLE = ConfigTables::FREE_KEY;
}

void CarouselTable::OnAspectRatioValuesChanged(AspectRatioType /*type*/, const AspectRatioValues& values) {
    // A value the shape lacks leaves the present one standing, except for "scale", which goes back
    // to 1.
    Root().Set("referenceScale", values.GetValue("scalePergamena", Root().Get("referenceScale").AsFloat()));
    Root().SetScale(values.GetValue("scale", 1));
    carousel_->VerticalOffset = values.GetValue("VerticalOffset", carousel_->VerticalOffset);
}

void CarouselInvisibleButton::OnAspectRatioValuesChanged(AspectRatioType /*type*/, const AspectRatioValues& values) {
    Root().Set("scaleX", values.GetValue("scaleX", 1));
    Root().Set("scaleY", values.GetValue("scaleY", 1));
}
