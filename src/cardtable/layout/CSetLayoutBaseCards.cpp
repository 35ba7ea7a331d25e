/*
 * Counts every frame how many cards lie beneath each card, and creates, deals and shifts the cards
 * of the hands. A dealt card becomes a child of its hand place, and by that parent `ShiftHand`
 * later finds the place that holds it. `MeasureHands` has to run on the current places first,
 * since `ShiftHand` takes its centre and spacing from the fields filled there.
 */
#include "cardtable/layout/CSetLayoutBase.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {

/// Cards closer than this, in world units, lie on one pile.
constexpr float kSamePlace = 0.01F;

/// The spot that the cards of one pile share.
struct Pile {
    engine::Vec2 centre;
    bool liesAcross = false;
    int cards = 0;
};

// A quarter turn on the table brings the card's up axis along x, so it lies across. A flip about
// the vertical axis leaves the up axis alone, so face-up and face-down cards can share a pile.
Pile SpotOf(const CCard& card) {
    const engine::Vec3 up = card.Object().Rotation() * engine::Vec3{0, 1, 0};
    return {card.Object().Position().XY(), std::abs(up.x) > std::abs(up.y)};
}

} // namespace

void CSetLayoutBase::LateUpdate() {
    std::vector<CCard*> cards = LayoutContainer().GetAllInChildren<CCard>();
    // Sorted from the lowest depth up, so that the running count is the number of cards beneath.
    // Cards of equal depth keep the order in which they were collected.
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CCard* a, const CCard* b) { return a->depth() < b->depth(); });
    std::vector<Pile> piles;
    for (CCard* card : cards) {
        const Pile spot = SpotOf(*card);
        auto pile = std::find_if(piles.begin(), piles.end(), [&](const Pile& other) {
            return other.liesAcross == spot.liesAcross && (other.centre - spot.centre).Length() < kSamePlace;
        });
        if (pile == piles.end())
            pile = piles.insert(pile, spot);
        // The count before this card is added: three cards on one spot get 0, 1 and 2.
        card->SetCardsBeneath(pile->cards++);
    }
}

CCard& CSetLayoutBase::CreateCardIn(engine::SceneObject& holder, const std::string& name, engine::Vec3 localDegrees,
                                    int depth) {
    engine::SceneObject& object = holder.CreateChild(name);
    object.SetLocalRotation(engine::Quat::Euler(localDegrees));
    CCard& card = object.Add<CCard>();
    card.Initialize(name, atlas);
    card.setDepth(depth);
    return card;
}

void CSetLayoutBase::AnimCardFromDeckToHand(CCard& card, engine::SceneObject& place, float duration, float delay,
                                            CardCallback callWhenFinished, AUDIOEFFECTS sound) {
    // The parent changes before the tween's start is read, so that the start is taken under the
    // same parent as the final local scale.
    card.Object().SetParent(&place);
    TweenTransformParams inHand;
    inHand.position = place.Position();
    inHand.rotation = engine::Quat::Euler(0, 180, 0);
    inHand.localScale = engine::Vec3::One();
    card.setTweenParam(TweenTransformParams::ToTweenParams(card.Object()), inHand, delay, duration, callWhenFinished,
                       sound);
}

// Places at x -2, 0 and 2 give a centre of 0 and a spacing of 2. A missing place counts as 0.
void CSetLayoutBase::MeasureHands() {
    const auto x = [](const ObjectRef& place) { return place ? place->LocalPosition().x : 0; };
    card_central_x_user = x(placeholderCardsUser[1]);
    card_min_distance_user = card_central_x_user - x(placeholderCardsUser[0]);
    card_central_x_foe = x(placeholderCardsFoe[1]);
    card_min_distance_foe = card_central_x_foe - x(placeholderCardsFoe[0]);
}

void CSetLayoutBase::CloseUpHand(bool isUser) {
    ShiftHand(isUser, true, false);
}

void CSetLayoutBase::SpreadHand(bool isUser) {
    ShiftHand(isUser, false, false);
}

// Destinations come from the places, not from where the cards are, so that a hand that is still sliding cannot drift.
void CSetLayoutBase::ShiftHand(bool isUser, bool centred, bool atOnce) {
    const CardList& hand = isUser ? cardsUser : cardsFoe;
    const float centre = isUser ? card_central_x_user : card_central_x_foe;
    const float spacing = isUser ? card_min_distance_user : card_min_distance_foe;
    if (hand.size() >= kHandSize)
        return;

    int rank = 0;
    for (const ObjectRef& place : isUser ? placeholderCardsUser : placeholderCardsFoe) {
        const auto held = std::find_if(hand.begin(), hand.end(),
                                       [&](const CardRef& card) { return card && place == card->Object().Parent(); });
        if (held == hand.end())
            continue;
        engine::Vec3 destination = place->Position();
        // With centre 0 and spacing 2, a lone card goes to 0 whatever `centred` says, and two
        // centred cards go to -1 and 1 in the order of their places.
        if (hand.size() == 1)
            destination.x = centre;
        else if (centred)
            destination.x = centre + (rank++ == 0 ? -spacing : spacing) / 2;
        if (atOnce) {
            (*held)->Object().SetPosition(destination);
            continue;
        }
        if (!isUser)
            (*held)->setInteractive(false);
        (*held)->DeferredAnimCardFluid(destination);
    }
}
