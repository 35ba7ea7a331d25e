#include "scopa/ScopaTableTest.h"

#include "cardtable/cards/HandleDataDeckBase.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/tables/ConfigTables.h"
#include "engine/views/Flow.h"
#include "engine/world/Sprite.h"
#include "foundation/util/Util.h"
#include "scopa/ScopaTable.h"
#include "scopa/deck/HandleDataDeck.h"

#include <fmt/core.h>

namespace scopa {

ScopaTableTest::ScopaTableTest() {
    ConfigTables::Initialize();
    CGlobalsScopa::START_HAND_PLAYER_SINGLE = false;
    CGlobalsScopa::LOCAL_LAST_3_MATCH_RESULT = "001";
    CSetLayout::SetAnimationSpeed(1);
    HandleDataDeck::currentSevenGold = 0;

    controller = Spawn<TableSingleController>("Match", ScopaTable());
    controller->Initialize();
    engine::Flow::Sent().Connect(*controller, [this](const engine::Route& route) {
        EXPECT_EQ(route, (engine::Route{"GameSingle", "EndMatch"}));
        ++summaries;
    });
    tester.Frame();
    tester.beforeFrame = HandleNetwork::RunNextCommand;
}

ScopaTableTest::~ScopaTableTest() {
    Leave();
}

void ScopaTableTest::Start(GameManagerStartGameParameters parameters) {
    Leave();
    summaries = 0;
    controller->StartGame(parameters);
    Match().Events().Subscribe(*this);
}

void ScopaTableTest::StartAgainstComputer(Side leader, std::string_view deckStart) {
    CGlobalsScopa::START_HAND_PLAYER_SINGLE = leader == Side::Player;
    Start();
    Match().SetDeckOfCards(DeckStarting(deckStart));
}

void ScopaTableTest::StartOnline(int networkId, std::string_view deckStart, GameManagerStartGameParameters parameters) {
    HandleNetwork::SetRole(false, networkId);
    HandleNetwork::DECK_MULTIPLAYER = HandleDataDeckBase::DeckToStringCompact(DeckStarting(deckStart));
    HandleNetwork::CleanQueue();
    Start(parameters);
}

bool ScopaTableTest::AwaitTurn() {
    EXPECT_TRUE(tester.RunUntil([this] { return summaries > 0 || Match().AcceptsTap(); }, 30)) << "the match hangs";
    return Match().AcceptsTap();
}

void ScopaTableTest::TapCard(Card card) {
    tester.Tap(*Layout().CardObject(card).Object().GetInChildren<engine::Sprite>());
    tester.Run(0.1);
}

void ScopaTableTest::ThrowAnyCard() {
    TapCard(Util::GetRandomItem(Hand().hands.player));
    if (const auto choices = static_cast<int>(Match().DescribeTable()->choices.size()); choices > 0) {
        tester.Run(0.3);
        ASSERT_TRUE(
            tester.Tap(fmt::format("multiPresaMenu/choice/{}", engine::Random::Range(0, std::min(choices, 3)))));
    }
    ASSERT_FALSE(Match().AcceptsTap()) << "the tap threw nothing";
}

void ScopaTableTest::PlayOutHand() {
    while (AwaitTurn() && !HasFailure()) {
        // The last card of a capture or a deal may still be settling.
        tester.Run(0.3);
        ExpectTableShowsHand();
        ThrowAnyCard();
    }
}

void ScopaTableTest::ExpectTableShowsHand() {
    const auto under = [](const auto& holders, std::optional<bool> faceUp) {
        Cards cards;
        for (const auto& holder : holders) {
            for (const CardRef& card : CardsUnder(holder.Get())) {
                EXPECT_EQ(card->IsFaceUp(), faceUp.value_or(card->IsFaceUp())) << card->cardName;
                cards.push_back(card->Value());
            }
        }
        return Sorted(cards);
    };
    const CSetLayoutScopaSingle& layout = Layout();
    EXPECT_EQ(under(layout.placeholderCardsUser, true), Sorted(Hand().hands.player));
    EXPECT_EQ(under(layout.placeholderCardsFoe, false), Sorted(Hand().hands.foe));
    EXPECT_EQ(under(std::array{layout.placeHolderDeck}, false), Sorted(Hand().deck));
    EXPECT_EQ(under(std::array{layout.containerCardOnDesk}, true), Sorted(Hand().table));
    EXPECT_EQ(under(std::array{layout.placeHolderDeckUser}, std::nullopt), Hand().Pile(Side::Player));
    EXPECT_EQ(under(std::array{layout.placeHolderDeckFoe}, std::nullopt), Hand().Pile(Side::Foe));
    EXPECT_EQ(CardsUnder(&layout.LayoutContainer()).size(), 40U);
    EXPECT_EQ(ValuesOf(layout.cardsTable), Hand().table);

    EXPECT_EQ(layout.DeckCounter().GetPoint(), std::ssize(Hand().deck));
    EXPECT_EQ(layout.DeckCounter().Object().IsActiveSelf(), !Hand().deck.empty());
    EXPECT_EQ(layout.ScopeCounter(Side::Player).GetPoint(), Hand().numScope.player);
    EXPECT_EQ(layout.ScopeCounter(Side::Foe).GetPoint(), Hand().numScope.foe);
    EXPECT_EQ(GameManager::throwedCards, Hand().throwedCards);
}

} // namespace scopa
