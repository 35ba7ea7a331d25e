#pragma once

#include "cardtable/online/CCommand.h"

#include <deque>
#include <optional>
#include <string>

/// Who this device is in the current match, and the queue in which the other device's moves wait until the match
/// controller is ready for them.
class HandleNetwork {
public:
    static constexpr int COMPUTER_ID = -1;
    static constexpr int NETWORK_MAXPLAYER = 2;
    static constexpr int TIME_KEEP_ALIVE = 30;

    static constexpr const char* FOE_DISCONNECT = "foeDisconnect";
    static constexpr const char* UNKNOWN_DISCONNECT = "unknown";
    static constexpr const char* IDLE_DISCONNECT = "idle";
    static constexpr const char* MANUAL_DISCONNECT = "manual";
    static constexpr const char* MANUAL_FOE_DISCONNECT = "manualFoe";
    static constexpr const char* AUTOMATIC_DISCONNECT_ON_START = "exitOnStartGame";
    static constexpr const char* FOE_AUTOMATIC_DISCONNECT_ON_START = "foeExitOnStartGame";
    static constexpr const char* PLAY_NO_AGAIN_DISCONNECT = "playNoAgain";
    static constexpr const char* FOE_PLAY_NO_AGAIN_DISCONNECT = "foePlayNoAgain";
    static constexpr const char* AUTOMATIC_DISCONNECT_RESTART_GAME = "exitOnRestartGame";
    static constexpr const char* FOE_AUTOMATIC_DISCONNECT_RESTART_GAME = "foeExitOnRestartGame";

    static inline bool SINGLE_PLAYER = true;
    static inline int MY_NETWORK_ID = 0; ///< 1 in single player and for the lobby's owner, 2 for the guest.
    static inline bool IS_SERVER = true;
    static inline int SEED_MULTIPLAYER = 0;
    static inline std::string DECK_MULTIPLAYER; ///< The online match's compact deck string, or "".
    static inline std::string FOENAME;

    static inline std::deque<CCommand> COMMAND_QUEUE; ///< Oldest first.
    static inline bool IDLE_QUEUE = true;             ///< True while received commands wait, unrun, in the queue.

    /// Sets `SINGLE_PLAYER`, `MY_NETWORK_ID` and `IS_SERVER` for a match.
    static void SetRole(bool singlePlayer, int networkId);

    static void PushCommand(COMMANDS command, int p1, int p2, std::string p3, std::string p4);
    /// The oldest command, whether or not the queue is locked.
    static std::optional<CCommand> PopCommand();
    static void LockQueue();
    static void UnlockQueue();
    static bool IsLockedQueue() { return IDLE_QUEUE; }
    /// Drops every waiting command and unlocks the queue.
    static void CleanQueue();

    /// To be called once a frame: in an online match, hands the oldest command to the current match controller unless
    /// the queue is locked. Without a controller the commands keep waiting.
    static void RunNextCommand();
};
