/*
 * Registers both unlock popups on one layout and fills in their reward flags and portrait.
 */
#include "screens/home/PopupUnlockTable.h"

#include "engine/core/Text.h"
#include "engine/views/Popup.h"

void PopupUnlockTable::Define() {
    for (const char* name : {kPlain, kWithReward})
        engine::Popup::Define(name, "screens/home/PopupUnlockTable.qml",
                              [](engine::Popup& popup) { popup.Object().Add<PopupUnlockTable>(popup.Root()); });
}

void PopupUnlockTable::Initialize(Rewards rewards, std::string_view characterShortcode) const {
    Root().Set("givesCoins", rewards.Currency1);
    Root().Set("givesGems", rewards.Currency2);
    // A code of "AB" looks for "characters/ab/happy". If there is none, the empty value also
    // replaces an earlier table's portrait.
    const std::string portrait = "characters/" + engine::Text::Lower(characterShortcode) + "/happy";
    Root().Set("portrait", engine::Picture::Exists(portrait) ? portrait : "");
}
