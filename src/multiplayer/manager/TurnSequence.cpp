/*
 * Parks numbered turns in a sorted map and releases the unbroken run that follows the last one
 * played.
 */
#include "multiplayer/manager/TurnSequence.h"

#include <utility>

std::vector<BCGSData> TurnSequence::Take(std::optional<std::int64_t> number, BCGSData turn) {
    std::vector<BCGSData> ready;
    if (!number) {
        ready.push_back(std::move(turn));
        return ready;
    }
    // A first turn numbered 5 sets this to 4, so 5 itself is released below.
    if (!last_)
        last_ = *number - 1;
    if (*number > *last_)
        waiting_.try_emplace(*number, std::move(turn));
    for (auto next = waiting_.find(*last_ + 1); next != waiting_.end(); next = waiting_.find(*last_ + 1)) {
        ready.push_back(std::move(next->second));
        waiting_.erase(next);
        ++*last_;
    }
    return ready;
}
