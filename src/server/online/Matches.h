#pragma once

#include "server/core/Request.h"

namespace server {

// Both devices run the match, and the server passes their turns on, following the first game with the rules. It
// stores who is playing, the opening state, every turn and what each reported, so that a match carries on after a
// restart of the server or of either app, and a member whose channel was down can fetch the turns it missed.

Json CreateMatch(Request& request);
/// Either player may throw at any time: the winner of a trick throws twice running.
Json SubmitTurn(Request& request);
/// The turns after the number `after`, as "SUBMIT_TURN" carried them, for a member whose channel was down.
Json ReadTurns(Request& request);
Json EndMatch(Request& request);
void DeleteOldMatches(World& world);
/// Feeds the referee again with what it was fed before a restart: each match's opening state and its turns.
void RebuildMatches(World& world);

/// One member's account of one game of a hosted match.
struct GameOutcome {
    bool won = false;
    int points = 0;
    int foePoints = 0;
};

/// The caller's latest hosted match with an opponent.
struct HostedMatch {
    bool friendly = false; ///< The server seated a friend at it.
    bool staked = false;   ///< Its friendly stake was taken from the caller at their first throw.
    std::size_t gamesSaved = 0;
};
/// Refuses when there is none.
HostedMatch LatestHostedMatch(Request& request, const std::string& opponentId);

/// Records the caller's result of the next game of their latest match with that opponent, and gives it as it counts.
/// A game that the referee followed to its end counts as the rules made it, whatever the claim. Otherwise the claim
/// stands, except a win in a game that the opponent has already reported won. There is at most one game for each
/// shortest match since the match began, and beyond the first, one for each whole game of throws relayed. Refuses when
/// there is no such game to save.
GameOutcome SaveHostedGame(Request& request, const std::string& opponentId, GameOutcome claim);

} // namespace server
