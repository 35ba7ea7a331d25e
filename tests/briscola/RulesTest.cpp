#include "briscola/TestCards.h"
#include "briscola/online/Snapshot.h"
#include "briscola/rules/TrickReaction.h"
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

TEST(Trick, ATrumpBeatsAnySuitAndOnlyTheLedSuitBeatsTheLead) {
    const struct {
        const char* led;
        const char* answer;
        bool answerWins;
    } cases[] = {{"c1", "d2", true},  {"d2", "c1", false}, {"c4", "s1", false},
                 {"c6", "c7", true},  {"c7", "c6", false}, {"c9", "c10", true},
                 {"c10", "c3", true}, {"c3", "c1", true},  {"d3", "d10", false}};
    for (const auto& trick : cases)
        EXPECT_EQ(AnswerWins(CardOf(trick.led), CardOf(trick.answer), Suit::Denari), trick.answerWins)
            << trick.led << " " << trick.answer;
}

TEST(Trick, TheCharacterReactsFromSixPointsUp) {
    EXPECT_EQ(ReactionToTrick(5, true), std::nullopt);
    EXPECT_EQ(ReactionToTrick(6, true), Animations::Min6Taken);
    EXPECT_EQ(ReactionToTrick(10, false), Animations::Min10Lost);
    EXPECT_EQ(ReactionToTrick(15, true), Animations::Min10Taken);
    EXPECT_EQ(ReactionToTrick(20, false), Animations::Min20Lost);
}

TEST(MatchState, TheWinnerTakesTheTrickDrawsFirstAndLeads) {
    MatchState match = MatchState::Deal(StackedDeck("c3c1s4s5s6s7b2b4", "d5"), Side::Player, Side::Player);
    EXPECT_THROW(match.Throw(CardOf("c1")), std::invalid_argument);

    EXPECT_FALSE(match.Throw(CardOf("c3")));
    EXPECT_EQ(match.Throw(CardOf("c1"))->winner, Side::Foe);
    EXPECT_EQ(match.hands.foe, CardsOf("s5s7b2"));
    EXPECT_EQ(match.hands.player, CardsOf("s4s6b4"));
    EXPECT_EQ(match.turn, Side::Foe);
    EXPECT_EQ(match.Points(Side::Foe), 21);
    EXPECT_EQ(match.HeavyTricks(Side::Foe), 1);
    EXPECT_EQ(match.HeavyTricks(Side::Player), 0);
}

TEST(MatchState, TheLoserOfTheSeventeenthTrickDrawsTheFaceUpCard) {
    const MatchState match = MatchAfter(34);
    EXPECT_TRUE(match.deck.empty());
    EXPECT_EQ(match.hands[Other(match.turn)].back(), match.faceUp);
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
        damaged.merge_patch(damage);
        EXPECT_FALSE(Snapshot::Read(damaged.dump(), 2)) << damage;
    }
    for (const std::string& other : {std::string(), std::string("[]"), Snapshot{42, MatchAfter(40)}.Write(1)})
        EXPECT_FALSE(Snapshot::Read(other, 2)) << other;
}

} // namespace
} // namespace briscola
