/*
 * Checks the scopa rules in the order in which a hand runs: the deal, the captures a card may
 * make, the throws and their undoing, the last cards on the table, and the score. Throws are
 * tested on hands built field by field, so a late moment of the hand needs no play before it.
 * Scores are tested on piles alone, through WithPiles, since the expected points follow from the
 * taken cards, the scope and the variant.
 */
#include "cardrules/RulesCards.h"
#include "cardrules/scopa/Scoring.h"

#include <gtest/gtest.h>

namespace scopa {
namespace {

using enum TypeGame;

// Only the piles and the rules are set. The hands, table and deck stay empty and no scope are
// counted, so the score comes from the named cards alone.
HandState WithPiles(TypeGame rules, std::string_view player, std::string_view foe) {
    HandState hand{.rules = rules};
    for (const Card card : CardsOf(player))
        hand.SetTaken(Side::Player, card, true);
    for (const Card card : CardsOf(foe))
        hand.SetTaken(Side::Foe, card, true);
    return hand;
}

/// The same hand without the order of the cards in the hands and on the table, which an undo does not restore.
HandState Tidied(HandState hand) {
    hand.hands = {Sorted(hand.hands.player), Sorted(hand.hands.foe)};
    hand.table = Sorted(hand.table);
    return hand;
}

// No result means that the card takes nothing and stays on the table. An ace on an empty table in
// the Asso variants differs: it has one capture, with no cards in it, and goes to the pile.
std::optional<Cards> FirstCapture(const HandState& hand, Card card) {
    const auto captures = hand.CapturesOf(card).combinations;
    return captures.empty() ? std::nullopt : std::optional(captures.front());
}

TEST(Deal, FourCardsGoToTheTableAndThreeToEachHandOneAtATime) {
    // The table is served before the hands. The foe then gets b1, b3 and b5, and 40 - 4 - 6 = 30
    // cards remain.
    HandState hand{.deck = DeckStarting("c1c2c3c4b1b2b3b4b5b6")};
    hand.DealTable();
    hand.DealHands(Side::Foe);
    EXPECT_EQ(hand.table, CardsOf("c1c2c3c4"));
    EXPECT_EQ(hand.hands.foe, CardsOf("b1b3b5"));
    EXPECT_EQ(hand.hands.player, CardsOf("b2b4b6"));
    EXPECT_EQ(hand.deck.size(), 30U);
}

TEST(Captures, AreFoundInTheOrderThatBothDevicesExpect) {
    // A card of the same value goes before any sum, so a 7 takes c7 and may not take c3 and c4. In
    // the Asso variants an ace takes the whole table, unless another ace lies there, which it
    // takes alone. An empty list means no capture, while a list with one empty text means a
    // capture of nothing.
    const struct {
        TypeGame rules;
        const char* table;
        const char* thrown;
        CombinationCase combinationCase;
        std::vector<std::string> captures;
    } cases[] = {
        {Classica, "c3c4c7", "d7", EXIST_SINGLE_SAME_CARD_VALUE, {"c7"}},
        {Classica, "s5c2c5b3", "d5", EXIST_MULTIPLE_SAME_CARD_VALUE, {"s5", "c5"}},
        {Classica, "c1c2c3c4", "d6", EXIST_MULTIPLE_COMBINATION_CARDS, {"c4c2", "c3c2c1"}},
        {Classica, "c5c3c6c2", "d8", EXIST_MULTIPLE_COMBINATION_CARDS, {"c6c2", "c5c3"}},
        {Classica, "c1c2c3c4", "d10", EXIST_SINGLE_COMBINATION_CARDS, {"c4c3c2c1"}},
        {Classica, "c3s3", "d6", EXIST_SINGLE_COMBINATION_CARDS, {"c3s3"}},
        {Classica, "c4c2s2c1s1", "d10", NONE_COMBINATION, {}},
        {NapReb, "c3c5", "d1", NONE_COMBINATION, {}},
        {Asso, "c3c5s9b2b10", "d1", EXIST_SINGLE_COMBINATION_CARDS, {"c3c5s9b2b10"}},
        {AssoNap, "c1c5", "d1", EXIST_SINGLE_SAME_CARD_VALUE, {"c1"}},
        {AssoReb, "", "d1", ASSO_NONE_CARDS, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.thrown) + " on " + c.table);
        const Captures found = CheckCombinationsAllowed(CardOf(c.thrown), CardsOf(c.table), c.rules);
        // Comparing texts also fixes the order of the captures and of the cards inside each. For a
        // 6 on 1, 2, 3 and 4 the expected order is c4c2, then c3c2c1, and a change to it would
        // make two devices disagree on what a choice number means.
        std::vector<std::string> captures;
        for (const Cards& capture : found.combinations)
            captures.push_back(CompactOf(capture));
        EXPECT_EQ(found.combinationCase, c.combinationCase);
        EXPECT_EQ(captures, c.captures);
    }
}

TEST(Throws, ScoreAScopaOnlyForARealSweepAndCanBeTakenBack) {
    // Four cards go to the table, so a hand has 36 throws. With 34 made before, clearing the table
    // scores; with 35 made it is the last throw and does not. An ace that sweeps the table by the
    // Asso rule scores nothing, but an ace that takes a lone ace does. The piled count includes
    // the thrown card.
    const struct {
        TypeGame rules;
        const char* table;
        const char* thrown;
        int throwsBefore;
        int scope;
        int piled;
    } cases[] = {
        {Classica, "c3c4", "d7", 34, 1, 3}, {Classica, "c3c4", "d7", 35, 0, 3}, {Classica, "c3c4s9", "d7", 0, 0, 3},
        {Classica, "", "d1", 0, 0, 0},      {Asso, "c3c5", "d1", 0, 0, 3},      {Asso, "c5", "d1", 0, 0, 2},
        {Asso, "c1", "d1", 0, 1, 2},        {Asso, "", "d1", 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.thrown) + " on " + c.table);
        // The foe starts as the last winner, so a take by the player must change that field and
        // the undo must put it back.
        const HandState before{.rules = c.rules,
                               .hands = {.player = CardsOf(c.thrown)},
                               .table = CardsOf(c.table),
                               .lastHandWinner = Side::Foe,
                               .throwedCards = c.throwsBefore};
        HandState hand = before;
        // Play returns what TakeBack needs to undo it, so the result has to be kept until then.
        const PlayedThrow played = hand.Play(Side::Player, CardOf(c.thrown), FirstCapture(hand, CardOf(c.thrown)));
        EXPECT_EQ(hand.numScope.player, c.scope);
        EXPECT_EQ(hand.Taken(Side::Player).Count(), c.piled);
        // Even the ace that takes an empty table counts as a capture here, since it piles one
        // card. In Classica the same throw piles none and the foe stays last winner.
        EXPECT_EQ(hand.lastHandWinner, c.piled > 0 ? Side::Player : Side::Foe);

        hand.TakeBack(played);
        EXPECT_EQ(Tidied(hand), Tidied(before));
    }
}

TEST(Throws, TheLastCapturerTakesWhatIsLeftOnTheTableWhicheverSideItIs) {
    for (const Side capturer : {Side::Player, Side::Foe}) {
        SCOPED_TRACE(capturer == Side::Player ? "the player captured last" : "the foe captured last");
        // The last two throws of the hand: the capturer's 3 takes the 3, and the other's 9 stays beside the 5.
        HandState hand{.table = CardsOf("c3b5"), .lastHandWinner = Other(capturer), .throwedCards = kThrowsPerHand - 2};
        hand.hands[capturer] = CardsOf("d3");
        hand.hands[Other(capturer)] = CardsOf("s9");
        hand.Play(capturer, CardOf("d3"), CardsOf("c3"));
        // No capture is passed, so the 9 joins the 5 on the table and the last winner does not
        // change.
        hand.Play(Other(capturer), CardOf("s9"), std::nullopt);
        ASSERT_TRUE(hand.IsOver());

        // The call both empties the table and returns what was moved, and it comes after the hand
        // is over.
        EXPECT_EQ(Sorted(hand.TakeLastCards()), CardsOf("b5s9"));
        EXPECT_TRUE(hand.table.empty());
        // Pile has an order of its own, not that of the taking: the two 3s were won first, yet the
        // 5 stands between them.
        EXPECT_EQ(hand.Pile(capturer), CardsOf("d3b5c3s9"));
        EXPECT_EQ(hand.Pile(Other(capturer)), Cards{});
    }
}

TEST(Throws, OnlyACardOfTheHandThatTakesOneOfItsCapturesIsLegal) {
    const HandState hand{.hands = {.player = CardsOf("d7d9")}, .table = CardsOf("c3c4c2")};
    EXPECT_TRUE(hand.IsLegal(Side::Player, CardOf("d7"), CardsOf("c4c3")));
    // The order in which a capture is listed does not matter: 2 + 3 + 4 = 9 is accepted from the
    // lowest card up.
    EXPECT_TRUE(hand.IsLegal(Side::Player, CardOf("d9"), CardsOf("c2c3c4")));
    EXPECT_FALSE(hand.IsLegal(Side::Player, CardOf("d7"), std::nullopt)) << "a card that can take must";
    // The 4 and the 2 make 6, not 7.
    EXPECT_FALSE(hand.IsLegal(Side::Player, CardOf("d7"), CardsOf("c4c2")));
    // The foe's hand is empty, so it cannot throw the card even though the capture itself would be
    // right.
    EXPECT_FALSE(hand.IsLegal(Side::Foe, CardOf("d7"), CardsOf("c4c3")));
}

TEST(Scoring, EachValueCountsItsOwnPointsForThePrimiera) {
    // The four cards of one value, one of each suit.
    const int points[] = {16, 12, 13, 14, 15, 18, 21, 10, 10, 10};
    for (int value = 1; value <= kCardsPerSuit; ++value) {
        const std::string four = "d" + std::to_string(value) + "c" + std::to_string(value) + "s" +
                                 std::to_string(value) + "b" + std::to_string(value);
        // Each suit adds its best card, so four sevens give 4 * 21 = 84.
        EXPECT_EQ(WithPiles(Classica, four, "").Taken(Side::Player).Primiera(), 4 * points[value - 1]) << value;
    }
    // The 7 of coins, 5 of cups, 4 of spades and 3 of clubs count. The s10 is worth only 10 and
    // gives way to the 4 with its 14.
    EXPECT_EQ(WithPiles(Classica, "d7d6d1c5c2s10s4b3b9", "").Taken(Side::Player).Primiera(), 21 + 15 + 14 + 13)
        << "the best card of each suit";
    // Three sevens would add up to 63, but without a club the whole primiera is 0.
    EXPECT_EQ(WithPiles(Classica, "d7c7s7", "").Taken(Side::Player).Primiera(), 0) << "a suit missing";
}

TEST(Scoring, EveryCardAloneScoresWhatTheVariantMakesItWorth) {
    // A pile of one card against none: the point for the cards, and whatever that card brings of its own. Neither
    // side has a primiera, and no run of coins is long enough for a napola.
    for (const TypeGame rules : {Classica, Napola, Rebello, AssoNapReb}) {
        const bool kingOfCoinsScores = rules == Rebello || rules == AssoNapReb;
        for (const Card card : OrderedDeck()) {
            SCOPED_TRACE(testing::Message() << card << " in variant " << static_cast<int>(rules));
            const bool coins = card.suit == Suit::Denari;
            // The 7 of coins gives 1 + 1 + 1 = 3. The king of coins gives 3 with re bello and 2
            // without, and a card of another suit gives 1.
            const int points = 1 + (coins ? 1 : 0) + (coins && card.value == 7 ? 1 : 0) +
                               (coins && card.value == 10 && kingOfCoinsScores ? 1 : 0);
            const ScoreData score = CheckScore(WithPiles(rules, CompactOf({card}), ""), {});
            EXPECT_EQ((PerSide<int>{score.puntiManoPlayer, score.puntiManoFoe}), (PerSide<int>{points, 0}));
        }
    }
}

TEST(Scoring, EachVariantScoresOnlyItsOwnExtras) {
    // The ace, two, three and king of coins against nothing: the point for the cards and the one for the coins, a
    // napola of three where the variant has napola, and the re bello where it has that.
    const struct {
        const char* name;
        TypeGame rules;
        bool napola;
        bool rebello;
    } variants[] = {
        {"Classica", Classica, false, false},   {"Napola", Napola, true, false},   {"Rebello", Rebello, false, true},
        {"Asso", Asso, false, false},           {"NapReb", NapReb, true, true},    {"AssoNap", AssoNap, true, false},
        {"AssoNapReb", AssoNapReb, true, true}, {"AssoReb", AssoReb, false, true},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        const ScoreData score = CheckScore(WithPiles(v.rules, "d1d2d3d10", ""), {});
        EXPECT_EQ(score.puntiNapolaPlayer, v.napola ? 3 : 0);
        EXPECT_EQ(score.rebelloPlayer, v.rebello);
        // With both extras the hand is worth 2 + 3 + 1 = 6. The king does not lengthen the napola,
        // because the run from the ace stops at the missing 4.
        EXPECT_EQ((PerSide<int>{score.puntiManoPlayer, score.puntiManoFoe}),
                  (PerSide<int>{2 + (v.napola ? 3 : 0) + (v.rebello ? 1 : 0), 0}));
    }
}

// In the first case the primiera is 10 + 21 + 18 + 15 = 64 against 63, so the player gets that
// point, while the foe has more cards and more coins. In the second both sides reach 64 and a
// level count gives nobody a point. In the last, ten coins in a row make a napola of 10, and
// cards, coins, primiera, settebello and re bello bring it to 15.
TEST(Scoring, AwardsEachPointByTheVariant) {
    const struct {
        const char* what;
        TypeGame rules;
        const char* player;
        const char* foe;
        PerSide<int> points;
    } cases[] = {
        {"primiera against cards and coins", Classica, "d8c7s6b5", "d9c6s7b4d10", {1, 2}},
        {"level on every count", Classica, "d8c7s6b5", "d9c6s5b7", {0, 0}},
        {"a missing suit has no primiera", Classica, "d8c8s8b8", "c7s7b7c6s6", {2, 1}},
        {"settebello, no re bello", Classica, "d7", "d10", {1, 0}},
        {"re bello", AssoReb, "d7", "d10", {1, 1}},
        {"no napola", Rebello, "d1d2d3d5", "d4d6d8d9", {0, 0}},
        {"napola up to the gap", AssoNap, "d1d2d3d5", "d4d6d8d9", {3, 0}},
        {"everything", NapReb, "d1d2d3d4d5d6d7d8d9d10c1s1b1", "", {15, 0}},
    };
    for (const auto& c : cases) {
        const ScoreData score = CheckScore(WithPiles(c.rules, c.player, c.foe), {});
        EXPECT_EQ((PerSide<int>{score.puntiManoPlayer, score.puntiManoFoe}), c.points) << c.what;
    }
}

TEST(Scoring, AddsScopeAndCarriesTheTotals) {
    HandState hand = WithPiles(Classica, "d7c2", "c1s1b1");
    // The player makes 2 points from the coin and the settebello plus 1 scopa, so 9 + 3 = 12. The
    // foe makes 1 for the cards plus 3 scope, so 4 + 4 = 8.
    hand.numScope = {1, 3};
    const ScoreData score = CheckScore(hand, {9, 4});
    EXPECT_EQ(score.puntiPrecPlayer, 9);
    EXPECT_EQ(score.puntiTotPlayer, 12);
    EXPECT_EQ(score.puntiTotFoe, 8);

    // Nobody has reached 11, so there is no result yet. Once a side has, the higher total wins,
    // even when both are past the target.
    EXPECT_EQ(MatchResult({10, 9}, 11), std::nullopt);
    EXPECT_EQ(MatchResult({11, 11}, 11), GameResult::Tie);
    EXPECT_EQ(MatchResult({12, 11}, 11), GameResult::Win);
    EXPECT_EQ(MatchResult({3, 11}, 11), GameResult::Lost);
}

} // namespace
} // namespace scopa
