#pragma once

#include "cardrules/match/Side.h"
#include "scopa/table/CSetLayout.h"
#include "scopa/table/TableRows.h"

namespace scopa {

/// The Scopa table, online as well: its places and counters, the 40 card objects, and the deal. It shows what the
/// controller tells it and decides nothing.
class CSetLayoutScopaSingle : public CSetLayout {
public:
    /// How far the deck slides in for a deal, and in how many seconds.
    static constexpr float STEP_X_ANIM_DECK = 0.3F;
    static constexpr float kDeckSlide = 0.2F;

    void ClearTable() override;
    void OnOpeningDealLanded() override { AnimDeck(kDeckSlide, -STEP_X_ANIM_DECK); }

    /// Stacks one card object for each name on the deck, the first on top.
    void CreateAllCardsDeck(const CardNames& deck);
    /// Throws before the deck has been created.
    CCard& CardObject(Card card) const { return *cardObjects_.at(card.Index()); }

    CardList& Hand(Side side) { return side == Side::Player ? cardsUser : cardsFoe; }
    const std::array<ObjectRef, kHandSize>& HandPlaces(Side side) const;
    engine::SceneObject& Pile(Side side) const;
    CPoints& ScopeCounter(Side side) const { return *points[side == Side::Player ? POINT_USER : POINT_FOE]; }
    CPoints& DeckCounter() const { return *points[POINT_COUNTER]; }
    void ShowCounters(bool shown);

    /// Deals a card into a hand place. The user's card turns face up when it arrives.
    void AnimCardFromDeckToHand(Card card, Side side, int place, float duration, float delay, CardCallback onArrival);
    /// Deals the next card of a table that will hold `count`.
    void AnimCardFromeDeckToDesk(Card card, int count, float delay, CardCallback onArrival);
    /// Takes a card off the deck, for a caller that will put it elsewhere.
    CCard& TakeFromDeck(Card card);
    /// Seconds from the start of the opening deal until its table cards leave.
    virtual float TableDealWait() const { return 8 * GLOBAL_ANIMATION_SPEED; }
    virtual void AnimDeck(float duration, float step);
    /// Moves the deck and its counter down to the user, who deals when the opponent leads.
    virtual void ChangePositionDeck();
    void NearCard(Side side) { CloseUpHand(side == Side::Player); }

    /// Makes the card the last of the table and returns its place, to which the caller moves it. The others make room.
    engine::Vec3 JoinTable(CCard& card);
    void LeaveTable(CCard& card);
    /// Slides the table's cards to their places on a table of `count` cards.
    void AlignCardDeskFluidPosition(int count);
    /// Draws each table card over those that came before it.
    void OrderDepthCardOnDesk();

    CardList cardsTable; ///< In the order they arrived.
    ObjectRef containerCardOnDesk;
    ObjectRef placeHolderUndo;    ///< Only on a single-player table.
    ObjectRef placeHolderChooser; ///< The middle of the chooser's top edge.

protected:
    void Awake() override;
    void BuildTable(CLayoutLoader& layout) override;
    void AdjustLayout(CLayoutLoader& layout) override;

    /// The size of the layout's objects on this screen, from the layout's `ShapeRatio`.
    virtual float SizeRatio(float shapeRatio) const;
    virtual void CreateObject(const TLayoutObject& data, float ratio);
    virtual TableRows PortraitRows(engine::Vec2 screen) const;

private:
    engine::SceneObject& CreatePile(const TLayoutObject& data, float ratio);
    void SetScaleCardsOnDesk(const TLayoutObject& data, float ratio);
    void UpdateParamLayoutFluid();
    void UpdateCardOnDeskChangeLayout();
    /// Puts the card at its place at once.
    void SetFluidPositionRotation(CCard& card, int index, int count) const;
    void PutOnTable(CCard& card);
    engine::Vec3 GetFluidPosition(CCard& card, int index, int count) const;

    void ShiftDeck(float shift);
    void LevelDeckWithUser();
    void KeepDeckInside();

    std::array<CardRef, kDeckSize> cardObjects_;
    TableRows rows_;
    float deckShift_ = 0;       ///< How far the deck has slid from its place, across.
    bool deckWithUser_ = false; ///< The deck has moved down to the user, who deals.
};

} // namespace scopa
