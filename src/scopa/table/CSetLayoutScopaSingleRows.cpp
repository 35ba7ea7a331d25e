/*
 * Keeps the table cards in rows. UpdateParamLayoutFluid loads the rows for the present screen,
 * GetFluidPosition turns an index and a card count into a place on them, and the other methods
 * add, remove, slide or reorder cards by it. The order of cardsTable gives each card its index and
 * its depth.
 */
#include "scopa/table/CSetLayoutScopaSingle.h"

#include "cardtable/tables/SharedGlobals.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Screen.h"

namespace scopa {

TableRows CSetLayoutScopaSingle::PortraitRows(engine::Vec2 screen) const {
    const bool isFree = Shared::CGlobals::IsFreeTable();
    return TableRows::Portrait(RowFile::Load(isFree ? "paramLayoutFluid_Portrait" : "paramLayoutFluid_Premium"),
                               screen);
}

// Has to run again whenever the screen size or orientation changes, since rows_ is computed for
// one screen and later places are read from it.
void CSetLayoutScopaSingle::UpdateParamLayoutFluid() {
    const engine::Vec2 screen{static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    rows_ = currentLayoutOrientation == ORIENTATION::PORTRAIT
                ? PortraitRows(screen)
                : TableRows::Landscape(RowFile::Load("paramLayoutFluid_Landscape_Left"), screen);
}

// More than a query: it also writes the row and fluid position into the card, so call it only for
// a place the card is going to take.
engine::Vec3 CSetLayoutScopaSingle::GetFluidPosition(CCard& card, int index, int count) const {
    const RowPlace place = rows_.PlaceOf(index, count);
    card.row = place.row;
    card.positionFluid = place.positionFluid;
    return {place.position.x, place.position.y, 0};
}

void CSetLayoutScopaSingle::PutOnTable(CCard& card) {
    card.Object().SetParent(containerCardOnDesk.Get());
    card.isOnDesk = true;
    // A card on the table no longer takes input as a hand card does.
    card.setInteractive(false);
    cardsTable.emplace_back(card);
}

engine::Vec3 CSetLayoutScopaSingle::JoinTable(CCard& card) {
    const int index = static_cast<int>(cardsTable.size());
    // Runs before the new card is listed, so only the others slide. With three cards on the table
    // they move to places 0 to 2 of 4, and the new one is given place 3.
    AlignCardDeskFluidPosition(index + 1);
    PutOnTable(card);
    return GetFluidPosition(card, index, index + 1);
}

// The remaining cards stay where they are until AlignCardDeskFluidPosition is called with the new
// count.
void CSetLayoutScopaSingle::LeaveTable(CCard& card) {
    card.isOnDesk = false;
    card.positionFluid = -1;
    std::erase(cardsTable, &card);
}

// The count may be larger than the list, as when JoinTable leaves room for a card still to come.
void CSetLayoutScopaSingle::AlignCardDeskFluidPosition(int count) {
    int index = 0;
    for (const CardRef& card : cardsTable)
        card->AnimCardFluid(GetFluidPosition(*card, index++, count));
}

// The rows are reloaded first, and then the cards are set in place without animation.
void CSetLayoutScopaSingle::UpdateCardOnDeskChangeLayout() {
    UpdateParamLayoutFluid();
    int index = 0;
    for (const CardRef& card : cardsTable)
        SetFluidPositionRotation(*card, index++, static_cast<int>(cardsTable.size()));
}

void CSetLayoutScopaSingle::SetFluidPositionRotation(CCard& card, int index, int count) const {
    card.Object().SetPosition(GetFluidPosition(card, index, count));
}

void CSetLayoutScopaSingle::OrderDepthCardOnDesk() {
    int depth = 0;
    for (const CardRef& card : cardsTable)
        card->setDepth(depth++);
}

} // namespace scopa
