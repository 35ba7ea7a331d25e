/*
 * Turns a tap on a card into a request to the current match. SelectCardSingle builds a movement
 * and passes it straight to the match, while SelectCard issues a throw command and also handles
 * taps on table cards. Without a match, both ignore the tap.
 */
#include "scopa/table/CCardInput.h"

#include "cardtable/match/GameManager.h"
#include "cardtable/online/HandleNetwork.h"
#include "engine/core/Time.h"
#include "scopa/match/MovementGame.h"

namespace scopa {
namespace {

constexpr double kPauseAfterTableTap = 0.6;

void NoteTouch(IGameManager& match) {
    if (match.SetBot())
        match.SetIsBot(true);
}

} // namespace

// No turn is checked here; only the input lock and the card's being in the user's hand can stop
// the throw.
void CCardInput::SelectCardSingle(CCard& card) {
    IGameManager* match = GameManager::getInstance();
    if (!match || lockInput || !IsInUserHand(card))
        return;
    match->CardLaunch(std::make_shared<MovementGame>(Side::Player, HandleNetwork::MY_NETWORK_ID, card.Value(),
                                                     match->GetNameFather(&card)));
}

void CCardInput::SelectCard(CCard& card) {
    IGameManager* match = GameManager::getInstance();
    if (!match)
        return;
    // A tap on a table card counts only during the user's own turn. It throws nothing and pushes
    // counterTimeInput 0.6 ahead of the present time. This branch does not look at lockInput.
    if (card.isOnDesk && GameManager::PLAYER_HAND == HandleNetwork::MY_NETWORK_ID) {
        counterTimeInput = engine::Time::Now() + kPauseAfterTableTap;
        NoteTouch(*match);
    } else if (!lockInput && IsInUserHand(card)) {
        NoteTouch(*match);
        // The command names the card by its text, where the single-player path passes the card
        // value inside a MovementGame.
        match->ExecLocalCommand(COMMANDS::THROWS_CARD, 0, HandleNetwork::MY_NETWORK_ID, card.cardName, "");
    }
}

} // namespace scopa
