#pragma once

#include <cmath>

/// Two counters of online matches, one pair for each `Owner`.
template <class Owner>
struct OnlineMatchCounters {
    static inline int GAME_COMPLETED_MULTIPLAYER = 0;
    static inline int GAME_TOTAL_MULTIPLAYER = 1;

    static void Reset() {
        GAME_COMPLETED_MULTIPLAYER = 0;
        GAME_TOTAL_MULTIPLAYER = 1;
    }

    /// Halves round to the even neighbour.
    static int GetPercCompletedMulti() {
        if (GAME_TOTAL_MULTIPLAYER == 0)
            return 0;
        return static_cast<int>(std::lrint(100.0 * GAME_COMPLETED_MULTIPLAYER / GAME_TOTAL_MULTIPLAYER));
    }
};
