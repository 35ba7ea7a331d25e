#pragma once

#include "server/core/Request.h"

namespace server {

// Both devices run the match from the deal of the seed that the server drew, and the server passes on the throws
// that its referee counted. It stores who is playing, the opening state, the turns that it passed on and what each
// member was paid, so that a member whose channel was down can fetch the turns that they missed, and the referee
// follows the match again after a restart.

Json CreateMatch(Request& request);
/// A throw counts once the referee has checked it; a member may also throw for the other while their computer holds the
/// other's seat, which the server gives it only while the other's channel is closed, or once they kept the table
/// waiting. A change of seat is a turn too; nothing else is.
Json SubmitTurn(Request& request);
/// The server's own clock: the seat of a member who has kept the table waiting for their throw for long, or whose
/// channel has been closed for a while, goes to the other member's computer without any app asking, and both apps are
/// told, in the order of the turns, as when the other's app asks for it.
void GiveAwaySeats(World& world);
/// Where a member's computer holds the seat that a game awaits and their app throws nothing for it, as when it has
/// gone, the server throws the shared computer's choice itself, at the table's pace, and tells both.
void ThrowForAbsentMembers(World& world);
/// The turns after the number `after`, as "SUBMIT_TURN" carried them, for a member whose channel was down.
Json ReadTurns(Request& request);
Json EndMatch(Request& request);
/// The player's unended matches with the other end as `EndMatch` ends them: they have told the other that they left.
void EndMatchesWith(Request& request, const std::string& otherId);
void DeleteOldMatches(World& world);
/// Has the referee follow each match again after a restart, from its seed and all the inputs that it had taken.
void RebuildMatches(World& world);

/// One game of a hosted match, as the referee counted it for one member.
struct GameOutcome {
    bool won = false;
    int points = 0;
    int foePoints = 0;
    int scopeTaken = 0;
    int scopeReceived = 0;
    bool drawn = false; ///< Neither member won it.
};

/// The game as the member's app is told it: "won", "lost" or "drawn", and the points of each side.
Json Told(const GameOutcome& game);

/// A hosted match of the caller's with an opponent.
struct HostedMatch {
    bool friendly = false; ///< The server seated a friend at it.
    bool staked = false;   ///< Its friendly stake was taken from the caller at their first throw.
    std::size_t gamesSaved = 0;
};
/// The match of that id, or with none the latest of the two, as a claim names it. Refuses when there is none.
HostedMatch ClaimedHostedMatch(Request& request, const std::string& opponentId, const std::string& matchId);

/// Records the caller's result of the next game of that match (as `ClaimedHostedMatch` finds it), as the referee
/// counted it when it saw the game end; there is at most one game for each shortest match since the match began.
/// Refuses while there is no such game to save. Only a match that began before the referee followed it (as under the
/// previous release) has its one game saved by the claim, as far as the other's report allows.
GameOutcome SaveHostedGame(Request& request, const std::string& opponentId, const std::string& matchId,
                           const GameOutcome& claim);

} // namespace server
