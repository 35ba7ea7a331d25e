/*
 * Keeps the device's role and a first-in, first-out queue of commands in static state that the
 * whole app shares. PushCommand() adds at the back even while the queue is locked, whereas
 * RunNextCommand() respects the lock. The queue starts locked, and UnlockQueue() or CleanQueue()
 * opens it.
 */
#include "cardtable/online/HandleNetwork.h"

#include "cardtable/match/GameManager.h"
#include "foundation/log/CLog.h"

void HandleNetwork::SetRole(bool singlePlayer, int networkId) {
    SINGLE_PLAYER = singlePlayer;
    MY_NETWORK_ID = networkId;
    IS_SERVER = networkId == 1;
}

void HandleNetwork::PushCommand(COMMANDS command, int p1, int p2, std::string p3, std::string p4) {
    COMMAND_QUEUE.emplace_back(command, p1, p2, std::move(p3), std::move(p4));
    CLog::Log("Multiplayer", "Push command " + std::to_string(static_cast<int>(command)));
}

std::optional<CCommand> HandleNetwork::PopCommand() {
    if (COMMAND_QUEUE.empty())
        return std::nullopt;
    CCommand oldest = std::move(COMMAND_QUEUE.front());
    COMMAND_QUEUE.pop_front();
    CLog::Log("Multiplayer", "Pop command " + std::to_string(static_cast<int>(oldest.command)));
    return oldest;
}

void HandleNetwork::LockQueue() {
    IDLE_QUEUE = true;
    CLog::Log("Multiplayer", "Lock queue...");
}

void HandleNetwork::UnlockQueue() {
    IDLE_QUEUE = false;
    CLog::Log("Multiplayer", "Unlock queue...");
}

void HandleNetwork::CleanQueue() {
    COMMAND_QUEUE.clear();
    IDLE_QUEUE = false;
}

void HandleNetwork::RunNextCommand() {
    if (SINGLE_PLAYER || IDLE_QUEUE || !GameManager::instance)
        return;
    // The command has left the queue before it runs, so its handler may push to or clean the
    // queue. One runs per call, so a lock set by the handler holds back the next.
    if (const std::optional<CCommand> next = PopCommand())
        GameManager::instance->ExecLocalCommand(next->command, next->param1, next->param2, next->param3, next->param4);
}
