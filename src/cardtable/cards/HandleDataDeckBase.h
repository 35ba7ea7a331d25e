#pragma once

#include "cardrules/cards/Card.h"
#include "cardrules/cards/SeededRandom.h"

#include <string>
#include <string_view>

/// The base of both games' deck handlers: a seeded generator, and the two text forms of a whole deck.
class HandleDataDeckBase {
public:
    /// A seed of 0 stands for "no seed" and gives a sequence that nobody else can repeat.
    explicit HandleDataDeckBase(int seed);

    /// A new match seed, from 101 to 16364.
    static int GenerateSeed();

    /// The full form: "denari7|coppe10".
    static std::string DeckToString(const CardNames& deck);
    static CardNames StringToDeck(std::string_view deck);
    /// The compact form, which travels between the devices: "d7|c10".
    static std::string DeckToStringCompact(const CardNames& deck);
    static CardNames StringCompactToDeck(std::string_view deck);

    static std::string CompactName(std::string_view name);
    /// An unknown first letter is kept, which gives a name that is no card.
    static std::string ExplodeName(std::string_view name);

protected:
    SeededRandom r;
};
