/*
 * Checks rules that need no engine: which reaction a trick's points earn, and that a match written
 * as a snapshot comes back as the other player's view of it. Matches are dealt from a fixed seed
 * and advanced by MatchAfter, so a given number of throws leads to the same position each time.
 */
#include "briscola/TestCards.h"
#include "briscola/rules/TrickReaction.h"
#include "cardrules/briscola/Snapshot.h"
#include "cardrules/cards/SeededRandom.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace briscola {
namespace {

MatchState MatchAfter(int throws) {
    MatchState match = MatchState::Deal(CardsNamed(ShuffledDeck(7)), Side::Player, Side::Foe);
    for (int i = 0; i < throws; ++i)
        match.Throw(match.hands[match.turn].back());
    return match;
}

TEST(Trick, TheCharacterReactsFromSixPointsUp) {
    // The values sit around the steps: 5 is one short of the lowest, and 15 still counts as the
    // step of 10.
    EXPECT_EQ(ReactionToTrick(5, true), std::nullopt);
    EXPECT_EQ(ReactionToTrick(6, true), Animations::Min6Taken);
    EXPECT_EQ(ReactionToTrick(10, false), Animations::Min10Lost);
    EXPECT_EQ(ReactionToTrick(15, true), Animations::Min10Taken);
    EXPECT_EQ(ReactionToTrick(20, false), Animations::Min20Lost);
}

TEST(Snapshot, TheOtherDeviceReadsEveryPositionOfAMatchFromItsOwnSide) {
    for (int throws = 0; throws < kDeckSize; ++throws) {
        const int writer = 1 + throws % 2;
        const MatchState match = MatchAfter(throws);
        EXPECT_EQ(Snapshot::Read(Snapshot{42, match}.Write(writer), 3 - writer), (Snapshot{42, Mirrored(match)}))
            << throws;
    }
}

TEST(Snapshot, OneThatCannotBePlayedOnIsRefused) {
    using Json = nlohmann::ordered_json;
    // Eleven throws make five taken tricks and one card on the desk, so piles, hands and desk all
    // hold something to damage.
    const Json sound = Json::parse(Snapshot{42, MatchAfter(11)}.Write(1));
    const auto text = [&](const char* key) { return sound[key].get<std::string>(); };
    const Json damages[] = {{{"cP", text("cF")}},
                            {{"cP", text("cF")}, {"cF", text("cP")}},
                            {{"cT", ""}, {"wP", text("wP") + text("cT")}},
                            {{"cB", text("cT")}},
                            {{"cD", "x1"}},
                            {{"pH", 3}},
                            {{"sP", sound["sP"].get<int>() + 1}},
                            {{"seed", nullptr}}};
    for (const Json& damage : damages) {
        Json damaged = sound;
        // A merge patch replaces the keys it names and deletes those set to null, so the last
        // damage removes the seed.
        damaged.merge_patch(damage);
        EXPECT_FALSE(Snapshot::Read(damaged.dump(), 2)) << damage;
    }
    // The last text is well formed, but all forty cards are thrown and nothing is left to play.
    for (const std::string& other : {std::string(), std::string("[]"), Snapshot{42, MatchAfter(40)}.Write(1)})
        EXPECT_FALSE(Snapshot::Read(other, 2)) << other;
}

} // namespace
} // namespace briscola
