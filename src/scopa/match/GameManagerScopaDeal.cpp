/*
 * Deals the cards at the start of a hand and again whenever both hands run empty, then brings the
 * shown counts into line. `hand_` is dealt first and the motions only show its result, spaced by
 * growing or shrinking delays. The opening deal ends in `TableReady`, which opens play, while
 * later deals move on through `SetState`, or go to scoring once the hand is over.
 */
#include "scopa/match/GameManagerScopa.h"

#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "foundation/player/GlobalsManager.h"
#include "scopa/players/CAIPlayerScopa.h"
#include "scopa/table/CSetLayoutScopaSingle.h"

namespace scopa {
namespace {

constexpr float kSecondsBetweenTableCards = 0.15F;
constexpr float kSecondsAfterDeal = 0.1F;

} // namespace

void GameManagerScopa::EndAnimDeckEnter() {
    hand_.deck = CardsNamed(deckOfCards);
    GiveCardOnStart();
    SetCardOnDesk();
    ShowCounts();
}

void GameManagerScopa::GiveCardOnStart() {
    GiveCard(HandleNetwork::SINGLE_PLAYER ? CardCallback::EndFinishAnimFromDeck1_Single
                                          : CardCallback::EndFinishAnimFromDeck1);
    for (int place = 0; place < kCardsInHand; ++place)
        otherPlayer_->AddCard(hand_.hands.foe.at(place), place);
}

/// The first card leaves last, and its arrival calls `TableReady`.
void GameManagerScopa::SetCardOnDesk() {
    hand_.DealTable();
    // The delays count back from this wait: if it is 2 seconds, the first card leaves at 1.85 and
    // the second at 1.70.
    float delay = cardGameLayout_.TableDealWait();
    for (const Card card : hand_.table) {
        delay -= kSecondsBetweenTableCards;
        cardGameLayout_.AnimCardFromeDeckToDesk(card, kOpeningTableCards, delay,
                                                CardCallback::EndFinishAnimFromDeckToTable_Single);
    }
}

// Acts once per deal, since leaving `Dealing` turns any further call into a no-op.
void GameManagerScopa::TableReady() {
    if (phase_ != Phase::Dealing)
        return;
    phase_ = Phase::Waiting;
    // Slow frames can make the deal outlast the computer's wait for it.
    if (!IsInvoking(kComputerThinking))
        AIAction();
    if (HandleNetwork::SINGLE_PLAYER)
        return;

    // `AnnounceTurn` keeps the banner hidden while cards are being dealt, so it has to be shown
    // here.
    cardGameLayout_.ShowTurnIndicator(true);
    if (Turn() == Side::Foe)
        HandleNetwork::UnlockQueue();
    if (OnlineLink* link = OnlineLink::Current())
        link->SetPlayerReady(GlobalsManager::Settings().ProfileId);
    PlayerReady();
}

/// The six cards leave one after the other: the last places first, and the leader's card before the other side's.
void GameManagerScopa::GiveCard(CardCallback onArrival) {
    const float step = CSetLayout::GLOBAL_ANIMATION_SPEED;
    hand_.DealHands(DealtFirst());
    // With a step of 0.3 the leader's first card leaves at 0 and the sixth card at 1.5.
    float delay = 0;
    for (int place = kCardsInHand - 1; place >= 0; --place) {
        for (const Side side : {Turn(), Other(Turn())}) {
            cardGameLayout_.AnimCardFromDeckToHand(hand_.hands[side].at(place), side, place, step, delay, onArrival);
            delay += step;
        }
    }
}

void GameManagerScopa::GiveNextCards() {
    if (hand_.IsOver()) {
        SetState(STATES::END_GAME, 0);
        return;
    }
    cardGameLayout_.OrderDepthCardOnDesk();
    GiveCard(CardCallback::EndFinishAnimFromDeck1_Single);
    ShowCounts();
    // The last of the six cards leaves after five steps and moves for one more, and the small
    // extra lets it land before the turn opens.
    SetState(STATES::WAIT_GIVE_CARD, kThrowsPerDeal * CSetLayout::GLOBAL_ANIMATION_SPEED + kSecondsAfterDeal);
}

void GameManagerScopa::ShowCounts() {
    cardGameLayout_.DeckCounter().SetPoint(static_cast<int>(hand_.deck.size()));
    // An empty deck hides its counter instead of showing 0.
    cardGameLayout_.DeckCounter().Object().SetActive(!hand_.deck.empty());
    for (const Side side : {Side::Player, Side::Foe})
        cardGameLayout_.ScopeCounter(side).SetPoint(hand_.numScope[side]);
}

} // namespace scopa
