/*
 * Turns a tap on one of the user's cards into a request to the current match, and drops it while
 * the input is locked or no match exists. Neither path moves the card itself.
 */
#include "briscola/table/CCardInput.h"

#include "briscola/match/MovementGame.h"
#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Text.h"
#include "foundation/log/CLog.h"

namespace briscola {

void CCardInput::SelectCardSingle(CCard& card) {
    IGameManager* match = GameManager::getInstance();
    if (!match || lockInput || !IsInUserHand(card))
        return;
    match->CardLaunch(
        std::make_shared<MovementGame>(MovementGame::MOV_TYPE::THROWED_PLAYER, HandleNetwork::MY_NETWORK_ID, card));
}

void CCardInput::SelectCard(CCard& card) {
    IGameManager* match = GameManager::getInstance();
    if (!match || lockInput)
        return;
    const std::string slot = card.SlotName();
    CLog::Log("Multiplayer", "Selected card. ");
    CLog::Log("Multiplayer", "Selected card name: " + slot);
    // The place is the number after the last underscore: a slot name ending in "_2" gives 2.
    // Without an underscore the whole name is parsed, and a name that yields no number drops the
    // tap.
    const auto position = engine::Text::ToInt(slot.substr(slot.rfind('_') + 1));
    if (!position)
        return;
    CLog::Log("Multiplayer", fmt::format("CardPos: {}", *position));
    if (IsInUserHand(card))
        match->ExecLocalCommand(COMMANDS::THROWS_CARD, *position, HandleNetwork::MY_NETWORK_ID, card.cardName, "");
}

} // namespace briscola
