/*
 * Places the undo button one order below the cards' base order and asks CanUndo anew in every
 * LateUpdate, so nothing has to announce a change.
 */
#include "scopa/undo/UndoButton.h"

#include "cardtable/cards/CCard.h"
#include "scopa/undo/HandleUndo.h"

namespace scopa {

UndoButton::UndoButton(HandleUndo& undo)
    : WorldWidget("scopa/undo/UndoButton.qml", CCard::kBaseOrder - 1), undo_(undo),
      button_(Find<engine::Button>("undo")) {}

void UndoButton::Awake() {
    WorldWidget::Awake();
    button_.SetInteractable(false);
    button_.OnClick(*this, [this] { undo_->Undo(); });
}

void UndoButton::LateUpdate() {
    button_.SetInteractable(undo_->CanUndo());
}

} // namespace scopa
