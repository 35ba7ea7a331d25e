#pragma once

#include "cardrules/scopa/HandState.h"
#include "scopa/table/CSetLayoutScopaSingle.h"

namespace scopa {

/// Stages the throws of one hand on the table, and their undoing. All moves of a step start at once, each with its own
/// delay; a function that returns a time gives the seconds after which the next step may follow.
class ThrowMotions : public engine::Owner {
public:
    explicit ThrowMotions(CSetLayoutScopaSingle& layout) : layout_(layout) {}

    /// Lifts the user's card while they choose what it takes.
    void AnimCardIntent(Card card);
    /// Lowers the lifted card into the hand again: the user has taken it back.
    void AnimCardBackToHand(Card card);
    /// Raises the table cards of the capture on which the keyboard's ring lies, and lowers any others raised before.
    void MarkCapture(const Cards& capture);
    /// Flies the card to the next free place of the table.
    float AnimCardNoneCombination(Side side, Card card);
    /// Gathers the thrown card and its capture, and returns when they set off for the pile. An ace that takes only
    /// itself must already lie on the table.
    float AnimCapture(const PlayedThrow& played, bool wasChosen);
    /// Sends what is left at the end of the hand to the last capturer.
    void AnimLastCards(Side side, const Cards& cards, float delay);
    /// Makes a card that has arrived part of the pile. A face-up card marks a scopa and stays underneath.
    void LandOnPile(CCard& card, Side side);
    /// Moves a card from the deck to the pile at once.
    void PlaceOnPile(Card card, Side side);

    /// Returns a thrown card to the hand place that it left.
    float ReturnToHand(Side side, Card card, const std::string& placeName);
    /// Puts captured cards back on the table, one after the other.
    float ReturnToTable(const Cards& cards);

private:
    void LeaveHand(Side side, CCard& card);
    void SendToPile(CCard& card, const TweenTransformParams& from, Side side, bool isScopa, float delay,
                    float duration);
    void UndoCardOnTable(Card card);

    CSetLayoutScopaSingle& layout_;
    /// Where the lifted card lay in the hand, and its depth there.
    std::pair<engine::Vec3, int> beforeIntent_;
    /// The marked table cards, and where each lay.
    std::vector<std::pair<Card, engine::Vec3>> marked_;
};

} // namespace scopa
