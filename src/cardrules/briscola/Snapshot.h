#pragma once

#include "cardrules/briscola/MatchState.h"

namespace briscola {

/// A running online match between two throws, as the device that holds this value sees it. The text is always written
/// from the receiver's side, so that what one device writes as its foe the other reads as its player.
struct Snapshot {
    int seed = 0;
    MatchState match;

    bool operator==(const Snapshot&) const = default;

    /// The same table as the other player sees it.
    Snapshot Mirrored() const;

    /// `writerId` is this device's network id.
    std::string Write(int writerId) const;
    /// Nothing unless every field is there and together they describe a match that can be played on.
    static std::optional<Snapshot> Read(std::string_view text, int readerId);
};

} // namespace briscola
