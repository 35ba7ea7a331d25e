/*
 * Covers the match behind the table: the controller's hold on its table, the network role and
 * command queue, the shuffling seed, the scoring of taken cards and the opponent's choice of
 * capture. Tests that need a table start one and read the calls that its match recorded in order.
 * Role, queue and seed are static, so they are set before the step that depends on them.
 */
#include "cardtable/TestTable.h"

#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/players/CPlayer.h"

using testing::ElementsAre;

using TableController = CardTableTest;

TEST_F(TableController, KeepsItsTableUntilDisposedAndItsBridgeForGood) {
    controller.PauseGame();
    StartTable();
    const auto first = controller.Table();
    // Starting again reuses the table and adds a start to the same match. The single event counted
    // below shows that the second start did not subscribe the bridge twice.
    StartTable();
    controller.ContinueStartGame();
    Match().Events().Invoke(EGameEventType::GameOver_NewHand);
    EXPECT_EQ(controller.Table(), first);
    EXPECT_THAT(Match().calls, ElementsAre("start 1", "start 2", "deal"));
    EXPECT_EQ(events.size(), 1U);

    controller.Dispose();
    controller.PauseGame();
    // After Dispose neither the pause nor the event gets through: the last call and the event
    // count stay as they were.
    Match().Events().Invoke(EGameEventType::GameOver_NewHand);
    EXPECT_EQ(Match().calls.back(), "deal");
    EXPECT_EQ(Match().OpponentContainer(), nullptr);
    EXPECT_EQ(events.size(), 1U);

    StartTable();
    tester.Frame();
    EXPECT_FALSE(first);
    // The list holds nothing but the third start because this is a new match on a new table; the
    // old table is gone after one frame.
    EXPECT_THAT(Match().calls, ElementsAre("start 3"));
}

TEST_F(TableController, NoMatchIsRunningOnceItsTableIsGone) {
    StartTable();
    EXPECT_TRUE(GameManager::IsMatchRunning());
    controller.Table()->Destroy();
    tester.Frame();
    EXPECT_FALSE(GameManager::IsMatchRunning());
    EXPECT_FALSE(GameManager::gminstance);
    EXPECT_EQ(controller.GetGameManager(), nullptr);
}

TEST_F(TableController, AnOnlineMatchStartedInItsFirstFrameStaysOnline) {
    HandleNetwork::SetRole(false, 2);
    StartTable();
    // Whatever runs in the table's first frame must not put the role back to single player.
    tester.Frame();
    EXPECT_FALSE(HandleNetwork::SINGLE_PLAYER);
    EXPECT_EQ(HandleNetwork::MY_NETWORK_ID, 2);
}

using CommandQueue = CardTableTest;

TEST_F(CommandQueue, HandsOverOneCommandForEachUnlockInArrivalOrder) {
    HandleNetwork::SetRole(false, 1);
    HandleNetwork::CleanQueue();
    for (const char* card : {"coppe1", "spade2", "denari3"})
        HandleNetwork::PushCommand(COMMANDS::REMOTE_THROWS_CARD, 0, 2, card, "");
    // There is no table yet, so this must leave coppe1 in the queue instead of losing it.
    HandleNetwork::RunNextCommand();

    StartTable();
    Match().calls.clear();
    HandleNetwork::RunNextCommand();
    HandleNetwork::RunNextCommand();
    EXPECT_THAT(Match().calls, ElementsAre("coppe1")) << "a command waits for its table, and then for the lock";

    // Handing over a command locks the queue, and each unlock releases one more: spade2 here. The
    // cleaning then drops denari3, so the last run finds nothing.
    HandleNetwork::UnlockQueue();
    HandleNetwork::RunNextCommand();
    HandleNetwork::CleanQueue();
    HandleNetwork::RunNextCommand();
    EXPECT_THAT(Match().calls, ElementsAre("coppe1", "spade2"));
}

TEST_F(CommandQueue, ACommandSurvivesItsTextFormButForTheFourthParameter) {
    const CCommand sent(COMMANDS::REMOTE_THROWS_CARD, 1, 2, "denari7", "captures");
    // 14 March 2026 at noon, with the UTC bit.
    EXPECT_EQ(sent.ToString(), "20|1|2|denari7|5250776882427387904");
    const CCommand read = CCommand::StringToCommand(sent.ToString());
    EXPECT_EQ(read.ToString(), sent.ToString());
    EXPECT_EQ(read.param4, "");
    // Compare ignores the time in the last field: 1 matches the real one.
    EXPECT_EQ(sent.Compare("20|1|2|denari7|1"), 0);
    EXPECT_LT(sent.Compare("20|1|2|coppe7|1"), 0);
    EXPECT_FALSE(sent.SameCard("20|1"));
}

using MatchSeed = CardTableTest;

TEST_F(MatchSeed, OrdersTheAtlasCardsAlikeOnlineAndAfreshInSinglePlayer) {
    const auto shuffled = [] {
        CCard::buildCardsDictionary(BuiltInDeck::CellMap(), true);
        // The return type is deduced as a value, so each call yields a copy that the next shuffle
        // cannot change.
        return CCard::cardsName;
    };
    EXPECT_TRUE(IsFullDeck(shuffled()));
    EXPECT_NE(shuffled(), shuffled());
    HandleNetwork::SetRole(false, 2);
    HandleNetwork::SEED_MULTIPLAYER = 1234;
    EXPECT_EQ(shuffled(), shuffled());

    // The test clock stands in mid-March, day 31 + 28 + 14 = 73 of the year. Taking that off
    // leaves a random part from 100 to 14999.
    constexpr int kDayOfYear = 73;
    for (int draw = 0; draw < 1000; ++draw)
        ASSERT_THAT(HandleDataDeckBase::GenerateSeed() - kDayOfYear,
                    testing::AllOf(testing::Ge(100), testing::Lt(15000)));
}

using TakenCardsTest = CardTableTest;

TEST_F(TakenCardsTest, ScorePrimieraAndNapolaForTheSideThatHoldsThem) {
    // Primiera adds the best card of each suit and is 0 when a suit is missing. Four sevens give 4
    // * 21 = 84, the extra six adding nothing; the second hand gives 16 + 10 + 18 + 12 = 56.
    // Napola counts the run of denari from the ace and needs at least three: 1, 2, 3, 5 scores 3,
    // while 1, 2, 4 scores 0.
    const struct {
        CardNames cards;
        int primiera;
        int napola;
    } cases[] = {
        {{"denari7", "coppe7", "spade7", "bastoni7", "bastoni6"}, 84, 0},
        {{"denari1", "denari2", "denari3", "denari5", "coppe10", "spade6", "bastoni2"}, 56, 3},
        {{"denari1", "denari2", "denari4", "coppe7", "spade7"}, 0, 0},
        {{"denari2", "denari3", "denari4", "denari5"}, 0, 0},
    };
    for (const auto& c : cases) {
        TakenCardsPlayers taken;
        for (Card card : CardsNamed(c.cards))
            taken.UpdateCardTaken(Side::Foe, card);
        EXPECT_EQ(taken.PunteggioPrimiera(false), c.primiera);
        EXPECT_EQ(taken.PointsNapolaFoe(), c.napola);
        EXPECT_EQ(taken.player.Count(), 0);
    }

    TakenCardsPlayers taken;
    for (Card card : OrderedDeck())
        taken.UpdateCardTaken(Side::Player, card);
    EXPECT_EQ(taken.PointsNapolaPlayer(), 10);
    // Value 0 counts as the ten of its suit: putting it back leaves one card of value 10 in the
    // game and takes Rebello from the player.
    taken.UndoUpdateCardTaken(Side::Player, {Suit::Denari, 0});
    EXPECT_FALSE(taken.HasPlayerRebello());
    EXPECT_EQ(taken.TotCardsSpecificValueInGame(10), 1);
}

TEST(OpponentModel, NumbersTheCardsAndPrefersTheFirstOfEqualCaptures) {
    EXPECT_EQ(CPlayer::CardName2Num("denari7"), 26);
    EXPECT_EQ(CPlayer::CardName2Num("back"), -1);
    EXPECT_EQ(CPlayer::Num2CardName(40), "");
    for (int number = 0; number < kDeckSize; ++number)
        EXPECT_EQ(CPlayer::CardName2Num(CPlayer::Num2CardName(number)), number);

    // All gains are negative, so the search must not start from a best of 0. The tie at -0.5 goes
    // to index 1 because a later equal gain does not replace an earlier one.
    SimulateLaunchData launch{.combinations = {{{Suit::Coppe, 1}}, {{Suit::Coppe, 2}}, {{Suit::Coppe, 3}}},
                              .combinationsGain = {-0.9F, -0.5F, -0.5F}};
    launch.SetBestCombination();
    EXPECT_EQ(launch.bestCombination, launch.combinations[1]);
    EXPECT_EQ(launch.combinationCase, AI_COMBINATION);
}
