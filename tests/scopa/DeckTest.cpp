#include "cardrules/scopa/DeckChecks.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/io/Preferences.h"
#include "scopa/TestCards.h"
#include "scopa/deck/HandleDataDeck.h"
#include "support/EngineTest.h"
#include "support/FreshCardTable.h"
#include "support/FreshPlayerState.h"

namespace scopa {
namespace {

class DeckGeneration : public EngineTest {
protected:
    DeckGeneration() { HandleDataDeck::currentSevenGold = 0; }

    static CardNames Generate(int seed) { return HandleDataDeck(seed).GenerateDeckPlayer(ShuffledDeck(seed)); }

    static bool UserGetsSettebello(const CardNames& deck) {
        return std::ranges::any_of(HandleDataDeck::posPlayer, [&](int at) { return deck.at(at) == "denari7"; });
    }

    FreshPlayerState player;
    FreshCardTable table;
};

TEST_F(DeckGeneration, ASeedGivesTheDeckThatOtherDevicesExpect) {
    const CardNames deck = HandleDataDeck(1234).GenerateDeck(ShuffledDeck(1234));
    EXPECT_TRUE(IsFullDeck(deck));
    EXPECT_TRUE(HandleDataDeck::DeckToStringCompact(deck).starts_with("b8|s8|d4|b2|s6|b7|d3|b9|c1|s3|"));
}

TEST_F(DeckGeneration, ChecksReadTheDealsAroundTheTableCards) {
    // The user's first two hands add up to 8 and 9; only the second deal shares a value.
    const CardNames deck = DeckStarting("d1c9d2c8d5c7"
                                        "b10c10s4d10"
                                        "c1s1c3s9c5s8");
    const Deals deals = SplitCardsForHands(deck);
    EXPECT_EQ(deals[1].player, (std::array{1, 3, 5}));
    EXPECT_EQ(deals[1].foe, (std::array{1, 9, 8}));
    EXPECT_EQ(CheckSumCardsValuePlayer(deals, 9), 1);
    EXPECT_TRUE(HasTooManyKingsOnTable(deck));
}

TEST_F(DeckGeneration, AMissedSettebelloIsMadeUpInTheNextFairDeck) {
    int steered = 0;
    int unfair = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        const int before = HandleDataDeck::currentSevenGold;
        const CardNames deck = Generate(seed);
        const Deals deals = SplitCardsForHands(deck);
        const bool isFair = CheckSameCards(deals) <= 2 && CheckSumCardsValuePlayer(deals, 9) == 0;
        const int expected = !isFair ? before : UserGetsSettebello(deck) ? std::min(before + 1, 1) : before - 1;
        ASSERT_EQ(HandleDataDeck::currentSevenGold, expected) << seed;
        ASSERT_TRUE(before >= 0 || UserGetsSettebello(deck)) << seed;
        steered += before < 0;
        unfair += !isFair;
    }
    EXPECT_GT(steered, 20);
    EXPECT_LT(unfair, 60);
    EXPECT_EQ(engine::Preferences::GetInt("keySev", 99), HandleDataDeck::currentSevenGold);
}

TEST_F(DeckGeneration, SteeringNeverBringsAThirdKingToTheTable) {
    // This seed deals two kings and the settebello to the table; the card that is swapped in is drawn at random.
    constexpr int kSeed = 207;
    for (int i = 0; i < 200; ++i) {
        HandleDataDeck::currentSevenGold = -1;
        ASSERT_FALSE(HasTooManyKingsOnTable(Generate(kSeed)));
    }
}

TEST_F(DeckGeneration, OnlineDecksIgnoreWhatOnlyOneDeviceKnows) {
    HandleNetwork::SetRole(false, 2);
    for (int seed = 1; seed <= 10; ++seed) {
        HandleDataDeck::currentSevenGold = 0;
        GlobalsManager::Settings().OnboardingData.SetIsOnboarding(false);
        const CardNames theirs = Generate(seed);

        HandleDataDeck::currentSevenGold = -1;
        GlobalsManager::Settings().OnboardingData.SetIsOnboarding(true);
        EXPECT_EQ(Generate(seed), theirs);
        EXPECT_EQ(HandleDataDeck::currentSevenGold, -1);
    }
}

TEST_F(DeckGeneration, ANewPlayerAlwaysGetsTheSameWholeDeck) {
    GlobalsManager::Settings().OnboardingData.SetIsOnboarding(true);
    EXPECT_TRUE(IsFullDeck(Generate(1)));
    EXPECT_EQ(Generate(1), Generate(2));
}

} // namespace
} // namespace scopa
