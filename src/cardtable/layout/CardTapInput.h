#pragma once

#include "cardtable/cards/CCard.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Turns a press and a release on the same card into a throw. Each game's `CCardInput` says what the throw does.
/// Disabling the component locks the input too.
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

protected:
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

    CardRef pressed_;
};
