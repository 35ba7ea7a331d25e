#pragma once

#include "cardrules/scopa/CombinationCase.h"

#include <string>

/// The states of a match. Each controller binds its own actions to them.
enum class STATES {
    NONE = 0,
    WAIT_PLAYER = 1,
    GAME = 2,
    THROWS_CARD = 3,
    HANDWIN = 4,
    WAIT_HANDWIN = 5,
    GIVE_CARD = 6,
    WAIT_GIVE_CARD = 7,
    END_GAME = 8,
    AI_TURN = 9,
    WAIT_DECK = 10,
    WAIT_FOR_FULL_ROOM = 11,
    NEXT_HAND = 12,
    WAIT_NEXT_HAND = 13,
    SELECTED_CARDS = 14,
    AI_TURN_ANSWER = 15,
    UNDO = 255,
};

/// How a match or its next hand starts. The match view fills the first three fields and the bridge the rest.
struct GameManagerStartGameParameters {
    bool NuovaPartita = true; ///< A new match rather than the next hand of a running one.
    int PreviousScorePlayer = 0;
    int PreviousScoreFoe = 0;
    int TotalGamePlayed = 0;
    int NumRoundsPlayed = 0;
    int ConsecutiveGame = 0;
    /// Scopa: the scope of each side and the hands in which the user took the settebello, in the hands played so far.
    int ScopeTaken = 0;
    int ScopeReceived = 0;
    int SettebelloHands = 0;
};

/// The base of each game's record of one throw.
struct MovementGameBase {
    enum class MOV_TYPE { THROWED_PLAYER, THROWED_COMPUTER };

    virtual ~MovementGameBase() = default;

    MOV_TYPE movType = MOV_TYPE::THROWED_PLAYER;
    int owner = 0;            ///< The thrower's network id.
    std::string namePosition; ///< The slot that the card left.
};

struct OnEndUndoEventArgs {
    float delay = 0; ///< Seconds to wait before the next undo step.
};
