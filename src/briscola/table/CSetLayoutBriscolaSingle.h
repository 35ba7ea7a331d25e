#pragma once

#include "briscola/table/CSetLayout.h"
#include "cardrules/briscola/MatchState.h"

namespace briscola {

/// The Briscola table, against the computer and online: the deck with the trump across it, the hands, a desk slot and
/// a pile for each side. It moves the cards and keeps its lists in step; the controller says which cards, and when.
class CSetLayoutBriscolaSingle : public CSetLayout {
public:
    /// Seconds from `GiveCardOnStart` until the last card has arrived.
    static float DealSeconds() { return 2 * kHandSize * GLOBAL_ANIMATION_SPEED; }
    /// Seconds from `DrawCard`, and from `CollectTrick`, until the cards have arrived.
    static float DrawSeconds() { return GLOBAL_ANIMATION_SPEED + 0.2F; }
    static float CollectSeconds() { return GLOBAL_ANIMATION_SPEED + CCard::DELAY_QUEUE; }

    void ClearTable() override;

    /// Stacks the deck, its first card on top and its last face up across the bottom.
    void CreateAllCardsDeck(const Cards& deck);
    /// Puts every card straight where it is in a match that is under way.
    void CreateCardsInPlace(const MatchState& match);

    /// One card after the other, the last places first and the leader's card before the other side's.
    void GiveCardOnStart(const PerSide<Cards>& hands, Side leader);
    /// `overOtherCard` is for the second card of a trick.
    void ThrowToDesk(Side side, Card card, bool overOtherCard);
    /// Sends the two desk cards to the winner's pile, over the `cardsBefore` that the piles already hold.
    void CollectTrick(Side winner, int cardsBefore);
    /// Makes them part of that pile.
    void SettleTrick(Side winner);
    /// Moves the top card of the deck to the side's free place.
    void DrawCard(Side side);

    CardList& HandOf(Side side) { return side == Side::Player ? cardsUser : cardsFoe; }
    CardList OnDesk(Side side) const { return CardsUnder(&DeskSlot(side)); }
    CardList OnPile(Side side) const { return CardsUnder(&Pile(side)); }

    /// Once the deck is gone, a mark where it lay names the suit of this card, the trump.
    void MarkTrump(Card faceUp);
    /// The suit that the mark names, or nothing while it is hidden.
    std::string TrumpMarkShown() const;

    void ShowScore(Side side, int score);
    void ShowScores(bool shown);
    /// Also brings it up to date.
    void ShowDeckCounter(bool shown);

    ObjectRef placeHolderDeckSeed;
    ObjectRef placeholderCardTableUser;
    ObjectRef placeholderCardTableFoe;

protected:
    void BuildTable(CLayoutLoader& layout) override;
    void AdjustLayout(CLayoutLoader& layout) override;

private:
    void CreateObject(const TLayoutObject& data, float ratio);
    engine::SceneObject& CreatePile(const TLayoutObject& data, float ratio);
    CCard& CreateCardSeed(Card faceUp);
    /// The rest of a hand closes up after a throw, and opens again before a draw.
    void NearCardSingle(Side side) { CloseUpHand(side == Side::Player); }
    void NearCardAfterGiveCard(Side side) { SpreadHand(side == Side::Player); }
    static CCard& TakeFrom(CardList& list, Card card);

    engine::SceneObject& HandPlace(Side side, size_t index) const;
    engine::SceneObject& FreeHandPlace(Side side) const;
    engine::SceneObject& DeskSlot(Side side) const;
    engine::SceneObject& Pile(Side side) const;

    engine::Weak<engine::WorldWidget> trumpMark_;
};

} // namespace briscola
