/*
 * Checks the computer's choice of card, position by position, and then the player class built
 * around it. A position is written as short card names, KnowledgeOf turns it into what the
 * computer may know, and ExpectPlays asks the rules for a lead or an answer and compares the card.
 * The later tests let the computer play whole matches, measure how often the lower levels slip,
 * and change the tuning, which is static and therefore restored after each test.
 */
#include "briscola/TestCards.h"
#include "briscola/ai/CAIPlayerBriscola.h"
#include "cardrules/briscola/computer/Decisions.h"
#include "cardrules/cards/SeededRandom.h"
#include "support/EngineTest.h"

namespace briscola {
namespace {

/// Coins are trumps. An empty `plays` means that the rules find no card.
struct Position {
    // Printed when the position fails. Many of these texts carry on from the row above.
    const char* why;
    // Cards are a suit letter and a value, so d1c3 is the ace of coins and the three of cups. The
    // order counts where the rules take the first of equals.
    const char* hand;
    // Empty when the computer leads, which is also how ExpectPlays and KnowledgeOf tell the two
    // cases apart.
    const char* led;
    const char* plays;
    // Counts a led card too. At 32 each side holds three cards and two are left to draw; at 36 the
    // deck is empty and each side holds two.
    int thrown = 10;
    const char* faceUp = "d5";
    // Cards known to be gone, beyond the face-up card and the computer's hand.
    const char* seen = "";
    // Given only when the deck is empty. It replaces seen, because everything else has then been
    // played.
    const char* userHand = "";
    int userPoints = 0;
    int ownPoints = 0;
};

/// With these gone, the user can hardly hold a trump.
constexpr const char* kTrumpsGone = "d1d2d3d4d6d7d8d9d10";

Knowledge KnowledgeOf(const Position& position) {
    // The user holds as many cards as the computer when it leads, and one fewer when the user has
    // already led.
    const int handSize = static_cast<int>(CardsOf(position.hand).size());
    Knowledge known{.faceUp = CardOf(position.faceUp),
                    .throwedCards = position.thrown,
                    .userPoints = position.userPoints,
                    .ownPoints = position.ownPoints,
                    .userCardCount = *position.led ? handSize - 1 : handSize,
                    .userLastCards = CardsOf(position.userHand)};
    for (const Card card : CardsOf(position.seen))
        known.seen.set(card.Index());
    // The user's hand is known only when every other card has been played.
    if (*position.userHand) {
        // Marks all forty as seen, then takes back the cards still in play. With c3d4 against d1c1
        // four cards stay unseen.
        known.seen.set();
        for (const Card card : CardsOf(std::string(position.hand) + position.userHand + position.led))
            known.seen.reset(card.Index());
    }
    return known;
}

class ComputerPlayerTest : public EngineTest {
protected:
    // The tuning is kept in static members that outlast a test. Putting these values back keeps a
    // change made in one test out of the next, and the last test counts on them as its starting
    // point.
    ~ComputerPlayerTest() override {
        CAIPlayerBriscola::UpdateRemoteConfig(R"({"low": {"ProbCasuality": 50}, "middle": {"ProbCasuality": 30},
            "high": {"ProbCasuality": 0}, "SICUREZZA_PROB_BRISCOLA": 70, "SICUREZZA_PROB_ASSO": 70,
            "PROB_ASSO_TRE_CARIO": 50, "forceHighTablePremium": {},
            "localDifficulty": {"case_0": 1, "case_1": 2, "case_2": 3, "case_3": 3}})");
    }

    static void ExpectPlays(std::initializer_list<Position> positions) {
        for (const Position& position : positions) {
            // Coins are passed as the trump suit throughout, so the face-up card must be a coin as
            // well.
            const Hand hand(CardsOf(position.hand), Suit::Denari);
            const Knowledge known = KnowledgeOf(position);
            // A led card calls for an answer, no led card for a lead. An empty plays gives First
            // nothing to take, which stands for rules that find no card.
            EXPECT_EQ(*position.led ? ChooseAnswer(hand, known, CardOf(position.led)) : ChooseLead(hand, known),
                      First(CardsOf(position.plays)))
                << position.why;
        }
    }
};

TEST_F(ComputerPlayerTest, WorksOutTheOddsFromWhatItHasSeen) {
    const Hand hand(CardsOf("d2c3s1"), Suit::Denari);
    Knowledge known{.faceUp = CardOf("d5"), .userCardCount = 3};
    // The two trumps the user cannot hold: the d2 in the hand and the face-up d5.
    EXPECT_EQ(known.BriscoleOut(hand), 2);
    // Forty cards less the three in hand leave 37. Eight of the ten trumps may still be with the
    // user, so 29 of the 37 are harmless, and the three cards are drawn one after another: 29 of
    // 37, 28 of 36, 27 of 35.
    EXPECT_FLOAT_EQ(known.Prob_Player_No_Briscola(hand), 100 * (29 / 37.0F) * (28 / 36.0F) * (27 / 35.0F));
    // The computer holds the c3 itself, so only the c1 can hurt. The user has three of 37 cards
    // and misses it in 34 cases of 37.
    EXPECT_FLOAT_EQ(known.Prob_No_Asso_And_Tre_Carico(Suit::Coppe, hand), 100 * 34 / 37.0F);
    // Here both the ace and the three are out, so the same factor counts twice.
    EXPECT_FLOAT_EQ(known.Prob_No_Asso_And_Tre_Carico(Suit::Bastoni, hand), 100 * 34 * 34 / (37.0F * 37));

    // All trumps are accounted for, but the c1 is not. With 32 cards thrown and three in hand five
    // remain, three of them the user's, so the ace is not with the user in two cases of five, or
    // 40 percent.
    known = KnowledgeOf({"", "d2c3s1", "", "", 32, "d5", "d1d3d4d6d7d8d9d10"});
    EXPECT_FALSE(known.ForceCarico(CardOf("c3"), hand).force);
    EXPECT_FLOAT_EQ(known.ForceCarico(CardOf("c3"), hand).No_Asso_Carico, 40);
    // With the ace gone too, nothing is left that beats the c3, and the same question now gives a
    // forced lead.
    known.seen.set(CardOf("c1").Index());
    EXPECT_EQ(known.ForceCarico(CardOf("c3"), hand), (Force_Carico{true, 3, 100, 100}));
}

TEST_F(ComputerPlayerTest, LeadsFromAHandWithTwoOrThreeTrumps) {
    // At 32 cards thrown the loser of the trick draws the face-up card, which is why the last draw
    // changes the choice. The c1 is worth 11 points: a user with 49 would reach 60 and not win,
    // one with 50 would reach 61 and win, so the trump ace is led instead. The c3 is led only once
    // the c1 has been seen.
    ExpectPlays({
        {"all trumps: the highest generic", "d1d4d9", "", "d9"},
        {"ace and three alone: the first", "d3d1", "", "d3", 36},
        {"a safe scartina", "d1d4c2", "", "c2"},
        {"not one that a carico may take", "d4d7c2", "", "d7", 30},
        {"unless it would cost the ace or three", "d1d3c2", "", "c2", 30},
        {"or this is the last draw", "d4d7c2", "", "c2", 32},
        {"a risky carico stays", "d4d7c1", "", "d7"},
        {"a safe one goes", "d4d7c1", "", "c1", 10, "d5", "d1d2d3d6d8d9"},
        {"last draw: the lowest generic", "d4d7c1", "", "d4", 32},
        {"a carico on top of its suit, to win the face-up three", "d1d7c3", "", "c3", 32, "d3", "c1"},
        {"but not under its ace", "d1d7c3", "", "d7", 32, "d3"},
        {"the trump ace instead of a risky carico", "d1d3c1", "", "d1"},
        {"last draw: an ace that cannot lose the match", "d1d3c1", "", "c1", 32, "d5", "", "", 49},
        {"and one that could", "d1d3c1", "", "d1", 32, "d5", "", "", 50},
        {"a three under its ace", "d1d3c3", "", "d1", 32},
    });
}

// The deck is empty, so where the user's cards are given the rules can compare card with card
// instead of working with odds. An empty hand of the user, as in the first row, leaves them
// unknown.
TEST_F(ComputerPlayerTest, LeadsFromItsLastTwoCardsKnowingTheUsers) {
    // The user's second card often decides. Against the d1 the c3 goes if the other card is the
    // s1, but stays if it is the c1, which would take it.
    ExpectPlays({
        {"the trump before a scartina", "c2d4", "", "d4", 36},
        {"a carico when no trump is left", "c1d5", "", "c1", 36, "d5", "", "s1s2"},
        {"against the trump ace, a carico of another suit", "c3d4", "", "c3", 36, "d5", "", "d1s1"},
        {"but not a three under the user's ace", "c3d4", "", "d4", 36, "d5", "", "d1c1"},
        {"nor any when the user has no carico", "c3d4", "", "d4", 36, "d5", "", "d3s2"},
        {"against a higher generic", "c1d4", "", "c1", 36, "d5", "", "d7c3"},
        {"which finds no card without a carico to compare", "c1d4", "", "", 36, "d5", "", "d7s2"},
        {"against a lower generic", "c1d7", "", "d7", 36, "d5", "", "d4s1"},
        {"the three against the ace", "c1d3", "", "c1", 36, "d5", "", "d1s1"},
        {"the three against a generic", "c1d3", "", "d3", 36, "d5", "", "d7s1"},
        {"the ace against the three", "c1d1", "", "d1", 36, "d5", "", "d3s1"},
        {"two risky carichi: the first", "c3s1", "", "c3", 36, "d5", "", "d2b2"},
        {"two safe ones: the ace", "c3s1", "", "s1", 36, "d5", "", "b2b4"},
        {"a scartina before a risky carico", "c1s4", "", "s4", 36, "d5", "", "d2b2"},
    });
}

TEST_F(ComputerPlayerTest, LeadsFromAHandWithAtMostOneTrump) {
    // Cards already seen shift the odds. With c3s1d3 the s1 is led while the d1 is out, and the d3
    // once it has gone. The list of spent trumps leaves out the d5, since that is the face-up card
    // and is counted through it.
    ExpectPlays({
        {"two safe scartine of a suit: the lower", "d4c9c2", "", "c2"},
        {"two unsafe ones: the first", "d4c9c2", "", "c9", 30},
        {"of two suits: the safer", "d4c2s9", "", "s9", 10, "d5", "s1"},
        {"the trump before two risky carichi", "c1s3d4", "", "d4"},
        {"but not the three with its ace out", "c3s1d3", "", "s1"},
        {"the three once its ace has gone", "c3s1d3", "", "d3", 10, "d5", "d1"},
        {"last draw: the scartina", "c1s4d4", "", "s4", 32},
        {"or the carico, for a face-up ace", "s4c1d4", "", "c1", 32, "d1"},
        {"or of two threes the one with the better odds", "c3s3d4", "", "s3", 32, "d5", "c1"},
        {"three scartine: the first of the safest", "c2s4b4", "", "s4", 10, "d5", "s1b1"},
        {"or the least safe, for a face-up ace", "s4c2b4", "", "c2", 32, "d1", "s1b1"},
        {"one ace, for a face-up ace", "s4c1b4", "", "c1", 32, "d1"},
        {"one safe carico", "s4c3b4", "", "c3", 10, "d5", kTrumpsGone},
        {"of two safe carichi the first", "c3s1b4", "", "c3", 10, "d5", kTrumpsGone},
        {"of three the ace", "c3s1b3", "", "s1", 10, "d5", kTrumpsGone},
        {"or the safest three", "c3s3b3", "", "b3", 10, "d5", "d1d2d3d4d6d7d8d9d10b1"},
        {"two risky carichi: the scartina", "c3s1b4", "", "b4"},
        {"or the ace, for a face-up three", "c3s1b4", "", "s1", 32, "d3"},
        {"three risky ones: the ace", "c3s3b1", "", "b1"},
    });
}

// With 33 cards thrown, the led one among them, this trick decides the last draw. Its loser gets
// the face-up card, so winning can cost an ace or a three of trumps.
TEST_F(ComputerPlayerTest, TriesToLoseTheTrickBeforeAFaceUpAceOrThree) {
    // Against the d7, the d9 and the d3 would win, so d9d4d3 gives the d4. The trick is still
    // worth taking when a c1 falls on a c3, as those two bring 21 points at once.
    ExpectPlays({
        {"trump led: the lowest scartina", "c9s2d4", "d7", "s2", 33, "d1"},
        {"or the lowest generic", "d9d4d3", "d7", "d4", 33, "d1"},
        {"an exposed three before a safe one", "c1s3b3", "d7", "b3", 33, "d1", "s1"},
        {"with a top trump and a winning generic: the carico", "d3d9c1", "d7", "c1", 33, "d1"},
        {"a generic that loses", "d4c1s3", "d7", "d4", 33, "d1"},
        {"to the three, whatever its value", "d9c1s3", "d3", "d9", 33, "d1"},
        {"not one that wins", "d9c1s3", "d7", "s3", 33, "d1"},
        {"a three is still taken by its ace", "s2c1d4", "c3", "c1", 33, "d1"},
        {"an ace is left to the user", "d4s9s2", "c1", "s2", 33, "d1"},
        {"at the price of a carico", "d3s1b3", "c1", "b3", 33, "d1"},
        {"which finds no card among trumps", "d3d4d7", "c1", "", 33, "d1"},
        {"the trump ace takes it", "d1s1b3", "c1", "d1", 33, "d3"},
        {"or the highest generic beside it", "d1d4d7", "c1", "d7", 33, "d3"},
        {"or else the lowest", "d7d4s1", "c1", "d4", 33, "d3"},
        {"scartina led: a lower one", "c2c9s4", "c6", "c2", 33, "d1"},
        {"or one of another suit", "c7s9d4", "c6", "s9", 33, "d1"},
        {"or a three of another suit", "c7c3s3", "c6", "s3", 33, "d1"},
        {"or beside a trump the carico", "c7s1d4", "c6", "s1", 33, "d1"},
        {"bound to win: the trump three", "c7d3d4", "c6", "d3", 33, "d1"},
        {"or the highest scartina", "c7c10d4", "c6", "c10", 33, "d1"},
    });
}

TEST_F(ComputerPlayerTest, AnswersATrumpOrACarico) {
    // The rows at 37 are the last trick but one, with the user's remaining card known. Holding
    // d4c1 against the d7, the computer gives the d4 if the user keeps the c3, because the c1 can
    // then take that three. If it is the s3, the c1 has nothing to wait for and goes first.
    ExpectPlays({
        {"the trump ace takes the three", "c2d1s4", "d3", "d1"},
        {"any other trump gets the lowest scartina", "c9d1s4", "d10", "s4"},
        {"or a three", "c1s3b1", "d2", "s3"},
        {"all trumps: high against a figure", "d1d4d9", "d8", "d9"},
        {"and low against the rest", "d1d4d9", "d7", "d4"},
        {"the three takes it", "d3d4d9", "d7", "d3"},
        {"unless it is the ace", "d3d4d9", "d1", "d4"},
        {"ace and three with a carico: the three", "d1d3c1", "d7", "d3"},
        {"the ace and a generic: the generic", "d1d4c1", "d7", "d4"},
        {"the three against the ace: a carico", "d3c1s1", "d1", "c1"},
        {"a three under the user's ace is given up", "d1c3", "d7", "c3", 37, "d5", "", "c1"},
        {"any other is kept", "d1c3", "d7", "d1", 37, "d5", "", "s1"},
        {"two carichi and a generic: a carico", "d4c1s3", "d7", "s3"},
        {"a losing generic keeps the ace for the user's three", "d4c1", "d7", "d4", 37, "d5", "", "c3"},
        {"otherwise the carico goes", "d4c1", "d7", "c1", 37, "d5", "", "s3"},
        {"a winning generic is played", "d9c3", "d7", "d9", 37, "d5", "", "s1"},
        {"unless the user's ace would take the three", "d9c3", "d7", "c3", 37, "d5", "", "c1"},
        {"a three is taken by its ace", "d4c1s2", "c3", "c1"},
        {"a carico by the highest generic", "d4d9d1", "c1", "d9"},
        {"by the trump three first", "d4d3s2", "c1", "d3"},
        {"by the three before the ace", "d1d3s2", "c1", "d3"},
        {"by the ace if need be", "d1s4s2", "c1", "d1"},
        {"and without a trump it gets a scartina", "s9b4s1", "c1", "b4"},
    });
}

TEST_F(ComputerPlayerTest, AnswersAScartina) {
    // The points on the table decide many of these. Throwing the s8 under the c10 would give away
    // 2 + 4 = 6, which is worth a trump if there is another. At 58 for the user, the s10 would
    // bring 4 and end the match at 62, so the d7 takes the trick; the s2 brings nothing and may
    // go. At 58 for the computer, a c8 with its 2 points makes 60.
    ExpectPlays({
        {"with the suit's ace before its three", "c3c1s2", "c4", "c1"},
        {"a figure with a higher one", "c10s2d4", "c9", "c10"},
        {"a plain card is not worth a figure", "c10s2d4", "c4", "s2"},
        {"six points are worth a spare trump", "s8d4d7", "c10", "d7"},
        {"but not the only one", "s8s9d7", "c10", "s8"},
        {"no danger at 58", "s2s10d7", "c4", "s2", 10, "d5", "", "", 58, 40},
        {"a king would give the user the match", "s10b1d7", "c4", "d7", 10, "d5", "", "", 58, 40},
        {"a figure brings the computer to 60", "s2d3d1", "c8", "d3", 10, "d5", "", "", 0, 58},
        {"only carichi: a three", "s1b3b1", "c4", "b3"},
        {"only the top trumps: the three", "d1d3", "c4", "d3", 37},
        {"two carichi are kept at the cost of the trump ace", "d1s1b3", "c4", "d1"},
        {"except at the last draw", "d1s1b3", "c4", "s1", 33},
        {"the trump three, with one carico", "d3d4s1", "c4", "d3"},
        {"unless it is sure of a later trick", "d3d4s1", "c4", "d4", 35, "d5", "d1"},
        {"with two, early on: a carico", "d3s1b3", "c4", "b3", 25},
        {"later the trump three", "d3s1b3", "c4", "d3", 27},
        {"with the ace gone, the user's points decide", "d3s1b3", "c4", "b3", 27, "d5", "d1", "", 37},
        {"from 38 up", "d3s1b3", "c4", "d3", 27, "d5", "d1", "", 38},
        {"generics: the highest", "d4d7s3", "c4", "d7", 11, "d5", "s1"},
        {"with the deck empty, a three whose ace has gone", "d4d7s3", "c4", "s3", 35, "d5", "s1"},
        {"but not beside a single trump", "d4s3", "c4", "d4", 37, "d5", "s1"},
    });
}

// The right answer to the c3 is its ace, so any other card counts as a slip. Levels 1 and 5 are
// measured against the tuning of 50 and 30 percent, levels 7 and 10 against none.
TEST_F(ComputerPlayerTest, LowerLevelsOftenThrowAtRandom) {
    const Cards hand = CardsOf("d4c1s2");
    // The percentage is the share of random throws that each level is expected to make.
    for (const auto& [level, percent] : {std::pair{1, 49}, {5, 29}, {10, 0}, {7, 0}}) {
        CAIPlayerBriscola computer(level, CardOf("d5"));
        int slips = 0;
        // Enough rounds for the share to settle: the tolerance below is at least three times the
        // usual scatter.
        for (int i = 0; i < 30'000; ++i)
            slips += computer.IA_Risponde(hand, CardOf("c3")) == "coppe1" ? 0 : 1;
        // One random throw in three is the right card all the same.
        EXPECT_NEAR(slips, percent * 200, percent == 0 ? 0 : 250) << level;
    }
}

TEST_F(ComputerPlayerTest, AlwaysNamesACardOfItsHandAndNeverSeesTheUsersBeforeTheDeckIsEmpty) {
    // The seed fixes the deck, so the matches cover many positions and yet start alike in every
    // run.
    for (int seed = 1; seed <= 300; ++seed) {
        MatchState match = MatchState::Deal(CardsNamed(ShuffledDeck(seed)), Side::Player, Side::Foe);
        CAIPlayerBriscola computer(IPlayer::LEVEL_HIGH, match.faceUp);
        while (!match.IsOver()) {
            // The memory is built anew from the match before every throw, the user's included, and
            // has to be there before Study and the choice of a card.
            computer.RebuildMemory(match);
            computer.Study(match);
            // While the deck still has cards, the user's hand must be unknown to the computer.
            // Once it is empty, the hand must be known exactly.
            ASSERT_EQ(computer.Known().userLastCards, match.deck.empty() ? match.hands.player : Cards{});
            // The user throws at random to lead the match into unusual positions. The computer's
            // answer is a name, which must be that of a card and one that the match accepts;
            // either failure would throw.
            if (match.turn == Side::Player)
                ThrowAtRandom(match, 1);
            else
                ASSERT_NO_THROW(match.Throw(Card::FromName(computer.IA_Gioca_Carta()).value()));
        }
    }
}

TEST_F(ComputerPlayerTest, RemoteTuningAppliesWhatIsSoundUpToTheFirstMalformedValue) {
    using Player = CAIPlayerBriscola;
    // Mixes forms: a number written as text, a plain number, and two difficulties outside the
    // levels in use.
    Player::UpdateRemoteConfig(R"({"low": {"ProbCasuality": "80"}, "SICUREZZA_PROB_ASSO": 60,
        "forceHighTablePremium": {"premium3": 80}, "localDifficulty": {"case_0": 0, "case_1": 4, "case_2": 1}})");
    // The text 80 is read as the number.
    EXPECT_EQ(Player::PROB_CASUALITY_LOW, 80);
    EXPECT_EQ(Player::SICUREZZA_PROB_ASSO, 60);
    EXPECT_EQ(Player::forceHighTablePremiunDict, (decltype(Player::forceHighTablePremiunDict){{"premium3", 80}}));
    // The 0 and the 4 are passed over and leave the earlier 1 and 2 in place, while the 1 for the
    // third case is taken.
    EXPECT_EQ((std::array{Player::CASE_0, Player::CASE_1, Player::CASE_2}), (std::array{1, 2, 1}));
    EXPECT_TRUE(IPlayer::forceHighTablePremiunDict.empty()) << "Scopa's premium tables always seat the expert";
    // The base class has members of the same names, and an update of the Briscola player must not
    // reach them.
    EXPECT_EQ(IPlayer::CASE_2, 3);

    // The value 1.5 is the malformed one, as a whole number is expected there.
    Player::UpdateRemoteConfig(R"({"middle": {"ProbCasuality": 5}, "SICUREZZA_PROB_BRISCOLA": 1.5,
        "PROB_ASSO_TRE_CARIO": 10, "forceHighTablePremium": {}})");
    // Sound and taken, although a malformed value follows it.
    EXPECT_EQ(Player::PROB_CASUALITY_MIDDLE, 5);
    // Not taken: the 10 stands after the malformed value, so the 50 from before the update
    // remains.
    EXPECT_EQ(Player::PROB_ASSO_TRE_CARIO, 50);
    // An empty list does not leave the dictionary empty. It holds ten entries again, and premium3
    // is back at 50 after the 80 of the first update.
    EXPECT_EQ(Player::forceHighTablePremiunDict.size(), 10);
    EXPECT_EQ(Player::forceHighTablePremiunDict.at("premium3"), 50);
}

} // namespace
} // namespace briscola
