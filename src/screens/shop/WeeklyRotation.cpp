/*
 * Keeps the index of the weekly product and its starting time in a save, and moves on by one when
 * a week has passed.
 */
#include "screens/shop/WeeklyRotation.h"

#include "app/saves/SaveHandlerJSON.h"
#include "backend/braincloud/BackendDates.h"
#include "foundation/time/IsoTime.h"

#include <algorithm>

namespace {

int StartWeek(int index) {
    SaveHandlerJSON::SaveDataAt(WeeklyProductData{index, SortableLocalNow()}, WeeklyProductData::kFileName);
    return index;
}

} // namespace

int CheckWeeklyProduct(int productCount) {
    const auto saved = SaveHandlerJSON::LoadDataFrom<WeeklyProductData>(WeeklyProductData::kFileName);
    const auto since = saved ? ParseIsoTime(saved->timeString) : std::nullopt;
    // With no save, or a time that cannot be read, the rotation starts afresh at 0.
    if (!since)
        return StartWeek(0);

    // The list may have shrunk since the save. `productCount` must be at least 1, for the clamp
    // and for the remainder below.
    const int index = std::clamp(saved->index, 0, productCount - 1);
    const auto now = ParseIsoTime(SortableLocalNow()).value_or(*since);
    // A long absence still moves one step: after three weeks, index 1 of 4 becomes 2.
    return now >= *since + std::chrono::weeks(1) ? StartWeek((index + 1) % productCount) : index;
}
