#pragma once

#include "cardtable/cards/CCard.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/system/Input.h"

/// Turns a press and a release on the same card into a throw. Each game's `CCardInput` says what the throw does.
/// Disabling the component locks the input too.
///
/// The keyboard throws too: 1 to 9 the hand's cards from left to right, and Enter or Space the one that the left and
/// right arrows have put a ring round. Keys count only while a tap would: when it is the user's turn and nothing covers
/// the card. A digit pressed before the turn, while nothing covers the hand, is kept and played when the turn comes.
class CardTapInput : public engine::Component {
public:
    /// It is not the user's turn.
    static inline bool lockInput = false;
    /// The master switch of the table's input.
    static inline bool ENABLE_INPUT_GENERAL = true;
    /// The game time before which touches are ignored.
    static inline double counterTimeInput = 0;

    /// Whether a tap on an interactive card of the user's hand would throw it.
    bool AcceptsThrow() const;
    /// The card that the arrows have selected, while its ring shows: not while a control has the keyboard's focus.
    CCard* KeyFocus() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Whether touches are read at all.
    virtual bool IsListening() const;
    /// A card was tapped in single player, or online. `lockInput` has not been looked at.
    virtual void SelectCardSingle(CCard& card) = 0;
    virtual void SelectCard(CCard& card) = 0;

    static bool IsInUserHand(const CCard& card);

private:
    void OnBeganPhase(engine::Vec2 point) { pressed_ = CCard::Pick(point); }
    void OnEndedPhase(engine::Vec2 point);
    void Throw(CCard& card);

    /// The cards of the user's hand that a tap would throw now, from left to right; empty when none would.
    std::vector<CCard*> PlayableHand() const;
    bool OnKey(engine::Key key);
    bool HoldKey(engine::Key key);
    void PlayHeldKey();
    /// Puts the ring round the selected card, or takes it away.
    void PlaceRing();

    CardRef pressed_;
    /// The selected place in the hand, from 0; none until the arrows are used.
    std::optional<int> keyFocus_;
    /// A digit kept for the user's turn, and the game time after which it lapses.
    std::optional<std::pair<engine::Key, double>> heldKey_;
    engine::Weak<engine::SceneObject> ring_;
    CardRef ringedCard_;
};
