/*
 * Implements the shared part of a match controller: publishing itself as the current one,
 * following table rotation and switching the user's cards on or off. `Initialize` connects two
 * static layout signals and `DestroyExitTable` disconnects them, so the two calls belong together.
 * The layout comes from the derived controller through `CardGameLayout` and may be null.
 */
#include "cardtable/match/GameManager.h"

#include "cardtable/layout/CSetLayoutBase.h"
#include "engine/scene/SceneObject.h"

std::optional<CardStruct> GameManager::GetCardStructFromCard(CCard* card) {
    if (!card)
        return std::nullopt;
    CardStruct record;
    record.cardName = card->cardName;
    record.value = GetNumber(card->cardName);
    record.seed = GetSeed(card->cardName);
    record.card = card;
    return record;
}

void GameManager::BecomeCurrent() {
    instance = engine::Weak<IGameManager>(this, *this);
    gminstance = this;
}

void GameManager::Initialize(bool, int) {
    // The handlers are virtual, so a derived controller reacts to a rotation by overriding them,
    // without connecting again.
    CSetLayoutBase::OnStartDeviceRotation.Connect(*this, [this](ORIENTATION to) { OnStartChangeOrientation(to); });
    CSetLayoutBase::OnEndDeviceRotation.Connect(*this, [this](ORIENTATION to) { OnEndChangeOrientation(to); });
}

void GameManager::DestroyExitTable() {
    CSetLayoutBase::OnStartDeviceRotation.Disconnect(*this);
    CSetLayoutBase::OnEndDeviceRotation.Disconnect(*this);
}

void GameManager::SetOpponentContainer(engine::SceneObject* container) {
    containerAvatar = container;
}

void GameManager::SetEnableCardsUserInteractive(bool interactive) {
    const CSetLayoutBase* layout = CardGameLayout();
    if (!layout)
        return;
    for (const CardRef& card : layout->cardsUser) {
        // Entries of the user's hand can be empty references, which are skipped.
        if (card)
            card->setInteractive(interactive);
    }
}

std::string GameManager::GetNameFather(const CCard* card) const {
    return card ? card->SlotName() : std::string();
}
