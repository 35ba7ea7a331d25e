/*
 * Hosts a match on a real table and plays it through taps, checking the picture against the rules'
 * own state. Start deals a match for both kinds of opponent; PlayUntil then waits for the user's
 * turn, compares table and match, and taps a card. A hook that runs before each frame handles one
 * network command and counts the cards, so a lost or doubled card is noticed in the frame where it
 * happens.
 */
#include "briscola/BriscolaTableTest.h"

#include "briscola/BriscolaTable.h"
#include "briscola/CGlobalsBriscola.h"
#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/system/Screen.h"
#include "engine/views/Flow.h"
#include "engine/world/Sprite.h"

namespace briscola {

// The tables and the static settings are prepared before the controller is spawned. The frame hook
// is set last, after one plain frame.
BriscolaTableTest::BriscolaTableTest() {
    ConfigTables::Initialize();
    CGlobalsBriscola::START_HAND_PLAYER_SINGLE = false;
    CGlobalsBriscola::LOCAL_LAST_3_MATCH_RESULT = "001";

    controller = Spawn<TableSingleController>("Match", BriscolaTable());
    // The match may open nothing but the result views: another route fails the test. The counter
    // is also what ends the wait in AwaitTurn.
    engine::Flow::Sent().Connect(*controller, [this](const engine::Route& route) {
        EXPECT_EQ(route, (engine::Route{"Test", "WinLose"}));
        ++resultsOpened;
    });
    tester.Frame();
    tester.beforeFrame = [this] {
        HandleNetwork::RunNextCommand();
        ExpectEveryCardOnce();
    };
}

BriscolaTableTest::~BriscolaTableTest() {
    Leave();
}

// The order matters: leave the match, destroy the table, let a frame pass, and only then change
// the size. There may be no table yet, hence the check.
void BriscolaTableTest::Resize(int width, int height) {
    Leave();
    if (controller->Table())
        controller->Table()->Destroy();
    tester.Frame();
    tester.Resize(width, height);
    tester.Frame();
    EXPECT_EQ(engine::Screen::Width(), width);
    EXPECT_EQ(engine::Screen::Height(), height);
}

// Forgets the events and results of the match before. The subscription follows StartGame, because
// Game() refers to the manager of the match just started.
void BriscolaTableTest::Start() {
    Leave();
    events.clear();
    resultsOpened = 0;
    controller->StartGame({});
    Game().Events().Subscribe(*this);
}

// The fixture's reward selector does nothing, so the match stops before the deal until
// ContinueStartGame is called here.
void BriscolaTableTest::StartAgainstComputer(std::string tableKey) {
    HandleNetwork::SetRole(true, 1);
    CGlobalsBriscola::TYPE_TABLE_SINGLE = std::move(tableKey);
    Start();
    EXPECT_FALSE(Game().DescribeTable()) << "nothing is dealt before the reward selector is done";
    controller->ContinueStartGame();
}

// Role, deck and queue must be ready before the start. Commands left over from an earlier match
// would otherwise be run by the frame hook in this one.
void BriscolaTableTest::StartOnline(int networkId, const Cards& deck) {
    HandleNetwork::SetRole(false, networkId);
    HandleNetwork::DECK_MULTIPLAYER = HandleDataDeckBase::DeckToStringCompact(NamesOf(deck));
    HandleNetwork::CleanQueue();
    Start();
}

// Waits at most thirty seconds of simulated time. A match that has ended returns false, which is
// what stops PlayUntil.
bool BriscolaTableTest::AwaitTurn() {
    EXPECT_TRUE(tester.RunUntil([this] { return resultsOpened > 0 || Game().AcceptsTap(); }, 30)) << "the match hangs";
    return Game().AcceptsTap();
}

void BriscolaTableTest::TapCard(const CCard& card) {
    tester.Tap(*card.Object().GetInChildren<engine::Sprite>());
    tester.Run(0.1);
}

// The default is one more than the deck holds and is never reached, so the match is played out. A
// failure ends the loop as well.
void BriscolaTableTest::PlayUntil(int thrownCards) {
    while (AwaitTurn() && Match().ThrownCards() < thrownCards && !HasFailure()) {
        ExpectTableShowsMatch();
        // A copy, as the throw takes the card out of the hand that it was picked from.
        const Card card = Util::GetRandomItem(Match().hands.player);
        TapCard(card);
        // Has to stop the test, since a tap without effect would leave the turn open and the loop
        // running.
        ASSERT_EQ(std::ranges::count(Match().hands.player, card), 0) << "the tap threw nothing";
    }
}

void BriscolaTableTest::ExpectEveryCardOnce() const {
    const auto table = controller->GetGameManager() ? Game().DescribeTable() : std::nullopt;
    // There is nothing to count before the deal, and after a failure the same message would come
    // back with every frame.
    if (!table || HasFailure())
        return;
    CardNames all;
    for (const auto* place : {&table->deck, &table->desk, &table->hand, &table->foeHand, &table->pile, &table->foePile})
        all.insert(all.end(), place->begin(), place->end());
    EXPECT_TRUE(IsFullDeck(all));
}

void BriscolaTableTest::ExpectTableShowsMatch() {
    // Compares the cards regardless of their order, then the side, place and size of each object.
    // reach is how far a card may lie from the middle of its place.
    const auto expectCards = [](const CardList& objects, const Cards& cards, bool faceUp, float reach) {
        EXPECT_EQ(scopa::Sorted(ValuesOf(objects)), scopa::Sorted(cards));
        for (const CardRef& card : objects) {
            // The face-up trump belongs to the deck but shows its face, unlike the rest of it.
            EXPECT_EQ(card->IsFaceUp(), faceUp || card->SlotName() == "deck_seed") << card->cardName;
            EXPECT_LE(card->Object().LocalPosition().Length(), reach) << card->cardName;
            EXPECT_NEAR(card->Object().LocalScale().x, 1, 0.01) << card->cardName;
        }
    };
    constexpr float kInPlace = 0.01F;
    // A hand closes up once nothing is left to draw, and the foe's while its lead waits for an answer.
    const float inHand = Match().deck.empty() || Match().led ? 2 : 0.1F;
    expectCards(Layout().cardsDeck, Match().deck, false, kInPlace);
    // After a lead the turn passes to the other side, so the led card lies with the one whose turn
    // it is not. Without a lead the desk must be empty.
    expectCards(Layout().OnDesk(Other(Match().turn)), Match().led ? Cards{*Match().led} : Cards{}, true, kInPlace);
    for (const Side side : {Side::Player, Side::Foe}) {
        expectCards(Layout().HandOf(side), Match().hands[side], side == Side::Player, inHand);
        expectCards(Layout().OnPile(side), Match().piles[side], false, kInPlace);
    }
    EXPECT_EQ(Layout().points[CSetLayoutBase::POINT_USER]->GetPoint(), Match().Points(Side::Player));
    EXPECT_EQ(Layout().points[CSetLayoutBase::POINT_FOE]->GetPoint(), Match().Points(Side::Foe));
    const CPoints& counter = *Layout().points[CSetLayoutBase::POINT_COUNTER];
    EXPECT_EQ(counter.GetPoint(), std::ssize(Match().deck));
    // The counter of the deck disappears with its last card, and the trump mark below appears in
    // its place.
    EXPECT_EQ(counter.Object().IsActiveSelf(), !Match().deck.empty());
    EXPECT_EQ(Layout().TrumpMarkShown(), Match().deck.empty() ? SuitWord(Match().faceUp.suit) : "");
}

} // namespace briscola
