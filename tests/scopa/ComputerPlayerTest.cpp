#include "scopa/TestCards.h"
#include "scopa/players/CAIPlayerScopa.h"
#include "support/EngineTest.h"
#include "support/FreshPlayerState.h"

namespace scopa {
namespace {

class ComputerPlayer : public EngineTest {
protected:
    /// A computer about to make the first throw of a hand.
    static CAIPlayerScopa Holding(const char* cards, const char* table, TypeGame rules = TypeGame::Classica,
                                  int target = 11) {
        CAIPlayerScopa computer(rules, target);
        computer.Study({.rules = rules, .deck = Cards(30), .hands = {.foe = CardsOf(cards)}, .table = CardsOf(table)});
        return computer;
    }

    FreshPlayerState player;
};

TEST_F(ComputerPlayer, RatesACaptureByWhatItGains) {
    auto computer = Holding("d10", "d7s3");
    computer.IA_Med();
    EXPECT_NEAR(computer.simulationsLaunch[0].bestGainCombination, 3.0 / 21 + 1 + 1.0 / 6 + 1 + 1.0 / 6 + 0.25, 1e-5);
}

TEST_F(ComputerPlayer, ExpectsDamageFromTheCardsTheUserMayHold) {
    auto computer = Holding("c7s2b2", "d7");
    const double risk = 1 - (31.0 / 33) * (30.0 / 32) * (29.0 / 31);
    const double sweep = 1 + 2.0 / 21 + 1.0 / 6 + 0.25;
    const double card = 1.0 / 21 + 0.25 + 1 + 1.0 / 6;
    EXPECT_NEAR(computer.CalculateDamage(CardsOf("d7")), risk * (sweep + card), 1e-5);
    EXPECT_EQ(computer.CalculateDamage({}), 0);

    computer.numCardDeck = 0;
    computer.numHand = 4;
    computer.takenCards.foe.Set(CardOf("s7"), true);
    EXPECT_NEAR(computer.CalculateDamage(CardsOf("d7")), card, 1e-5) << "the last throw makes no scopa";
    computer.numHand = 5;
    EXPECT_EQ(computer.CalculateDamage(CardsOf("d7")), 0) << "the user has no card left";
}

TEST_F(ComputerPlayer, EachStrategyMakesItsOwnPlay) {
    const struct {
        const char* what;
        std::string (CAIPlayerScopa::*strategy)();
        TypeGame rules;
        const char* hand;
        const char* table;
        const char* card;
        const char* capture;
        CombinationCase combinationCase;
    } cases[] = {
        {"medium takes what it can", &CAIPlayerScopa::IA_Med, TypeGame::Classica, "s9b10", "c9c4", "s9", "c9",
         AI_COMBINATION},
        {"strong will not leave a sweep", &CAIPlayerScopa::IA_High, TypeGame::Classica, "s9b10", "c9c4", "b10", "",
         NONE_COMBINATION},
        {"strong lays the table out of reach", &CAIPlayerScopa::IA_High, TypeGame::Classica, "s9b2d7", "c4", "s9", "",
         NONE_COMBINATION},
        {"near ties go to the lower card", &CAIPlayerScopa::IA_High, TypeGame::Classica, "s8b6c9", "c10s10", "b6", "",
         NONE_COMBINATION},
        {"the better of two captures", &CAIPlayerScopa::IA_Med, TypeGame::Classica, "s8", "c6c2d5c3", "s8", "d5c3",
         AI_COMBINATION},
        {"weak grabs the settebello", &CAIPlayerScopa::IA_Low, TypeGame::Classica, "s2s7s9", "c2c7d7c9", "s7", "d7",
         AI_COMBINATION},
        {"weak saves its re bello", &CAIPlayerScopa::IA_Low, TypeGame::Rebello, "s2d10s9", "c2c10c9", "d10", "c10",
         AI_COMBINATION},
        {"an ace takes itself", &CAIPlayerScopa::IA_High, TypeGame::Asso, "s1s9", "", "s1", "", ASSO_NONE_CARDS},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto computer = Holding(c.hand, c.table, c.rules);
        EXPECT_EQ((computer.*c.strategy)(), CardOf(c.card).Name());
        EXPECT_EQ(computer.combinationChoice, CardsOf(c.capture));
        EXPECT_EQ(computer.combinationCase, c.combinationCase);
    }
}

TEST_F(ComputerPlayer, LevelSetsHowOftenEachStrategyPlays) {
    const struct {
        int level, target, weak, medium, strong;
    } cases[] = {{1, 11, 51, 49, 0}, {5, 11, 11, 60, 29}, {10, 21, 11, 0, 89}, {1, 1, 0, 0, 100}};
    constexpr int kThrows = 3000;
    for (const auto& c : cases) {
        auto computer = Holding("s9b10", "c9c4", TypeGame::Classica, c.target);
        computer.SetLevel(c.level);
        const engine::Console::Capture log;
        for (int i = 0; i < kThrows; ++i)
            computer.IA_Gioca_Carta();
        const auto percent = [&](const char* strategy) {
            const auto names = [&](const std::string& line) { return line.find(strategy) != std::string::npos; };
            return 100.0 * static_cast<double>(std::ranges::count_if(log.lines, names)) / kThrows;
        };
        EXPECT_NEAR(percent("AILow"), c.weak, 3) << c.level;
        EXPECT_NEAR(percent("AIMed"), c.medium, 3) << c.level;
        EXPECT_NEAR(percent("AIHigh"), c.strong, 3) << c.level;
    }
}

TEST_F(ComputerPlayer, RemoteTuningKeepsWhatItCannotUse) {
    CAIPlayerScopa::UpdateRemoteConfig(R"({"low": {"chanceBeginner": "70", "chanceIntermediate": []},
        "forceHighTablePremium": {"premium2": 30}, "localDifficulty": {"case_0": 9, "case_1": 3}})");
    EXPECT_EQ(std::exchange(IPlayer::LOW_CHANCE_BEGINNER, 50), 70);
    EXPECT_EQ(IPlayer::LOW_CHANCE_INTERMEDIATE, 50);
    EXPECT_EQ(IPlayer::CASE_0, 1);
    EXPECT_EQ(std::exchange(IPlayer::CASE_1, 2), 3);
    EXPECT_EQ(IPlayer::forceHighTablePremiunDict.at("premium2"), 30);

    CAIPlayerScopa::UpdateRemoteConfig("{");
    EXPECT_EQ(std::exchange(IPlayer::forceHighTablePremiunDict, {}).at("premium10"), 50);
}

} // namespace
} // namespace scopa
