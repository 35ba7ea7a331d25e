/*
 * Fills in a deck's back and faces before showing the cards; for any other entry it leaves the old
 * values and hides them.
 */
#include "ui/choices/CardPreview.h"

void CardPreview::SetCardPreview(const CatalogueEntry& entry) {
    const auto* deck = std::get_if<CardsType>(&entry);
    if (deck) {
        Root().Set("back", deck->back);
        Root().Set("faces", engine::Value::List{deck->card1, deck->card7, deck->card10});
    }
    SetCardDisplay(deck != nullptr);
}

void CardPreview::SetCardDisplay(bool show) {
    Find("cards").SetVisible(show);
}
