/*
 * Links the match to the other device: it opens play once the table is laid, takes in the
 * opponent's throws, and writes and reads snapshots for resuming. The command queue is locked as
 * each remote throw is taken and unlocked when the table is ready, so throws are handled one at a
 * time. A throw counts only while `phase_` is `Waiting` and it is the foe's turn.
 */
#include "briscola/ai/CAIPlayerBriscola.h"
#include "briscola/match/GameManagerBriscola.h"
#include "briscola/table/CSetLayoutBriscolaSingle.h"
#include "cardtable/match/CGlobalsScopa.h"
#include "cardtable/online/HandleNetwork.h"
#include "cardtable/online/OnlineLink.h"
#include "foundation/log/CLog.h"
#include "foundation/player/GlobalsManager.h"

namespace briscola {
namespace {

// In seconds.
constexpr float kBeforeReceivedThrow = 0.2F;
/// For the hands of a rebuilt table to close up.
constexpr float kRebuildSettling = 0.8F;

std::string CommandName(COMMANDS command) {
    switch (command) {
    case COMMANDS::THROWS_CARD: return "THROWS_CARD";
    case COMMANDS::REMOTE_THROWS_CARD: return "REMOTE_THROWS_CARD";
    default: return std::to_string(static_cast<int>(command));
    }
}

} // namespace

void GameManagerBriscola::TableReady() {
    // Lets the table become ready once per deal; a delayed call that finds the match over or
    // already waiting changes nothing.
    if (phase_ != Phase::Dealing || !gameStarted)
        return;
    // Set before the queue is unlocked, because `ReceiveThrow` puts a throw back for as long as
    // the phase is not `Waiting`.
    phase_ = Phase::Waiting;
    if (HandleNetwork::SINGLE_PLAYER)
        return;

    // Reads and clears the flag in one step, so only the first start after a rebuild skips
    // `SetPlayerReady`.
    const bool hasRejoined = std::exchange(RECOVERY_IN_PROGRESS, false);
    HandleNetwork::UnlockQueue();
    if (OnlineLink* link = OnlineLink::Current()) {
        if (!hasRejoined)
            link->SetPlayerReady(GlobalsManager::Settings().ProfileId);
        link->SendPlayerReady(CGlobalsScopa::FOEID);
    }
    // The opponent may have left during the deal.
    AIAction();
}

void GameManagerBriscola::ExecLocalCommand(COMMANDS command, int param1, int param2, const std::string& param3,
                                           const std::string& param4) {
    CLog::Log("Multiplayer", "Exec Local Command: " + CommandName(command));
    CLog::Log("Multiplayer", fmt::format("Params: {}, {}, {}, {}", param1, param2, param3, param4));
    if (command == COMMANDS::THROWS_CARD) {
        // `param3` is the card's name; a name in neither hand is ignored without an error.
        if (CCard* card = getCardData(param3))
            CardLaunch(std::make_shared<MovementGame>(MovementGame::MOV_TYPE::THROWED_PLAYER, param2, *card));
    } else if (command == COMMANDS::REMOTE_THROWS_CARD && !HandleNetwork::SINGLE_PLAYER) {
        ReceiveThrow({command, param1, param2, param3, param4});
    }
}

CCard* GameManagerBriscola::getCardData(std::string_view cardName) const {
    CCard* own = FindCard(cardGameLayout_.cardsUser, cardName);
    return own ? own : FindCard(cardGameLayout_.cardsFoe, cardName);
}

void GameManagerBriscola::ReceiveThrow(const CCommand& command) {
    HandleNetwork::LockQueue();
    if (!Owes(Side::Foe)) {
        // Too early: it keeps its place until the next turn unlocks the queue.
        HandleNetwork::COMMAND_QUEUE.push_front(command);
        return;
    }

    const auto card = Card::FromName(command.param3);
    // The name must parse as a card and the match must allow the foe to throw it, so a repeated or
    // foreign card never reaches the table.
    if (card && match_.CanThrow(Side::Foe, *card)) {
        // Ends the wait before the throw is scheduled, as the foe has now answered.
        EndWaiting();
        ThrowFoeCard(otherPlayer_->IA_Gioca_Carta(command.param3, {}, NONE_COMBINATION), kBeforeReceivedThrow);
    } else if (!ComputerPlaysFoe()) { // Otherwise the computer has overtaken it.
        FailOnNetworkError();
    }
}

std::string GameManagerBriscola::CollectGameData() {
    // Only a waiting match with no throw queued is written. At other times `match_` can be ahead
    // of the table, and the caller gets an empty string.
    if (phase_ != Phase::Waiting || IsThrowQueued())
        return {};
    return Snapshot{HandleNetwork::SEED_MULTIPLAYER, match_}.Write(HandleNetwork::MY_NETWORK_ID);
}

bool GameManagerBriscola::UpdateGameData(std::string_view gameData) {
    // Assigned even when reading fails, so an unsound snapshot also discards one kept earlier. The
    // seed changes only on success.
    recoveryGameData = Snapshot::Read(gameData, HandleNetwork::MY_NETWORK_ID);
    if (recoveryGameData)
        HandleNetwork::SEED_MULTIPLAYER = recoveryGameData->seed;
    return recoveryGameData.has_value();
}

void GameManagerBriscola::FinalizeGameData(const Snapshot& snapshot) {
    // Stays set until `TableReady`, which uses it to tell a rejoined match from a new one.
    RECOVERY_IN_PROGRESS = true;
    match_ = snapshot.match;
    cardGameLayout_.CreateCardsInPlace(match_);
    BeginPlay(kRebuildSettling);
}

} // namespace briscola
