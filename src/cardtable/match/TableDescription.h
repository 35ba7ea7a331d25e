#pragma once

#include "cardrules/cards/Card.h"

#include <optional>
#include <string>
#include <vector>

/// Where every card of a dealt table is. The six lists together name each of the 40 cards once; a moving card counts
/// where it is going.
struct TableDescription {
    bool myTurn = false;              ///< A tap on a hand card would be accepted right now.
    std::optional<std::string> trump; ///< Briscola's face-up card.
    CardNames deck;                   ///< In drawing order, the face-up trump last.
    CardNames desk;
    CardNames hand;
    CardNames foeHand;
    CardNames pile;
    CardNames foePile;
    std::vector<CardNames> choices; ///< The captures offered by the open chooser.

    bool operator==(const TableDescription&) const = default;
};
