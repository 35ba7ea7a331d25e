/*
 * Turns throws, captures and undos into delayed tweens on the cards, while the layout's hand and
 * table lists are updated apart from the flights. Move handles flights to hand and table;
 * SendToPile handles those to a pile, where LandOnPile makes the card a child of the pile.
 * AnimCapture gives a card two flights in one call, so the second states its starting pose.
 * AnimCardBackToHand relies on the place and depth that AnimCardIntent saved.
 */
#include "scopa/table/ThrowMotions.h"

#include "scopa/table/Poses.h"

#include <algorithm>

namespace scopa {
namespace {

// In units of the animation speed.
constexpr float kLift = 0.5F;
constexpr float kThrow = 0.9F;
constexpr float kGather = 0.95F;
constexpr float kPause = 0.5F;

constexpr float kSecondsBetweenReturns = 0.6F;

// In world units.
constexpr engine::Vec3 kLiftOffset{0, 0.25F, 0};
constexpr engine::Vec3 kScopaOffset{-0.35F, 0, 0};
constexpr engine::Vec3 kLandingOffset{0.3F, -0.3F, 0};
constexpr engine::Vec3 kMarkOffset{0, 0.3F, 0};

constexpr int kPileBottomDepth = 10;
constexpr int kThrownDepth = 41;
constexpr int kReturningDepth = 55;
constexpr int kCapturingDepth = 70;

// A length of time despite its name: it serves as duration and delay, so a larger value slows the
// moves down.
float Speed() {
    return CSetLayout::GLOBAL_ANIMATION_SPEED;
}

// The start pose is read and the depth set at the call, not when the delay ends, so a waiting card
// already has its new depth.
void Move(CCard& card, const TweenTransformParams& to, float delay, float duration, int depth, AUDIOEFFECTS sound) {
    card.setTweenParam(PoseOf(card), to, delay, duration, CardCallback::None, sound);
    card.setDepth(depth);
}

/// The size of a card on that pile, relative to one on the table.
float PileScale(const CSetLayoutScopaSingle& layout, Side side) {
    return layout.Pile(side).LocalScale().x / layout.containerCardOnDesk->LocalScale().x;
}

} // namespace

void ThrowMotions::AnimCardIntent(Card card) {
    CCard& object = layout_.CardObject(card);
    // Saved before Move, which overwrites the depth. There is one slot, so a second lift replaces
    // the first card's place.
    beforeIntent_ = {object.Object().Position(), object.depth()};
    const auto lifted = PoseAt(object.Object().Position() + kLiftOffset, FaceUp());
    Move(object, lifted, 0, kLift * Speed(), kThrownDepth, AUDIOEFFECTS::SWIPING);
}

void ThrowMotions::AnimCardBackToHand(Card card) {
    Move(layout_.CardObject(card), PoseAt(beforeIntent_.first, FaceUp()), 0, kLift * Speed(), beforeIntent_.second,
         AUDIOEFFECTS::SWIPING);
}

void ThrowMotions::MarkCapture(const Cards& capture) {
    // The old list is moved out first, so kept cards can be appended to marked_ during the loop.
    // With A and B raised and a capture of B and C, A is lowered, B keeps its recorded place and C
    // is raised below. An empty capture lowers all.
    for (const auto& [card, place] : std::exchange(marked_, {}))
        if (std::find(capture.begin(), capture.end(), card) == capture.end())
            layout_.CardObject(card).AnimCardFluid(place);
        else
            marked_.emplace_back(card, place);
    for (const Card card : capture) {
        const bool isMarked =
            std::any_of(marked_.begin(), marked_.end(), [&](const auto& each) { return each.first == card; });
        // Its position may already be the raised one; recording it again would lose the place to
        // lower it to.
        if (isMarked)
            continue;
        CCard& object = layout_.CardObject(card);
        marked_.emplace_back(card, object.Object().Position());
        object.AnimCardFluid(object.Object().Position() + kMarkOffset);
    }
}

float ThrowMotions::AnimCardNoneCombination(Side side, Card card) {
    CCard& object = layout_.CardObject(card);
    LeaveHand(side, object);
    const engine::Vec3 place = layout_.JoinTable(object);
    Move(object, PoseAt(place, FaceUp()), 0, kThrow * Speed(), kThrownDepth, AUDIOEFFECTS::THROWCARD);
    return kThrow * Speed();
}

float ThrowMotions::AnimCapture(const PlayedThrow& played, bool wasChosen) {
    // cardsTaken must be set, or value() throws.
    const Cards& capture = played.cardsTaken.value();
    const float duration = kGather * Speed();
    const float pause = kPause * Speed();
    CCard& thrown = layout_.CardObject(played.card);
    if (capture.empty()) {
        layout_.LeaveTable(thrown);
        SendToPile(thrown, PoseOf(thrown), played.side, false, pause, duration);
        return 0;
    }

    // The cards gather on the last one taken, with the thrown card a little askew on top.
    CCard& anchor = layout_.CardObject(capture.back());
    const auto heap = PoseAt(anchor.Object().Position(), FaceUp());
    const auto onHeap = PoseAt(heap.position + kLandingOffset * PileScale(layout_, played.side), FaceUp());
    LeaveHand(played.side, thrown);
    Move(thrown, onHeap, wasChosen ? pause : 0, duration, kCapturingDepth, AUDIOEFFECTS::THROWCARD);
    anchor.setDepth(kCapturingDepth - 1);

    // With Speed() at 1 and three cards taken, the first two set off at 1.5 and 2.5 and the whole
    // heap leaves at 3.5; the result is 3, without the pause. A thrown card that was chosen starts
    // at 0.5 and lands at 1.45, just before the first one moves.
    float delay = Speed();
    for (const Card card : capture) {
        if (card == capture.back())
            break;
        Move(layout_.CardObject(card), heap, delay + pause, duration, kCapturingDepth - 2, AUDIOEFFECTS::NONE);
        delay += Speed();
    }

    // The cards have not reached the heap yet, so these flights start from the computed poses, not
    // from PoseOf. Only the thrown card can lie crosswise.
    SendToPile(thrown, onHeap, played.side, played.isScopa, delay + pause, duration);
    for (const Card card : capture) {
        layout_.LeaveTable(layout_.CardObject(card));
        SendToPile(layout_.CardObject(card), heap, played.side, false, delay + pause, duration);
    }
    return delay;
}

void ThrowMotions::AnimLastCards(Side side, const Cards& cards, float delay) {
    for (const Card card : cards) {
        CCard& object = layout_.CardObject(card);
        layout_.LeaveTable(object);
        object.setDepth(kReturningDepth);
        SendToPile(object, PoseOf(object), side, false, delay, Speed());
    }
}

void ThrowMotions::LeaveHand(Side side, CCard& card) {
    card.setInteractive(false);
    card.Object().SetParent(layout_.containerCardOnDesk.Get());
    std::erase(layout_.Hand(side), &card);
    layout_.NearCard(side);
}

void ThrowMotions::SendToPile(CCard& card, const TweenTransformParams& from, Side side, bool isScopa, float delay,
                              float duration) {
    // In flight the card is not yet a child of the pile and must carry the pile's scale itself;
    // LandOnPile sets it to 1 once the pile is its parent.
    const float scale = PileScale(layout_, side);
    const engine::Vec3 pile = layout_.Pile(side).Position();
    const TweenTransformParams to{
        isScopa ? pile + kScopaOffset : pile, isScopa ? Crosswise() : FaceDown(), {scale, scale, 1}};
    card.setTweenParam(from, to, delay, duration, true, CardCallback::OnAnimFinishedFromTableToDeck,
                       AUDIOEFFECTS::NONE);
}

void ThrowMotions::LandOnPile(CCard& card, Side side) {
    engine::SceneObject& pile = layout_.Pile(side);
    const bool marksScopa = card.IsFaceUp();
    // Counted before the card joins, so it does not count itself. The first face-down card gets
    // depth 10, the next 11; scopa cards get 1, 2 and so on, capped at 9 to stay below the others.
    const auto alike = static_cast<int>(std::ranges::count_if(
        CardsUnder(&pile), [&](const CardRef& other) { return other->IsFaceUp() == marksScopa; }));

    card.Object().SetParent(&pile);
    card.SetScaleTransform(1);
    card.setDepth(marksScopa ? std::min(alike + 1, kPileBottomDepth - 1) : kPileBottomDepth + alike);
    card.UpdateBackCardVisibility();
}

void ThrowMotions::PlaceOnPile(Card card, Side side) {
    CCard& object = layout_.TakeFromDeck(card);
    object.Object().SetPosition(layout_.Pile(side).Position());
    object.Object().SetRotation(FaceDown());
    LandOnPile(object, side);
}

float ThrowMotions::ReturnToHand(Side side, Card card, const std::string& placeName) {
    CCard& returning = layout_.CardObject(card);
    layout_.LeaveTable(returning);
    returning.Object().SetParent(layout_.LayoutContainer().FindChild(placeName));
    layout_.Hand(side).emplace_back(returning);

    // The hand is laid out afresh: centred, in the order of its places.
    const bool isUser = side == Side::Player;
    const float spacing = isUser ? layout_.card_min_distance_user : layout_.card_min_distance_foe;
    const float centre = isUser ? layout_.card_central_x_user : layout_.card_central_x_foe;
    // The size already includes the returning card. Three cards with spacing 2 around 0 lie at -2,
    // 0 and 2; an empty place leaves no gap, since x advances per card.
    float x = centre - spacing * static_cast<float>(layout_.Hand(side).size() - 1) / 2;
    for (const auto& place : layout_.HandPlaces(side)) {
        for (const CardRef& held : CardsUnder(place.Get())) {
            const auto pose = PoseAt({x, place->Position().y, 0}, isUser ? FaceUp() : FaceDown());
            Move(*held, pose, 0, Speed(), held == &returning ? kReturningDepth : held->depth(), AUDIOEFFECTS::NONE);
            x += spacing;
        }
    }
    return Speed();
}

float ThrowMotions::ReturnToTable(const Cards& cards) {
    float delay = 0;
    float done = 0;
    for (const Card card : cards) {
        // Each card joins the table only when its turn comes. With Speed() at 1, three cards start
        // at 0, 0.6 and 1.2 and the result is 2.2; no cards give 0.
        Invoke(delay, [this, card] { UndoCardOnTable(card); });
        done = delay + Speed();
        delay += kSecondsBetweenReturns;
    }
    return done;
}

void ThrowMotions::UndoCardOnTable(Card card) {
    CCard& object = layout_.CardObject(card);
    const engine::Vec3 place = layout_.JoinTable(object);
    Move(object, PoseAt(place, FaceUp()), 0, Speed(), kThrownDepth, AUDIOEFFECTS::THROWCARD);
}

} // namespace scopa
