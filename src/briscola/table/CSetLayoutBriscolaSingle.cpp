/*
 * Builds the Briscola table from layout data and gives the card-moving code its places. BuildTable
 * and AdjustLayout derive the same kind of size ratio, one to create the objects and the other to
 * place them again. The rest looks up hand places, desk slots and piles, and shows scores, deck
 * counter and trump mark. The lookups dereference the placeholders, so the table must have been
 * built before a card is moved.
 */
#include "briscola/table/CSetLayoutBriscolaSingle.h"

#include "briscola/table/DiscardPileSizeAdjuster.h"

namespace briscola {

void CSetLayoutBriscolaSingle::BuildTable(CLayoutLoader& layout) {
    const float ratio = CorrectionRatio(ShapeRatio(layout));
    for (const TLayoutObject& data : layout.layoutData)
        CreateObject(data, ratio);
    // Measured last, when the hand places from the layout exist.
    MeasureHands();
}

void CSetLayoutBriscolaSingle::AdjustLayout(CLayoutLoader& layout) {
    PlaceAgain(layout, CorrectionRatio(ShapeRatio(layout)));
    for (const bool isUser : {true, false})
        ShiftHand(isUser, true, true);
    EndTableOrientation();
}

void CSetLayoutBriscolaSingle::CreateObject(const TLayoutObject& data, float ratio) {
    // Objects common to the card tables are made by the base; the names below are the ones it
    // leaves over.
    if (CreateCommonObject(data, ratio))
        return;

    if (data.name == "deck") {
        placeHolderDeck = CreateUprightPlaceHolder(data, ratio);
        engine::SceneObject& mark = placeHolderDeck->CreateChild("trump_mark");
        trumpMark_ = mark.Add<engine::WorldWidget>("briscola/table/TrumpMark.qml", kMarkingOrder);
        // Hidden from the start, since MarkTrump shows it when the deck is empty.
        mark.SetActive(false);
    } else if (data.name == "deck_seed")
        placeHolderDeckSeed = CreateUprightPlaceHolder(data, ratio);
    else if (data.name == "deck_user")
        placeHolderDeckUser = CreatePile(data, ratio);
    else if (data.name == "deck_foe")
        placeHolderDeckFoe = CreatePile(data, ratio);
    else if (data.name == "card_desk_1")
        placeholderCardTableUser = CreatePlaceHolder(data, ratio);
    else if (data.name == "card_desk_2")
        placeholderCardTableFoe = CreatePlaceHolder(data, ratio);
    else if (data.name == "portrait_foe")
        portraits[POINT_FOE] = CreatePortrait(data, true, ratio);
    else if (data.name == "name_foe")
        names[POINT_FOE] = CreateName(data, true, ratio);
    else if (data.name.starts_with("marking"))
        CreatePlaceHolder(data, ratio).Add<engine::WorldWidget>("briscola/table/Marking.qml", kMarkingOrder);
    else
        ReportUnknownObject(data.name);
}

engine::SceneObject& CSetLayoutBriscolaSingle::CreatePile(const TLayoutObject& data, float ratio) {
    engine::SceneObject& pile = CreatePlaceHolder(data, ratio);
    // Cards come from the desk with a scale that fits their old parent; the adjuster resets it
    // once SettleTrick has made them the pile's.
    pile.Add<DiscardPileSizeAdjuster>();
    return pile;
}

void CSetLayoutBriscolaSingle::ClearTable() {
    CSetLayout::ClearTable();
    // These references belong to this class, so they are dropped here after the base has cleared
    // its own part.
    placeHolderDeckSeed = placeholderCardTableUser = placeholderCardTableFoe = nullptr;
    trumpMark_ = nullptr;
}

void CSetLayoutBriscolaSingle::MarkTrump(Card faceUp) {
    // Without a built table there is no mark to set.
    if (!trumpMark_)
        return;
    trumpMark_->Root().Set("suit", std::string(SuitWord(faceUp.suit)));
    // CreateAllCardsDeck calls this with cards in the deck, which keeps the mark hidden. The draw
    // of the last card calls it again and brings the mark out.
    trumpMark_->Object().SetActive(cardsDeck.empty());
}

std::string CSetLayoutBriscolaSingle::TrumpMarkShown() const {
    return trumpMark_ && trumpMark_->Object().IsActiveSelf() ? trumpMark_->Root().Get("suit").AsText() : "";
}

void CSetLayoutBriscolaSingle::ShowScore(Side side, int score) {
    // A layout without this counter is accepted, and the score is then not shown.
    if (const auto& counter = points[side == Side::Player ? POINT_USER : POINT_FOE])
        counter->SetPoint(score);
}

void CSetLayoutBriscolaSingle::ShowScores(bool shown) {
    for (const int index : {POINT_USER, POINT_FOE}) {
        if (points[index])
            points[index]->Object().SetActive(shown);
    }
}

void CSetLayoutBriscolaSingle::ShowDeckCounter(bool shown) {
    if (const auto& counter = points[POINT_COUNTER]) {
        counter->SetPoint(static_cast<int>(cardsDeck.size()));
        // An empty deck counts nothing: the trump's mark takes its place.
        counter->Object().SetActive(shown && !cardsDeck.empty());
    }
}

engine::SceneObject& CSetLayoutBriscolaSingle::HandPlace(Side side, size_t index) const {
    return *(side == Side::Player ? placeholderCardsUser : placeholderCardsFoe).at(index);
}

engine::SceneObject& CSetLayoutBriscolaSingle::FreeHandPlace(Side side) const {
    size_t index = 0;
    // A place is free when no card is its child. After a throw from the middle of three cards,
    // index 1 is the first such place. With a full hand the index would run past the last place,
    // so a card must have left before this is called.
    while (HandPlace(side, index).ChildCount() > 0)
        ++index;
    return HandPlace(side, index);
}

engine::SceneObject& CSetLayoutBriscolaSingle::DeskSlot(Side side) const {
    return side == Side::Player ? *placeholderCardTableUser : *placeholderCardTableFoe;
}

engine::SceneObject& CSetLayoutBriscolaSingle::Pile(Side side) const {
    return side == Side::Player ? *placeHolderDeckUser : *placeHolderDeckFoe;
}

} // namespace briscola
