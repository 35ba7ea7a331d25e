#pragma once

#include "foundation/records/BackendData.h"
#include "foundation/records/OpponentData.h"

#include <string_view>
#include <vector>

/// An ordered list of other players.
struct OpponentGroupBase : BackendData {
    std::vector<OpponentData> data;

    /// Appends the opponent, even one who is listed already.
    void Add(OpponentData opponent);
    /// Removes the first entry with the opponent's id, if there is one.
    void Remove(const OpponentData& opponent);
    /// The first entry with that profile id, or null. Valid until the list changes.
    const OpponentData* Find(std::string_view id) const;

    int Count() const { return static_cast<int>(data.size()); }
    const std::vector<OpponentData>& GetData() const { return data; }
    void Clear() { data.clear(); }
};

/// The players met in the last online matches.
struct RecentOpponentsData : OpponentGroupBase {};

/// Favourites, blocked players or search results.
struct OpponentGroupData : OpponentGroupBase {};
