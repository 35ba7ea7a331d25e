/*
 * Builds the Scopa table from layout data, then deals and moves the deck on it. BuildTable creates
 * the places, CreateAllCardsDeck fills the deck, and the two deal methods take cards off it into a
 * hand or onto the table. The deck's slide and its move to the user are remembered in deckShift_
 * and deckWithUser_, so that AdjustLayout can repeat them when the layout changes. ClearTable
 * resets both.
 */
#include "scopa/table/CSetLayoutScopaSingle.h"

#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/world/Camera.h"
#include "scopa/table/Poses.h"

#include <algorithm>

namespace scopa {
namespace {

constexpr float kNarrowScreen = 0.51F;
constexpr int kDeckBottomDepth = 12;

} // namespace

// The container has to exist before the layout objects are created, because the desk entry only
// scales it.
void CSetLayoutScopaSingle::Awake() {
    CSetLayout::Awake();
    containerCardOnDesk = LayoutContainer().CreateChild(kDeskName);
}

float CSetLayoutScopaSingle::SizeRatio(float shapeRatio) const {
    return CorrectionRatio(shapeRatio, kNarrowScreen);
}

void CSetLayoutScopaSingle::BuildTable(CLayoutLoader& layout) {
    const float ratio = SizeRatio(ShapeRatio(layout));
    for (const TLayoutObject& data : layout.layoutData)
        CreateObject(data, ratio);
    // The steps below rely on the objects just created; KeepDeckInside, for one, does nothing
    // without a deck.
    MeasureHands();
    UpdateParamLayoutFluid();
    KeepDeckInside();
    if (turnIndicator)
        turnIndicator->setLocalizationKey(HandleNetwork::IS_SERVER ? MY_TURN_TEXT : FOE_TURN_TEXT);
}

// The shared base gets the first try, and only names it does not handle reach the chain below. A
// name unknown to both is reported.
void CSetLayoutScopaSingle::CreateObject(const TLayoutObject& data, float ratio) {
    if (CreateCommonObject(data, ratio))
        return;

    if (data.name == "deck") {
        placeHolderDeck = CreateUprightPlaceHolder(data, ratio);
        placeHolderDeck->SetRotation(Crosswise());
    } else if (data.name == "deck_user") {
        placeHolderDeckUser = CreatePile(data, ratio);
    } else if (data.name == "deck_foe") {
        placeHolderDeckFoe = CreatePile(data, ratio);
    } else if (data.name == kDeskName) {
        SetScaleCardsOnDesk(data, ratio);
    } else if (data.name == "select_text") {
        textSelectCards = CreateTurnIndicator(data, false, ratio);
        textSelectCards->setLocalizationKey(SELECT_CARDS);
    } else if (data.name == "name_user") {
        names[POINT_USER] = CreateName(data, true, ratio);
        names[POINT_USER]->SetName(CGlobalsScopa::User ? CGlobalsScopa::User->UserName : "");
    } else if (data.name == "name_foe") {
        // Only the user's name is filled in here; the foe's label is created without its text.
        names[POINT_FOE] = CreateName(data, true, ratio);
    } else if (data.name == "undo") {
        placeHolderUndo = CreatePlaceHolder(data, ratio);
    } else if (data.name == "chooser") {
        placeHolderChooser = CreatePlaceHolder(data, ratio);
    } else {
        ReportUnknownObject(data.name);
    }
}

engine::SceneObject& CSetLayoutScopaSingle::CreatePile(const TLayoutObject& data, float ratio) {
    engine::SceneObject& pile = CreateUprightPlaceHolder(data, ratio);
    pile.Add<engine::WorldWidget>("scopa/table/PileMarking.qml", kMarkingOrder);
    return pile;
}

// Width and height follow the screen ratio and the card_desk_ ratio; depth keeps the layout's own
// scale.
void CSetLayoutScopaSingle::SetScaleCardsOnDesk(const TLayoutObject& data, float ratio) {
    const float size = ratio * ResizeRatio("card_desk_");
    containerCardOnDesk->SetLocalScale({data.scale.x * size, data.scale.y * size, data.scale.z});
}

// Places the objects again for the new layout and then restores what this hand has changed. The
// desk position is saved first and put back after PlaceAgain, and the table cards come last, once
// the container has its new scale.
void CSetLayoutScopaSingle::AdjustLayout(CLayoutLoader& layout) {
    const float ratio = SizeRatio(ShapeRatio(layout));
    const engine::Vec3 deskAt = containerCardOnDesk->Position();
    PlaceAgain(layout, ratio);
    containerCardOnDesk->SetPosition(deskAt);
    // The deck keeps the side of the table and the slide that this hand's deal gave it.
    if (deckWithUser_)
        LevelDeckWithUser();
    // Replays the recorded slide without adding to deckShift_, so repeated layout changes do not
    // make it grow. The edge check follows because the slide may carry the deck past the edge.
    ShiftDeck(deckShift_);
    KeepDeckInside();
    if (const TLayoutObject* desk = layout.Find(kDeskName))
        SetScaleCardsOnDesk(*desk, ratio);
    UpdateCardOnDeskChangeLayout();
    EndTableOrientation();
}

void CSetLayoutScopaSingle::ClearTable() {
    CSetLayout::ClearTable();
    deckShift_ = 0;
    deckWithUser_ = false;
    cardsTable.clear();
    // Empties every card reference, so CardObject throws until the next deck has been created.
    cardObjects_ = {};
}

const std::array<CSetLayoutBase::ObjectRef, CSetLayoutBase::kHandSize>&
CSetLayoutScopaSingle::HandPlaces(Side side) const {
    return side == Side::Player ? placeholderCardsUser : placeholderCardsFoe;
}

// Requires the piles, which exist only once BuildTable has run.
engine::SceneObject& CSetLayoutScopaSingle::Pile(Side side) const {
    return side == Side::Player ? *placeHolderDeckUser : *placeHolderDeckFoe;
}

void CSetLayoutScopaSingle::ShowCounters(bool shown) {
    for (const auto& counter : points)
        counter->Object().SetActive(shown);
}

// The first name gets the greatest depth. With 40 cards it is 12 + 39 = 51, and the last name gets
// 12.
void CSetLayoutScopaSingle::CreateAllCardsDeck(const CardNames& deck) {
    int beneath = static_cast<int>(deck.size());
    for (const std::string& name : deck) {
        --beneath;
        CCard& card = CreateCardIn(*placeHolderDeck, name, {0, 180, -180}, kDeckBottomDepth + beneath);
        cardsDeck.emplace_back(card);
        // Indexed by card, so CardObject finds the object directly, wherever the card has moved
        // since.
        cardObjects_.at(card.Value().Index()) = card;
    }
    CCard::UpdateBackCardVisibilityOnMainDeck(cardsDeck);
}

// Only the deck list forgets the card; cardObjects_ keeps it, so CardObject still works
// afterwards.
CCard& CSetLayoutScopaSingle::TakeFromDeck(Card card) {
    CCard& object = CardObject(card);
    std::erase(cardsDeck, &object);
    return object;
}

// The card joins the hand list at once, before its animation has run. The arrival callback is
// passed on only for the user, so the foe's card arrives without one.
void CSetLayoutScopaSingle::AnimCardFromDeckToHand(Card card, Side side, int place, float duration, float delay,
                                                   CardCallback onArrival) {
    CCard& object = TakeFromDeck(card);
    Hand(side).emplace_back(object);
    CSetLayout::AnimCardFromDeckToHand(object, *HandPlaces(side).at(place), duration, delay,
                                       side == Side::Player ? onArrival : CardCallback::None, AUDIOEFFECTS::THROWCARD);
}

void CSetLayoutScopaSingle::AnimCardFromeDeckToDesk(Card card, int count, float delay, CardCallback onArrival) {
    CCard& object = TakeFromDeck(card);
    // The index is read before PutOnTable lengthens the list. With a count of 4, the third card
    // goes straight to place 2 of 4, and no dealt card has to move again when the next one comes.
    const engine::Vec3 place = GetFluidPosition(object, static_cast<int>(cardsTable.size()), count);
    PutOnTable(object);
    object.setTweenParam(PoseOf(object), PoseAt(place, FaceDown()), delay, GLOBAL_ANIMATION_SPEED, onArrival,
                         AUDIOEFFECTS::NONE);
}

void CSetLayoutScopaSingle::AnimDeck(float duration, float step) {
    engine::SceneObject& deck = *placeHolderDeck;
    // Each step moves the deck only by the progress made since the last one. With a step of -0.3,
    // progress 0.5 and then 1 give -0.15 twice. As deckShift_ grows alongside, a layout change in
    // the middle of the slide can restore the part already covered.
    deck.Tween({.duration = duration, .ease = engine::Ease::OutQuad},
               [this, step, done = 0.0F](float progress) mutable {
                   const float shift = step * (progress - done);
                   done = progress;
                   ShiftDeck(shift);
                   deckShift_ += shift;
               });
}

// Moves the deck and its counter together, or neither if one is absent. It does not record the
// shift; a caller that wants it to outlast a layout change adds it to deckShift_ itself.
void CSetLayoutScopaSingle::ShiftDeck(float shift) {
    if (!placeHolderDeck || !points[POINT_COUNTER])
        return;
    for (engine::SceneObject* object : {placeHolderDeck.Get(), &DeckCounter().Object()})
        object->SetPosition(object->Position() + engine::Vec3{shift, 0, 0});
}

/// The deck lies crosswise by the left edge, where a narrow upright window has too little room for it: there it is
/// moved in until all of it shows.
void CSetLayoutScopaSingle::KeepDeckInside() {
    constexpr float kMargin = 12; // canvas units, clear of the frame round the felt
    if (!placeHolderDeck)
        return;
    // The deck is turned crosswise, so half the card's height, not its width, reaches out to the
    // left.
    const float left = placeHolderDeck->Position().x - CCard::kSize.y / 2 * placeHolderDeck->WorldScale().x;
    const float edge = engine::Camera::CanvasToWorld({kMargin, 0}).x;
    // Moves the deck to the right only. With its left side at -3.2 and the edge at -3.0 it shifts
    // by 0.2; a deck already inside stays put. This correction is not kept in deckShift_, since
    // AdjustLayout works it out anew.
    if (left < edge)
        ShiftDeck(edge - left);
}

// The flag makes AdjustLayout repeat the move after it has placed the objects again.
void CSetLayoutScopaSingle::ChangePositionDeck() {
    deckWithUser_ = true;
    LevelDeckWithUser();
}

// Copies the height alone, so the deck keeps its slide across and its depth. The counter is
// levelled with the user's scope counter, not with the pile.
void CSetLayoutScopaSingle::LevelDeckWithUser() {
    const auto level = [](engine::SceneObject& object, const engine::SceneObject& with) {
        object.SetPosition({object.Position().x, with.Position().y, object.Position().z});
    };
    level(*placeHolderDeck, Pile(Side::Player));
    level(DeckCounter().Object(), ScopeCounter(Side::Player).Object());
}

} // namespace scopa
