/*
 * Creates the cards and moves them between deck, hands, desk and piles. Cards in the deck and in
 * the hands are tracked in lists, while those on the desk and in the piles are found as children
 * of their place, so list and parent have to change together. A trick passes through ThrowToDesk
 * twice, then CollectTrick, then SettleTrick when the flight is over, then DrawCard for each side.
 * The methods start animations and return at once; the controller does the waiting.
 */
#include "briscola/table/CSetLayoutBriscolaSingle.h"

#include <stdexcept>

namespace briscola {
namespace {

constexpr engine::Vec3 kFaceUp{};
constexpr engine::Vec3 kFaceDown{0, 180, 0};
constexpr engine::Vec3 kAcross{0, 0, 270};

// Drawing depths. The piles take 1 to 40 and the face-up trump 0.
constexpr int kDeckBottomDepth = 13;
// One above the top of a full deck, which reaches 51.
constexpr int kHandDepth = 52;
constexpr int kDeskDepth = 101;

engine::Vec3 AsHeldBy(Side side) {
    return side == Side::Player ? kFaceUp : kFaceDown;
}

TweenTransformParams PoseOf(const CCard& card) {
    return TweenTransformParams::ToTweenParams(card.Object());
}

/// The card becomes the holder's and travels there, to lie at the holder's size.
void MoveInto(engine::SceneObject& holder, CCard& card, engine::Quat rotation, float delay, AUDIOEFFECTS sound) {
    // The parent changes before the flight, so FreeHandPlace and OnDesk count the card at its new
    // place from the start.
    card.Object().SetParent(&holder);
    const TweenTransformParams arrived{holder.Position(), rotation, engine::Vec3::One()};
    card.setTweenParamSingle(PoseOf(card), arrived, delay, CSetLayoutBase::GLOBAL_ANIMATION_SPEED, false,
                             CardCallback::None, sound);
}

} // namespace

void CSetLayoutBriscolaSingle::CreateAllCardsDeck(const Cards& deck) {
    if (deck.empty())
        return;
    // With 40 cards the top one gets 13 + 40 - 2 = 51 and the last covered one 13. The trump is
    // made separately at depth 0, below them all.
    int depth = kDeckBottomDepth + static_cast<int>(deck.size()) - 2;
    for (size_t index = 0; index + 1 < deck.size(); ++index)
        cardsDeck.emplace_back(CreateCardIn(*placeHolderDeck, deck[index].Name(), kFaceDown, depth--));
    cardsDeck.emplace_back(CreateCardSeed(deck.back()));
    MarkTrump(deck.back());
}

CCard& CSetLayoutBriscolaSingle::CreateCardSeed(Card faceUp) {
    return CreateCardIn(*placeHolderDeckSeed, faceUp.Name(), kAcross, 0);
}

void CSetLayoutBriscolaSingle::CreateCardsInPlace(const MatchState& match) {
    CreateAllCardsDeck(match.deck);
    // With an empty deck the call above returns early, so the mark needs the face-up card from the
    // match.
    MarkTrump(match.faceUp);
    // Counts on through both piles: if the player's cards take depths 1 to 4, the foe's begin at
    // 5.
    int pileDepth = 0;
    for (const Side side : {Side::Player, Side::Foe}) {
        for (const Card card : match.piles[side])
            CreateCardIn(Pile(side), card.Name(), {}, ++pileDepth);
        for (const Card card : match.hands[side])
            HandOf(side).emplace_back(CreateCardIn(FreeHandPlace(side), card.Name(), AsHeldBy(side), kHandDepth));
        NearCardSingle(side);
    }
    if (match.led)
        CreateCardIn(DeskSlot(Other(match.turn)), match.led->Name(), kFaceUp, kDeskDepth);
}

void CSetLayoutBriscolaSingle::GiveCardOnStart(const PerSide<Cards>& hands, Side leader) {
    // The delay counts down, so the cards handled last fly first. With hands of three it runs from
    // five animation lengths for the first card handled to 0 for the leader's last place. The max
    // below keeps rounding from making it negative.
    float delay = DealSeconds();
    for (size_t place = 0; place < kHandSize; ++place) {
        for (const Side side : {Other(leader), leader}) {
            CCard& card = TakeFrom(cardsDeck, hands[side].at(place));
            HandOf(side).emplace_back(card);
            delay = std::max(0.0F, delay - GLOBAL_ANIMATION_SPEED);
            AnimCardFromDeckToHand(card, HandPlace(side, place), GLOBAL_ANIMATION_SPEED, delay,
                                   CardCallback::EndFinishAnimFromDeck1_Single, AUDIOEFFECTS::THROWCARD);
        }
    }
}

void CSetLayoutBriscolaSingle::ThrowToDesk(Side side, Card card, bool overOtherCard) {
    CCard& thrown = TakeFrom(HandOf(side), card);
    thrown.setInteractive(false);
    thrown.setDepth(kDeskDepth + (overOtherCard ? 1 : 0));
    MoveInto(DeskSlot(side), thrown, DeskSlot(side).Rotation(), 0, AUDIOEFFECTS::THROWCARD);
    // Closing up comes last, when the thrown card has left both the list and its place.
    NearCardSingle(side);
}

void CSetLayoutBriscolaSingle::CollectTrick(Side winner, int cardsBefore) {
    const engine::SceneObject& pile = Pile(winner);
    for (const Side side : {winner, Other(winner)}) {
        CCard& card = *OnDesk(side).at(0);
        // The cards remain children of the desk slots during the flight, so the pile's size is
        // expressed relative to the slot: a pile at 0.5 and a slot at 1 give 0.5.
        const float scale = pile.LocalScale().x / DeskSlot(side).LocalScale().x;
        const TweenTransformParams onPile{pile.Position(), pile.Rotation(), {scale, scale, 1}};
        const bool follows = side != winner;
        // Keeps the order of the two cards: with 6 cards before them, desk depths 101 and 102
        // become 7 and 8.
        card.setDepth(cardsBefore + 1 + card.depth() - kDeskDepth);
        card.setTweenParamSingle(PoseOf(card), onPile, 0, GLOBAL_ANIMATION_SPEED, follows, CardCallback::None,
                                 follows ? AUDIOEFFECTS::NONE : AUDIOEFFECTS::GET);
    }
}

void CSetLayoutBriscolaSingle::SettleTrick(Side winner) {
    // Has to run after the flight and before the next throw, or `at(0)` would find the old card in
    // the slot.
    for (const Side side : {winner, Other(winner)})
        OnDesk(side).at(0)->Object().SetParent(&Pile(winner));
}

void CSetLayoutBriscolaSingle::DrawCard(Side side) {
    // The hand opens first, so that the card flies to the place's final position.
    NearCardAfterGiveCard(side);
    // The deck must not be empty here; GiveCard checks that before it draws.
    CCard& card = TakeFrom(cardsDeck, cardsDeck.at(0)->Value());
    HandOf(side).emplace_back(card);
    // The face-up trump comes out from under the last covered card.
    card.setDepth(cardsDeck.empty() ? kHandDepth - 1 : kHandDepth);
    MoveInto(FreeHandPlace(side), card, engine::Quat::Euler(AsHeldBy(side)), DrawSeconds() - GLOBAL_ANIMATION_SPEED,
             side == Side::Player ? AUDIOEFFECTS::THROWCARD : AUDIOEFFECTS::NONE);
    if (cardsDeck.empty())
        MarkTrump(card.Value());
}

CCard& CSetLayoutBriscolaSingle::TakeFrom(CardList& list, Card card) {
    CCard* found = FindCard(list, card.Name());
    // Stops at once when list and match disagree. The card is removed from the list but still
    // exists, so the caller has to give it a new home.
    if (!found)
        throw std::logic_error("The table has lost track of " + card.Name());
    std::erase(list, found);
    return *found;
}

} // namespace briscola
