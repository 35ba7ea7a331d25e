#pragma once

#include "cardrules/briscola/MatchState.h"
#include "cardrules/scopa/HandState.h"
#include "server/core/Edition.h"
#include "server/core/Json.h"
#include "server/core/Time.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace server {

/// The points of both members at the end of a game that the server followed throw by throw.
struct RefereedScore {
    int owner = 0;
    int guest = 0;
};

/// Whether the opening state holds a whole deck for the referee to deal.
bool HoldsWholeDeck(const Json& openingState);
/// Whether a relayed turn record is a card thrown.
bool IsThrow(const Json& turn);

/// Follows the first game of each hosted match with the rules that the app plays by, from the deck in the owner's
/// opening state to the last throw that it relays: a Briscola match, or the first hand of a Scopa match, which online
/// decides it unless it is tied. A throw that the rules do not allow there, or a deck that is not whole, ends the
/// following; so does a restart, since it lives in memory.
class Referee {
public:
    void Begin(const std::string& matchId, Edition edition, const std::string& ownerId, const std::string& guestId,
               const Json& openingState, Time now);
    /// Takes a relayed turn record; only throws count.
    void Relay(const std::string& matchId, bool byOwner, const Json& turn, Time now);
    /// The score once the first game has been played out as the rules allow.
    std::optional<RefereedScore> Score(const std::string& matchId) const;
    /// How many whole games the throws relayed so far make, whether or not they were followed.
    int GamesRelayed(const std::string& matchId) const;
    /// When the first game is still being followed and not over, the time of its latest throw.
    std::optional<Time> LatestThrowInPlay(const std::string& matchId) const;
    /// While the first game is being followed, is not over and neither player has been away, whose throw it awaits: the
    /// owner's side is the player's.
    std::optional<Side> Awaited(const std::string& matchId) const;
    /// Stops following the first game, whose result has been decided otherwise.
    void StopFollowing(const std::string& matchId);
    /// The player's channel opened or closed: what they and the computer play while they are away is not relayed, so
    /// a throw that cannot be followed after this blames nobody.
    void Interrupt(const std::string& playerId);
    /// Whether the owner, or else the guest, threw a card that the rules did not allow while both were connected.
    std::optional<bool> BrokenByOwner(const std::string& matchId) const;
    /// Forgets the games that began before then.
    void Forget(Time before);

private:
    /// A Scopa hand, and whose turn it is; the owner's side is the player's.
    struct ScopaHand {
        scopa::HandState hand;
        Side turn = Side::Player;
    };
    struct Game {
        /// Empty once the throws could no longer be followed.
        std::optional<std::variant<briscola::MatchState, ScopaHand>> state;
        std::string ownerId;
        std::string guestId;
        Time begun = 0;
        Time latestThrow = 0;
        bool interrupted = false;
        std::optional<Side> brokenBy;
        int throws = 0;
        int throwsInAGame = 0;
    };

    std::map<std::string, Game> games_;
};

} // namespace server
