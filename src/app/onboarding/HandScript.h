#pragma once

#include <string>
#include <vector>

class Edition;

/// The position that teaches a game in one tap. Cards go by their names.
struct HandScript {
    struct ScriptedMove {
        std::string playerCard;
        /// The first one stays where it lies, and the others gather on it.
        std::vector<std::string> cardsToCollect;
        /// What the guide says about it.
        std::string lessonKey;
    };

    /// Every card of the hand wins, each for a reason of its own.
    static HandScript For(const Edition& edition);

    std::vector<std::string> table;
    /// The hand, from the left.
    std::vector<ScriptedMove> moves;
    /// Lies across the deck; empty in a game without trumps.
    std::string trump;
};
