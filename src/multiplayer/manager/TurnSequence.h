#pragma once

#include "backend/requests/json/BCGSData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

/// Puts the turns of a match back in the server's order, once each, however they arrive: on the channel, again after
/// a reconnection, or in an answer that fetched those missed while the channel was down.
class TurnSequence {
public:
    /// A new match, whose first turn is numbered 1.
    void BeginAtFirst() { Reset(0); }
    /// A match joined part way, whose next turn is the first one that arrives.
    void BeginAtNext() { Reset(std::nullopt); }
    /// A match taken up from a table that holds the turns up to that number.
    void BeginAfter(std::int64_t number) { Reset(number); }

    /// Takes a turn numbered by the server, and gives those that can now be played, in order. A turn without a number
    /// comes from a server that does not number them, and is played at once.
    std::vector<BCGSData> Take(std::optional<std::int64_t> number, BCGSData turn);
    /// The number of the last turn played, once it is known.
    std::optional<std::int64_t> Last() const { return last_; }
    /// A later turn waits for an earlier one that has not come.
    bool HasGap() const { return !waiting_.empty(); }

private:
    void Reset(std::optional<std::int64_t> last) {
        last_ = last;
        waiting_.clear();
    }

    std::optional<std::int64_t> last_;
    std::map<std::int64_t, BCGSData> waiting_;
};
