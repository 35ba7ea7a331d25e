#pragma once

#include "cardtable/avatar/CharacterProps.h"
#include "ui/carousel/CarouselSlot.h"

#include <optional>

class CarouselTable;

/// What the table carousel shows for one table.
struct CarouselTableItem {
    std::string name;
    std::string tableCode;
    /// How many animations its character has; 0 for a table without one.
    int animations = 0;
    engine::Vec2 drapeSize{1, 1};

    bool operator==(const CarouselTableItem&) const = default;
};

/// Shows a table in one slot of the table carousel: it rises, grows and opens as the slot nears the centre.
class CarouselSlotTable : public ItemComponent {
public:
    static constexpr const char* kQmlFile = "ui/carousel/CarouselSlotTable.qml";

    CarouselSlotTable(CarouselSlot& slot, CarouselTable& carouselTable);

    bool IsLocked() const { return isLocked_; }
    bool IsOpened() const { return isOpened_; }
    std::optional<::DrapeSettings> DrapeSettings() const;
    void Select(bool selected);
    /// Shakes the lock, if there is one.
    void DoLockAnimation();
    void OnSelected() const;

protected:
    void Awake() override;

private:
    void OnFetchItemRequested(const std::any& item, int index);
    void OnPositionChanged(int cell, float amount, float side);
    void CheckLockedState();
    void Open();
    void Close();
    void SetupAnimation();

    engine::Weak<CarouselSlot> slot_;
    engine::Weak<CarouselTable> carouselTable_;
    std::optional<CarouselTableItem> currentItem_;
    engine::Task lockShake_;
    bool isOpened_ = false;
    bool isLocked_ = true;
};
