/*
 * Checks how numbered turns are put back into the server's order. Take receives one turn and gives
 * those that can be played now, which may be none or several. BeginAtFirst or BeginAtNext has to
 * be called beforehand, because it settles which number is expected first.
 */
#include "multiplayer/manager/TurnSequence.h"

#include <gmock/gmock.h>

using testing::ElementsAreArray;

namespace {

struct Case {
    const char* name;
    // True waits for turn 1; false takes the first number that arrives as the start, such as 7.
    bool fromTheFirst;
    std::vector<std::int64_t> arrivals;
    std::vector<std::int64_t> played;
    bool gapLeft;
};

// The turn carries its own number, so the order of play can be read back from it.
BCGSData Numbered(std::int64_t number) {
    return BCGSData(BCGSDictionary{{"turn", number}});
}

TEST(TurnSequence, PlaysEachTurnOnceInTheServersOrderHoweverTheyArrive) {
    const Case cases[] = {
        {"in order", true, {1, 2, 3}, {1, 2, 3}, false},
        {"repeated after a reconnection", true, {1, 2, 1, 2, 3}, {1, 2, 3}, false},
        {"fetched after a later one", true, {1, 3, 2}, {1, 2, 3}, false},
        {"fetched twice over", true, {2, 3, 1, 2, 3}, {1, 2, 3}, false},
        {"one still missing", true, {1, 3, 4}, {1}, true},
        {"joined part way", false, {7, 8, 7}, {7, 8}, false},
    };
    for (const Case& test : cases) {
        TurnSequence sequence;
        if (test.fromTheFirst)
            sequence.BeginAtFirst();
        else
            sequence.BeginAtNext();
        std::vector<std::int64_t> played;
        // For the arrivals 1, 3, 2, the second call gives nothing and the third gives 2 and 3
        // together.
        for (const std::int64_t number : test.arrivals)
            for (const BCGSData& turn : sequence.Take(number, Numbered(number)))
                played.push_back(turn.GetLong("turn").value());
        EXPECT_THAT(played, ElementsAreArray(test.played)) << test.name;
        EXPECT_EQ(sequence.HasGap(), test.gapLeft) << test.name;
    }
}

TEST(TurnSequence, ATurnWithoutANumberIsPlayedAtOnceAndANewMatchStartsAfresh) {
    TurnSequence sequence;
    sequence.BeginAtFirst();
    // A turn without a number leaves the count alone: turn 1 is still accepted next.
    EXPECT_EQ(sequence.Take(std::nullopt, Numbered(9)).size(), 1U);
    EXPECT_EQ(sequence.Take(1, Numbered(1)).size(), 1U);
    sequence.BeginAtFirst();
    EXPECT_EQ(sequence.Last(), 0);
    EXPECT_EQ(sequence.Take(1, Numbered(1)).size(), 1U) << "the first turn of the next match";
}

} // namespace
