/*
 * Keeps players in the order they were added and searches from the front, so the earliest entry
 * wins when an id occurs twice.
 */
#include "foundation/records/OpponentGroup.h"

#include <algorithm>

void OpponentGroupBase::Add(OpponentData opponent) {
    data.push_back(std::move(opponent));
}

void OpponentGroupBase::Remove(const OpponentData& opponent) {
    // Only the id is compared; later duplicates stay.
    if (const auto found = std::ranges::find(data, opponent.id, &OpponentData::id); found != data.end()) {
        data.erase(found);
    }
}

const OpponentData* OpponentGroupBase::Find(std::string_view id) const {
    const auto found = std::ranges::find(data, id, &OpponentData::id);
    return found == data.end() ? nullptr : &*found;
}
