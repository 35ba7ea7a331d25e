#pragma once

#include "cardrules/scopa/HandState.h"

#include <optional>
#include <string>
#include <string_view>

namespace scopa {

/// What both devices keep through the hands of one online match (`consecutiveGame`), the same on each: its sign gives
/// who leads the next hand, the owner above 0. The first hand holds this; each later one flips it and adds 1.
inline constexpr int kFirstHandCounter = 100;
/// That counter during the hand that follows `handsPlayed` others of the same match.
constexpr int HandCounter(int handsPlayed) {
    return handsPlayed % 2 == 0 ? kFirstHandCounter : 1 - kFirstHandCounter;
}

/// A running online match between two throws, as the device that holds this value sees it. The text is always written
/// from the receiver's side, so that what one device writes as its foe the other reads as its player.
struct Snapshot {
    int seed = 0;
    Side turn = Side::Player;
    int consecutiveGame = 0;
    HandState hand;
    PerSide<int> totals; ///< Before this hand; above 0 only in a play-off.
    int numRoundPlayed = 1;

    bool operator==(const Snapshot&) const = default;

    /// The same table as the other player sees it.
    Snapshot Mirrored() const;

    /// `writerId` is this device's network id.
    std::string Write(int writerId) const;
    /// Nothing unless every field is there and together they describe a hand that can be played on.
    static std::optional<Snapshot> Read(std::string_view text, int readerId);
};

} // namespace scopa
