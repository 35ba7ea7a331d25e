#pragma once

#include "cardrules/cards/Card.h"
#include "engine/core/Owner.h"

#include <string>

class CCard;

/// A card's values together with its object on the table.
struct CardStruct {
    CardStruct() = default;
    CardStruct(std::string name, int number, std::string suitWord)
        : value(number), seed(std::move(suitWord)), cardName(std::move(name)), points(BriscolaPoints(number)) {}

    /// Negative when this card sorts first: higher values come before lower ones.
    int CompareTo(const CardStruct& other) const { return (other.value > value) - (other.value < value); }

    int value = 0;
    std::string seed;
    std::string cardName;
    int points = 0;
    int posOnDesk = 0;
    engine::Weak<CCard> card;
};
